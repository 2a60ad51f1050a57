/*
 * Builds the interface that lies over the chapter map, with its counters, heading, menu and the
 * windows they open. The builders create nodes and store them in the fields of one
 * ChapterMapUICanvas. BuildChapterMapUI links the buttons to their windows last, by reading those
 * same fields, so the counters and the menu must have been built before.
 */
#include "content/screens/map_parts.h"
#include "content/screens/map_screens.h"
#include "data/player_data_manager.h"
#include "flow/screens/achievement_window.h"
#include "flow/screens/chapter_map_ui_canvas.h"
#include "flow/screens/character_select_window.h"
#include "flow/screens/no_life_window.h"
#include "flow/screens/popup_canvas.h"
#include "framework/number.h"

namespace hx {
namespace {

using ui::Hue;

constexpr float plateWidth = 206;

void BuildHearts(Node counters, ChapterMapUICanvas& map) {
    const Node plate = ui::CounterPlate(counters, "Hearts", "icon_heart", plateWidth);
    map.heartNumber = ui::Number(plate.Find("Icon"), ui::Digits::White, 38).At({0, 3});
    const Node time = ui::Text(plate, "", ui::Body(28)).Named("Time").Size({102, 40});
    map.heart_time = time;
    const Node add = ui::PictureButton(plate, "button_plus").Named("AddHearts").At(Anchor::right, {-30, 0});
    map.heart_add = add;

    // A video would be wasted on a player who has all hearts.
    const auto isShort = [] {
        // Without player data the plate counts as full, and the button stays hidden.
        const auto player = PlayerDataManager::Instance();
        return player && !player->IsStaminaFull() && !player->IsStaminaInfinity();
    };
    plate->Observe(isShort, [add, time](bool canAdd) {
        add->SetActive(canAdd);
        // With the button gone the text moves 16 to the right, into part of its room.
        time.At({canAdd ? 2 : 18, 2});
    });
}

void BuildCounters(Node root, ChapterMapUICanvas& map) {
    const Node counters = ui::Row(root, 30).Named("Counters");
    BuildHearts(counters, map);
    ui::CoinPlate(counters, plateWidth);
    const Node stars = ui::CounterPlate(counters, "Stars", "icon_star", plateWidth);
    const auto [now, max] = ui::NumberOutOf(stars, {20, 1}, ui::Digits::Brown, 28);
    map.mapStarNow = now;
    map.mapStarMax = max;
    ui::TurnInLandscape(counters);
    // On the left the plates form a column centred at 206 / 2 + 32 = 135, which keeps 32 between
    // them and the screen's edge.
    ui::ByAspect(counters, {Anchor::top, {6, -48}}, {Anchor::topLeft, {plateWidth / 2 + 32, -148}});
}

void BuildHeading(Node root, ChapterMapUICanvas& map) {
    const Node heading = root.Child("Heading");
    map.episodeName = ui::BlockTouches(ui::Ribbon(heading, "", 520)).Find("Label");
    map.episodeNo = ui::ChapterPlate(heading).At({0, 52}).Find("Number");
    const ui::Place portrait{Anchor::top, {0, -158}};
    // Upright shapes share one place, below the counters. In wide ones the counters leave the top
    // for the left side, so the heading can move up, and it shrinks a little.
    ui::ByAspect(heading, portrait, portrait, {Anchor::top, {0, -80}, 0.8f}, {Anchor::top, {0, -82}, 0.9f});
}

Node MenuButton(Node menu, const std::string& textId, Picture icon, Hue hue) {
    const Node cell = menu.Child("Cell").Size({140, 140});
    const Node label = ui::Label(cell, textId, ui::Outlined(20)).Size({136, 28}).At({0, -52});
    // Within the cell's 140, the button reaches from -40 to 68 and the label from -66 to -38. The
    // button takes over the label's name.
    return ui::SquareButton(cell, icon, hue, 108).Named(label->name).At({0, 14});
}

// A bar along the foot in portrait, and a column on the right in landscape.
void BuildMenu(Node root, ChapterMapUICanvas& map) {
    const Node bar = ui::BlockTouches(ui::Image(root, "bottom_bar")).Pivot(Anchor::bottom);
    // Both backgrounds exist at once, and a scale of 0 hides the one that does not suit the
    // screen's shape, so turning the device needs no rebuilding.
    ui::ByAspect(bar, {Anchor::bottom}, {Anchor::bottom, {}, 1, Vec2{1180, 104}}, {.scale = 0}, {.scale = 0});
    // Five cells of 140 make 700, so 744 leaves 22 at either end. Centred 62 from the edge, the
    // panel has 48 of its 220 beyond the screen.
    const Node side = ui::BlockTouches(ui::Image(root, "panel_dark", {220, 744}));
    ui::ByAspect(side, {.scale = 0}, {Anchor::right, {-62, 0}});

    const Node menu = ui::Row(root, 0).Named("Menu");
    map.chapterList = MenuButton(menu, "ui.Map_Chapters", "icon_book", Hue::Blue);
    map.unitChange = MenuButton(menu, "ui.Map_Characters", "icon_units", Hue::Orange);
    map.achievement = MenuButton(menu, "ui.Map_Achievements", "icon_trophy", Hue::Red);
    map.userStatus = MenuButton(menu, "ui.Map_Record", "icon_require_common", Hue::Purple);
    map.config = MenuButton(menu, "ui.Map_Options", "icon_gear", Hue::Green);
    ui::TurnInLandscape(menu);
    ui::ByAspect(menu, {Anchor::bottom, {0, 78}}, {Anchor::right, {-80, 0}});
}

void BuildDeveloperButton(Node root, ChapterMapUICanvas& map) {
    const Node button = ui::Button(root, "ui.Map_Develop", Hue::Purple, {170, 64}).At(Anchor::bottomLeft, {100, 210});
    map.dbgGoDevelop = button;
    map.dbgGroupName = ui::Text(button, "", ui::Outlined(20)).Named("Group").At({0, 50});
}

}  // namespace

void BuildChapterMapUI(Node root) {
    ui::Screen(root, SortingLayer::Screen);
    auto& map = root.Add<ChapterMapUICanvas>();
    BuildCounters(root, map);
    BuildHeading(root, map);
    BuildMenu(root, map);
    BuildDeveloperButton(root, map);

    const Node units = BuildUnitSelect(root);
    const Node noLife = BuildNoLifeWindow(root);
    map.childCharacterSelect = units;
    map.noLifeWindow = noLife;
    // The preview opens those two, so it lies below them.
    BuildStagePreview(root, map)->SetSiblingIndex(units->SiblingIndex());

    ui::Opens(map.chapterList->object(), BuildChapterList(root));
    ui::Opens(map.userStatus->object(), BuildPlayerStatus(root));
    ui::Opens(map.unitChange->object(), units);
    ui::Opens(map.heart_add->object(), noLife);
    // This window and the options are looked up when their buttons are pressed, so they need not
    // exist while the interface is being built.
    map.achievement->onClick.Bind([] { AchievementWindow::Instance()->SwitchWindow(true); });
    map.config->onClick.Bind([] { PopupCanvas::Instance()->OnConfigButton(false, false); });
}

}  // namespace hx
