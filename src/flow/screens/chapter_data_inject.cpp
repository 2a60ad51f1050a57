/*
 * Fills one chapter entry when it starts, from the chapter that its first level belongs to, and
 * hides the entry if that chapter is absent or disabled. After that only the position mark
 * changes, through a listener on the map screen's chapter changes.
 */
#include "flow/screens/chapter_data_inject.h"

#include "data/chapter_data.h"
#include "data/data_asset_loader.h"
#include "data/level_data.h"
#include "data/player_data_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "flow/screens/chapter_map_ui_canvas.h"
#include "framework/button_dependencies.h"
#include "framework/number.h"
#include "framework/one_shot_animator.h"

namespace hx {

void ChapterDataInject::OnStart() {
    if (!startLevel) return;
    const ChapterData* chapter = DataAssetLoader::GetChapterData(startLevel->guid);
    if (!chapter || chapter->disabled) return object().SetActive(false);

    const ChapterClearInfo& info = *PlayerDataManager::Instance()->GetChapterClearInfo(chapter);
    starCount->SetValue(info.starCount);
    starMax->SetValue(info.starCountMax);
    levelName->text = chapter->chapterName.ToString();
    chapterNo->SetValue(chapter->chapterNumber);
    chapterIcon->sprite = chapter->image;
    button->GetButton()->interactable = info.unlock;
    // The click handler and the listener below hold the chapter by plain pointer, so the chapter
    // data must outlive them.
    button->GetButton()->onClick.Listen(*this, [chapter] { ChapterMapUICanvas::Instance()->JumpChapter(*chapter); });

    const auto markCurrent = [this, chapter] {
        playerPosition->object().SetActive(ChapterMapUICanvas::Instance()->IsNowChapter(*chapter));
    };
    // Called once directly, because the map screen may have announced its chapter before this
    // entry began to listen.
    markCurrent();
    ChapterMapUICanvas::Instance()->AddChapterChangeListener(*this, markCurrent);
}

}  // namespace hx
