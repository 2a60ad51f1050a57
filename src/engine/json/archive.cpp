/*
 * Carries compound values in and out through the primitive Value calls of a reader or writer, with
 * the same code for both directions. Numbers, vectors, colours and curves are copied into a
 * plainer form, passed through Value, then checked and copied back. A failed check ends in Fault,
 * which does not return, so the caller's value is not yet overwritten at that point.
 */
#include "engine/json/archive.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/anim/ease.h"
#include "engine/core/log.h"
#include "engine/core/text_scan.h"
#include "engine/device/audio_source.h"
#include "engine/draw/picture.h"
#include "engine/engine.h"

namespace hx {
namespace {

// Gives a keyframe the Fields that a record needs. It adds no data, so the Curve overload can
// slice its keys back into plain ones.
struct StoredKeyframe : Keyframe {
    void Fields(Archive& a) {
        a.Required("time", time);
        a.Required("value", value);
        a("ease", ease);
    }
};

}  // namespace

void Archive::Value(int& value) {
    int64_t wide = value;
    Value(wide);
    if (!std::in_range<int>(wide)) Fault("expected a 32-bit number");
    value = static_cast<int>(wide);
}

void Archive::Value(Vec2& value) {
    std::vector<float> parts{value.x, value.y};
    Value(parts);
    if (parts.size() != 2) Fault("expected [x, y]");
    value = {parts[0], parts[1]};
}

void Archive::Value(Rgba& value) {
    const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.0f, 1.0f) * 255); };
    auto text = fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(value.r), byte(value.g), byte(value.b), byte(value.a));
    Value(text);
    // Writing stops here, so the live colour keeps its exact channels instead of the rounded ones.
    if (!IsReading()) return;

    if (text.size() == 7) text += "ff";
    const auto bits = text.size() == 9 && text[0] == '#' ? ParseNumber<uint32_t>(text.substr(1), 16) : std::nullopt;
    if (!bits) Fault("expected a colour such as \"#ffcc00\"");
    // "#ffcc0080" gives 0xffcc00 for the colour and 0x80, which is 128 / 255 or about 0.5, for the
    // alpha.
    value = Rgba::Hex(*bits >> 8, float(*bits & 255) / 255);
}

void Archive::Value(Curve& value) {
    std::vector<StoredKeyframe> keys;
    for (const Keyframe& key : value.keys) keys.push_back({key});
    Value(keys);
    // Equal times pass, as the order need not be strict.
    if (!std::ranges::is_sorted(keys, {}, &Keyframe::time)) Fault("expected keys in the order of their times");
    value.keys.assign(keys.begin(), keys.end());
}

void Archive::Value(Picture& value) {
    std::string name = value ? value.name() : "";
    Value(name);
    if (!IsReading()) return;
    value = name.empty() ? Picture() : Picture::Find(name);
    if (IsAuthored() && !name.empty() && !value) Fault("there is no picture \"" + name + "\"");
}

void Archive::Value(Template& value) {
    Value(value.name);
    if (!IsReading()) return;
    value.build = nullptr;
    if (IsAuthored() && value && !Engine::Current().templates.Has(value.name)) {
        Log::Warning("There is no template \"{0}\"", value.name);
    }
}

void Archive::Value(AudioClip& value) {
    Value(value.name);
    if (IsAuthored() && value && !value.Exists()) Log::Warning("There is no sound \"{0}\"", value.name);
}

void Archive::Record(const std::function<void()>& fields) {
    BeginRecord();
    fields();
    EndRecord();
}

std::string Archive::NameOrNumber(std::string_view name, int number) {
    return name.empty() ? std::to_string(number) : std::string(name);
}

int Archive::ValueOfName(std::string_view name, const Names& names) const {
    std::string choices;
    for (const auto& [known, value] : names) {
        if (known == name) return value;
        choices += (choices.empty() ? "" : ", ") + std::string(known);
    }
    // A text that is no known name may still be a number: "3" gives 3, even when no member has
    // that value.
    const auto number = ParseNumber<int>(name);
    if (!number) Fault(fmt::format("expected one of {}, not \"{}\"", choices, name));
    return *number;
}

void Archive::EnumValue(int& number, Names (*names)()) {
    // A writer keeps the default Peek, which is Null, so enumerations are written as numbers.
    if (Peek() != Kind::Text) return Value(number);
    std::string name;
    Value(name);
    number = ValueOfName(name, names());
}

// Runs after the record's fields are read but before its place is left, so the complaint carries
// the record's path.
void Archive::Checked(const std::function<void()>& hook) const {
    try {
        hook();
    } catch (const std::exception& failure) {
        Fault(failure.what());
    }
}

}  // namespace hx
