#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace hx {

// A baked picture, or none. It is a small value; its texture is loaded when it is first drawn.
class Picture {
public:
    struct Info;

    Picture() = default;
    // Logs an error and gives none when nothing of that name was baked. The empty name is none.
    Picture(std::string_view name);
    Picture(const char* name) : Picture(std::string_view(name)) {}
    Picture(const std::string& name) : Picture(std::string_view(name)) {}
    // The same without the complaint.
    static Picture Find(std::string_view name);
    // All whose names start so, in the order of their names.
    static std::vector<Picture> WithPrefix(std::string_view prefix);
    // A plain white square of 4 by 4.
    static Picture White();

    explicit operator bool() const { return entry != nullptr; }
    bool operator==(const Picture&) const = default;
    const std::string& name() const;
    std::string ToString() const { return name(); }
    // In reference pixels.
    Vec2 size() const;
    // The borders that keep their size when it is stretched.
    Insets slice() const;
    const Info& info() const;

private:
    const Info* entry = nullptr;
};

}  // namespace hx
