#include "framework/png_format.h"
#include "fuzz/target.h"

namespace hx::fuzz {

// A PNG file.
void Try(const std::string& input) try {
    PngFormat(std::vector<uint8_t>(input.begin(), input.end()));
} catch (const std::runtime_error&) {
    // Refusing it is the reader's right.
    return;
}

}  // namespace hx::fuzz
