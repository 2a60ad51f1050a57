/*
 * Shows the player's records as a column of cards in a window of their own. One table holds the
 * caption, the icon and the getter of each record, and every entry becomes a card whose value is
 * polled while it is visible. A new record therefore needs just a new entry, but also room in the
 * window's fixed height.
 */
#include "content/screens/map_parts.h"
#include "content/screens/map_screens.h"
#include "data/player_data_manager.h"

namespace hx {
namespace {

struct Figure {
    const char* textId;
    const char* icon;
    // A plain function pointer keeps the table constexpr, so the lambdas in it must not capture
    // anything.
    int (*read)(const PlayerDataManager&);
};

constexpr Figure figures[] = {
    {"ui.Record_Cleared", "icon_map", [](const auto& player) { return player.GetClearLevelTotalCount(); }},
    {"ui.Record_Stars", "icon_star", [](const auto& player) { return player.GetStarTotalCount(); }},
    {"ui.Record_ThreeStars", "icon_require_star", [](const auto& player) { return player.GetStar3TotalCount(); }},
    {"ui.Record_Streak", "icon_flag", [](const auto& player) { return player.GetContinuousNewLevelClearCount(); }},
    {"ui.Record_Units", "icon_units", [](const auto& player) { return int(player.GetUnitIdsFromInventory().size()); }},
    {"ui.Record_Coins", "icon_coin", [](const auto& player) { return player.GetCoinNum(); }},
};

void BuildFigure(Node column, const Figure& figure) {
    const Node row = ui::Image(column, "card", {520, 80});
    ui::Icon(row, figure.icon, 58).At(Anchor::left, {46, 2});
    const Node caption = ui::Aligned(ui::Label(row, figure.textId, ui::Body(26)).Size({270, 36}), Anchor::left);
    // The card takes over the name that its caption got from the text id, which tells the cards
    // apart in the tree.
    row.Named(caption.At(Anchor::left, {90, 2})->name);
    const Node value = ui::Aligned(ui::Text(row, "", ui::Body(34)).Named("Value").Size({130, 44}), Anchor::right);
    // The figure is captured by reference and read in later frames. That holds because the table
    // has static storage; a figure on the stack would be gone by then. The format groups
    // thousands, so 12345 reads "12,345" and zero reads "0".
    value.At(Anchor::right, {-24, 2})->EveryFrame([value, &figure] {
        if (value->IsActive()) value.Get<Label>().text = Format("{0:#,0}", figure.read(*PlayerDataManager::Instance()));
    });
}

}  // namespace

Node BuildPlayerStatus(Node screen) {
    const Node root = screen.Child("PlayerStatus").Stretch();
    const Node window = ui::Window(root, "ui.Map_Record", {600, 660});
    ui::WayOut(window, root);
    const Node column = ui::Column(window, 8).At({0, -14});
    for (const Figure& figure : figures) BuildFigure(column, figure);
    return root;
}

}  // namespace hx
