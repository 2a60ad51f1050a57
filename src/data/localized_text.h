#pragma once

#include <string>
#include <string_view>

#include "engine/core/format.h"

namespace hx {

class Archive;

// A text in both languages, {"ja": …, "en": …}. Used as a string, it is the one in the player's language.
struct LocalizedText {
    std::string ja;
    std::string en;

    const std::string& ToString() const;
    operator const std::string&() const { return ToString(); }

    void Fields(Archive& a);
};

std::string LocalizeList(std::string_view textId, std::initializer_list<FormatArg> args);

// The text of an id in the player's language, with its placeholders filled: Localize("ui.Map_Stage", number).
template <class... Args>
std::string Localize(std::string_view textId, const Args&... args) {
    return LocalizeList(textId, {FormatArg(args)...});
}

}  // namespace hx
