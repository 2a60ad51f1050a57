/*
 * Builds two menus for developers, one to choose a mode and one to choose a stage, over a shared
 * ground that fades in. StageSelectCanvas gets the template for its entries. ModeSelectCanvas is
 * handed no nodes through fields, so look at how it finds its buttons before renaming or moving
 * one.
 */
#include "content/screens/front_parts.h"
#include "content/screens/front_screens.h"
#include "data/localized_text.h"
#include "flow/screens/mode_select_canvas.h"
#include "flow/screens/stage_select_canvas.h"

namespace hx {
namespace {

using ui::Hue;

// Placed 136 to either side, two of these leave a gap of 10 and span 534.
constexpr Vec2 halfButton{262, 76};

// Must run before the menu's own nodes are made, or the fill would lie over them.
void BuildGround(Node root) {
    ui::Screen(root, SortingLayer::Screen);
    ui::BlockTouches(ui::Fill(root, ui::plum));
    ui::Rays(root, 2000, white.WithAlpha(0.06f));
    anim::FadeIn(root.Add<Animator>().State("Entering", 0.2f), root);
    ui::FadesWhenDismissed(root);
}

// A caption over two buttons.
Node ButtonPair(Node root, std::string name, const char* captionId, const char* leftId, const char* rightId, Hue hue,
                float y) {
    const Node group = root.Child(std::move(name)).At({0, y});
    ui::Label(group, captionId, ui::Body(22)).Size({520, 28}).At({0, 53});
    ui::Button(group, leftId, hue, halfButton).At({-136, 0});
    ui::Button(group, rightId, hue, halfButton).At({136, 0});
    return group;
}

void BuildStageEntry(Node root) {
    root.Size({0, 84}).Add<Image>("card");
    root.Add<Button>();
    root.Add<StageSelectButtonCtrl>();
    // Of the entry's height of 84, the name gets 84 - 8 - 42 = 34 and the description 26.
    ui::Aligned(ui::Text(root, "", ui::Body(28)), Anchor::left).Named("Name").Stretch({24, 20, 8, 42});
    ui::Aligned(ui::Text(root, "", ui::Body(20, ui::softBrown)), Anchor::left).Named("Desc").Stretch({24, 20, 44, 14});
}

}  // namespace

void BuildModeSelect(Node root) {
    BuildGround(root);
    root.Add<ModeSelectCanvas>();
    ui::Parchment(root, "ui.Develop_Title", {630, 750}).At({0, -20});

    ui::Button(root, "ui.Develop_StageSelect", Hue::Green, halfButton).At({-136, 240});
    const Node ways = root.Child("ModeSelectText");
    ui::Button(ways, "ui.Develop_GoChapterMap", Hue::Green, halfButton).At({136, 240});
    // Lies 24 inside the upper right corner of the parchment, whose right edge is at 315 and upper
    // edge at 355.
    ui::AnswersBackKey(ui::CloseButton(ways)).Named("Cancel").At(Anchor::centre, {291, 331});
    ButtonPair(root, "StageEdit", "ui.Develop_Editor", "ui.Develop_New", "ui.Develop_Last", Hue::Yellow, 112);
    ButtonPair(root, "LocalLoadSave", "ui.Develop_Local", "ui.Develop_Save", "ui.Develop_Load", Hue::Blue, -16);
    ButtonPair(root, "LoadSave", "ui.Develop_Cloud", "ui.Develop_Save", "ui.Develop_Load", Hue::Purple, -144);

    const Node panel = ui::Image(root, "well", {530, 116}).Named("Panel").At({0, -272});
    ui::Wrapped(ui::Text(panel, "", ui::Body(26)), {490, 100}).Named("Text");
}

void BuildStageSelect(Node root) {
    BuildGround(root);
    root.Add<StageSelectCanvas>().stageSelectButtonTemplate = {"StageEntry", BuildStageEntry};
    // Upright, the window ends above the developer's gear in the corner below it.
    const auto fitted = [](Node node, Vec2 margin) {
        // The list takes a margin off the window's size and so follows it in all four shapes: 660
        // by 860 becomes 580 by 730.
        const auto place = [margin](Vec2 size, float y) {
            return ui::Place{.position = {0, y}, .size = size - margin};
        };
        return ui::ByAspect(node, place({660, 860}, 80), place({660, 830}, 80), place({760, 820}, -20),
                            place({760, 720}, -20));
    };
    fitted(ui::Parchment(root, "ui.Develop_StageSelect", {660, 1040}), {});
    const Node list = fitted(ui::ScrollList(root, "Scroll View", {}, 6), {80, 130});
    // The cancel button is part of the list's content, so it scrolls with the entries.
    ui::AnswersBackKey(
        ui::WithIcon(ui::Button(ui::ContentOf(list), "ui.Develop_Cancel", Hue::Red, {0, 76}), "icon_back"));
}

}  // namespace hx
