/*
 * Picks between the two languages in two ways: a LocalizedText carries both strings itself, while
 * LocalizeList looks an id up in the table of the player's language and fills in the arguments.
 */
#include "data/localized_text.h"

#include "data/data_asset_loader.h"
#include "data/m17n.h"
#include "engine/core/log.h"
#include "engine/json/archive.h"
#include "framework/file_tag.h"

namespace hx {

const std::string& LocalizedText::ToString() const { return M17N::UserLangTag() == FileTagKind::none ? ja : en; }

void LocalizedText::Fields(Archive& a) {
    a.Required("ja", ja);
    a.Required("en", en);
}

std::string LocalizeList(std::string_view textId, std::initializer_list<FormatArg> args) {
    const LocaleTextID id{std::string(textId)};
    const LocaleText* table = DataAssetLoader::GetLocaleText(M17N::UserLangTag(), id.tag());
    // A missing table and a missing entry both end in the warning and the visible error string.
    if (const LocaleTextText* text = table ? table->GetText(id) : nullptr) return FormatList(text->mainText, args);
    Log::Warning("There is no text \"{0}\"", textId);
    return "error:text not found";
}

}  // namespace hx
