/*
 * Resolves the component's text id at start and copies the entry's main text into the label.
 */
#include "data/locale_text_inject.h"

#include "data/data_asset_loader.h"
#include "data/player_data_manager.h"
#include "engine/ui/label.h"
#include "framework/file_tag.h"

namespace hx {

std::string LocaleTextInject::text() const { return object().Get<Label>()->text; }

void LocaleTextInject::text(std::string value) {
    // Marks the label as taken, so that a later OnStart does not overwrite this value.
    byProgram = true;
    object().Get<Label>()->text = std::move(value);
}

void LocaleTextInject::OnStart() {
    const auto textObj = object().Get<Label>();
    if (byProgram || textId.textId.empty() || !textObj) return;

    const auto player = PlayerDataManager::Instance();
    // Without player data the tag is none, which asks for the Japanese base text whatever the
    // device's language.
    const LocaleText* table =
        DataAssetLoader::GetLocaleText(player ? player->GetUserLangTag() : FileTagKind::none, textId.tag());
    if (const LocaleTextText* entry = table ? table->GetText(textId) : nullptr) {
        textObj->text = entry->mainText;
    } else {
        // The label keeps the text it already had.
        Log::Warning("There is no text \"{0}\"", textId);
    }
}

}  // namespace hx
