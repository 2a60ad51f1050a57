/*
 * Turns a language into the file tag that picks texts and pictures. The language comes from the
 * player data, or from the engine's setup without it, and goes through a map that is built on
 * first use. FilterLangSprites applies the resulting tag to picture names.
 */
#include "data/m17n.h"

#include "data/player_data_manager.h"
#include "engine/engine.h"
#include "framework/collections.h"
#include "framework/file_tag.h"

namespace hx {

SystemLanguage M17N::DeviceLanguage() {
    const std::string& code = Engine::Current().setup.language;
    // Compares the whole code: "ja-JP" would count as Other and so get the English tag.
    if (code == "ja") return SystemLanguage::Japanese;
    return code == "en" ? SystemLanguage::English : SystemLanguage::Other;
}

std::span<const LangPair> M17N::LangPairs() {
    static constexpr LangPair pairs[] = {{SystemLanguage::English, FileTagKind::enus},
                                         {SystemLanguage::Japanese, FileTagKind::none}};
    return pairs;
}

const std::map<SystemLanguage, FileTagKind>& M17N::Lang2FileTagDic() {
    static const auto dic = [] {
        std::map<SystemLanguage, FileTagKind> tags;
        // English goes in for each language first, so the pairs need only overwrite: Other keeps
        // enus, Japanese becomes none.
        for (SystemLanguage lang : EnumValues<SystemLanguage>()) tags[lang] = FileTagKind::enus;
        for (const auto& [lang, tag] : LangPairs()) tags[lang] = tag;
        return tags;
    }();
    return dic;
}

FileTagKind M17N::Lang2FileTag(SystemLanguage lang) {
    const auto found = Lang2FileTagDic().find(lang);
    return found != Lang2FileTagDic().end() ? found->second : FileTagKind::enus;
}

FileTagKind M17N::UserLangTag() {
    const auto player = PlayerDataManager::Instance();
    return Lang2FileTag(player ? player->GetUserLang() : DeviceLanguage());
}

std::vector<Picture> M17N::FilterLangSprites(const std::vector<Picture>& sprites) {
    if (const FileTagKind lang = UserLangTag(); lang != FileTagKind::none) {
        auto tagged = Where(sprites, [&](Picture sprite) { return FileTag::IsTagStatic(sprite.name(), lang); });
        // Without a tagged picture, the search falls back to the base ones below.
        if (!tagged.empty()) return tagged;
    }
    return Where(sprites, [](Picture sprite) { return !FileTag::IsNot_jaJPStatic(sprite.name()); });
}

// The bytes are taken as unsigned, since with a signed char 0xf0 would be negative and never
// match.
bool M17NExtentions::ContainSurrogatePair(std::string_view s) {
    // Exactly those characters take four bytes.
    return std::ranges::any_of(s, [](unsigned char byte) { return byte >= 0xf0; });
}

}  // namespace hx
