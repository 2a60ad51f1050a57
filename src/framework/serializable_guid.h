#pragma once

#include <functional>
#include <string>

namespace hx {

class Archive;

// The key of every master, level and save record: a GUID held as its text. Two are equal when their texts are.
struct SerializableGuid {
    std::string v;

    SerializableGuid() = default;
    explicit SerializableGuid(std::string text) : v(std::move(text)) {}
    static SerializableGuid New();

    explicit operator bool() const { return !v.empty(); }
    bool operator==(const SerializableGuid&) const = default;
    // Only tells equal (0) from unequal (1).
    int CompareTo(const SerializableGuid& other) const { return *this == other ? 0 : 1; }
    // The canonical form. A text that is no GUID comes back as it is.
    std::string ToString() const;

    // {"v": text}. An authored file may give the bare text, which must be canonical.
    void Transfer(Archive& a);
};

}  // namespace hx

template <>
struct std::hash<hx::SerializableGuid> {
    size_t operator()(const hx::SerializableGuid& guid) const { return guid ? std::hash<std::string>()(guid.v) : 0; }
};
