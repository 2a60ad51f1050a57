#pragma once

#include <map>
#include <span>
#include <string_view>
#include <vector>

#include "engine/draw/picture.h"

namespace hx {

enum class FileTagKind;

// The numbers are stored in the save.
enum class SystemLanguage { Other, English, Japanese };

struct LangPair {
    SystemLanguage systemLang;
    FileTagKind filetag;
};

// Japanese is the base language, whose texts and pictures carry no tag. Everybody else gets the English ones.
namespace M17N {

SystemLanguage DeviceLanguage();
// English and Japanese, with their tags.
std::span<const LangPair> LangPairs();
// Every language, the other ones with the English tag.
const std::map<SystemLanguage, FileTagKind>& Lang2FileTagDic();
// Also for a number that a damaged save may hold.
FileTagKind Lang2FileTag(SystemLanguage lang);
// The tag of the saved language, or of the device's while there is no save.
FileTagKind UserLangTag();
// Those tagged with the player's language, or else the untagged ones.
std::vector<Picture> FilterLangSprites(const std::vector<Picture>& sprites);

}  // namespace M17N

namespace M17NExtentions {
// Whether a UTF-8 text has a character outside the basic multilingual plane.
bool ContainSurrogatePair(std::string_view s);
}  // namespace M17NExtentions

}  // namespace hx
