#pragma once

#include <array>
#include <string_view>

namespace hx {

// The two lines of on-screen debug text of a top state machine: what it waits for, and the frame rate with its state.
class FrameReadout {
public:
    void Print(std::string_view waitState, float waitLeft, std::string_view state);

private:
    size_t ifps = 0;
    std::array<float, 64> afps{};
};

}  // namespace hx
