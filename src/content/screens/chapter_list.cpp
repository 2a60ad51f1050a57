/*
 * Builds the window that lists the chapters, one entry for each chapter in the loaded groups, in
 * their order. The data is read while the list is built, so it must be loaded by then. An entry
 * hands its nodes to ChapterDataInject, which also gets the level the chapter starts with.
 * Pressing an entry closes the list.
 */
#include <algorithm>

#include "content/screens/map_parts.h"
#include "content/screens/map_screens.h"
#include "data/data_asset_loader.h"
#include "flow/screens/chapter_data_inject.h"
#include "framework/button_dependencies.h"
#include "framework/number.h"
#include "framework/one_shot_animator.h"

namespace hx {
namespace {

// Looks for the first level that carries the chapter's own guid, and gives null if there is none.
// The result points into the loader's list instead of copying from it, so it depends on that list
// staying in place.
const LevelMaster* StartLevelOf(const ChapterData& chapter) {
    const auto& levels = DataAssetLoader::GetLevelMasters();
    const auto found = std::ranges::find(levels, chapter.guid, &LevelMaster::guid);
    return found == levels.end() ? nullptr : &*found;
}

void BuildSummary(Node card, ChapterDataInject& entry) {
    // The picture is 224 wide around a centre 126 from the left and ends at 238, so the summary
    // starts clear of it at 256.
    const Node summary = card.Child("Summary").Stretch({256, 16, 0, 0});
    const Node plate = ui::ChapterPlate(summary).At({0, 48});
    entry.chapterNo = plate.Find("Number");
    entry.levelName = ui::Text(summary, "", ui::Body(31)).Named("Name").Size({310, 42}).At({0, 4});
    const Node stars = summary.Child("Stars").At({0, -42});
    ui::Image(stars, "star_small_on", {42, 42}).At({-66, 0});
    const auto [count, max] = ui::NumberOutOf(stars, {18, -1}, ui::Digits::Brown, 32);
    entry.starCount = count;
    entry.starMax = max;
    // The tutorial's stars are not counted.
    stars->Observe([&entry] { return entry.starMax->value > 0; }, [stars](bool counts) { stars->SetActive(counts); });
}

Node BuildEntry(Node list, const ChapterData& chapter) {
    const Node button = ui::BareButton(list, Format("Chapter{0}", chapter.chapterNumber), {0, 164});
    auto& entry = button.Add<ChapterDataInject>();
    entry.startLevel = StartLevelOf(chapter);
    entry.button = ui::Companion(button);

    const Node card = ui::Image(button.Find("Face"), "card").Stretch();
    const Node picture = ui::Image(card, {}, {224, 140}).Named("Picture").At(Anchor::left, {126, 2});
    entry.chapterIcon = picture;
    BuildSummary(card, entry);

    const Node pin = ui::PlayerPin(picture).Scale(0.8f).At({-62, 12});
    anim::OneShot(pin).State("Idle");
    entry.playerPosition = pin;

    const Node lock = ui::Icon(picture, "icon_lock", 80);
    // The nodes are captured by value, since these locals are gone by the time the handler runs.
    button.Get<Button>().onShowUsable.Bind([card, picture, lock](bool isOpen) {
        card.Get<Image>().sprite = isOpen ? "card" : "card_disabled";
        picture.Get<Image>().color = isOpen ? white : Rgba::Hex(0x8d84a8);
        lock->SetActive(!isOpen);
    });
    return button;
}

}  // namespace

Node BuildChapterList(Node screen) {
    const Node root = screen.Child("ChapterList").Stretch();
    const Node window = ui::ListWindow(root, "ui.Map_Chapters");
    const Node list = ui::ScrollList(window, "List", {}, 10).Stretch({38, 30, 76, 40});
    for (const ChapterGroupData& group : DataAssetLoader::GetChapterGroupDatas()) {
        for (const ChapterData& chapter : group.chapters) ui::Closes(BuildEntry(ui::ContentOf(list), chapter), root);
    }
    return root;
}

}  // namespace hx
