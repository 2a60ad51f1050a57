/*
 * Splits an asset path into folders, base name and dotted tags once, in the constructor; the
 * queries then read the stored parts. The static helpers parse a name anew on each call, except
 * GetBaseName, which just cuts the string.
 */
#include "framework/file_tag.h"

#include <algorithm>

#include "engine/core/log.h"
#include "framework/collections.h"
#include "framework/json_helper.h"
#include "framework/text_util.h"

namespace hx {

bool FileTagLang::IsLangTag(FileTagKind kind) { return Contains(langTags, kind); }

// "ch/hero.enus.012" gives the folder "ch", the base "hero", the kind enus, the number 12 and the
// text "012".
FileTag::FileTag(std::string_view pathName) : path(pathName), folders(Split(pathName, '/')) {
    fileName = std::move(folders.back());
    folders.pop_back();
    tagList = Split(fileName, '.');
    base = std::move(tagList.front());
    tagList.erase(tagList.begin());

    for (const std::string& tag : tagList) {
        if (const auto kind = ParseEnum<FileTagKind>(tag)) {
            tags.push_back(*kind);
        } else if (const auto value = ParseDigits(tag)) {
            // A later numeric tag overwrites an earlier one. Unknown tags remain in tagList alone.
            number = *value;
            numberText = tag;
        }
    }
}

std::string FileTag::GetBaseName(std::string_view name) {
    if (const size_t slash = name.rfind('/'); slash != name.npos) name.remove_prefix(slash + 1);
    return std::string(name.substr(0, name.find('.')));
}

bool FileTag::IsTag(FileTagKind tag) const { return Contains(tags, tag); }

bool FileTag::IsNot_jaJP() const { return std::ranges::any_of(tags, FileTagLang::IsLangTag); }

// Leading zeros are lost here: "hero.012" becomes "hero.12".
std::string FileTag::GetNameWithNumber() const { return hasNumber() ? Format("{0}.{1}", base, number) : base; }

std::vector<int> FileTag::SplitNumbers() const {
    std::string kept = base;
    // Digits before the first underscore end up in the first piece, which the loop skips:
    // "stage2_5" becomes "2_5" and gives just 5. A piece that does not parse counts as 0, so the
    // later numbers keep their positions.
    std::erase_if(kept, [](char c) { return c != '_' && (c < '0' || c > '9'); });
    const std::vector<std::string> pieces = Split(kept, '_');

    std::vector<int> numbers;
    for (size_t i = 1; i < pieces.size(); ++i) numbers.push_back(ParseDigits(pieces[i]).value_or(0));
    return numbers;
}

void FileTag::Dump() const {
    Log::Info("PathName:{0}, BaseName:{1}, DirNames:{2}", path, base, ToArrayDump(folders));
    for (const auto kind : {FileTagKind::eg, FileTagKind::nobat, FileTagKind::odd}) {
        Log::Info("{0}:{1}", kind, IsTag(kind));
    }
    Log::Info("{0}:{1}", "numberTag", number);
    Log::Info("Ext {0}:{1}", FileTagKind::png, IsPng());
}

}  // namespace hx
