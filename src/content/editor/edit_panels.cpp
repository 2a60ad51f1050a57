/*
 * Builds the panels for painting a level on the board: a palette with one card per map layer plus
 * an eraser, and a bar with undo, redo and a hint. Both start hidden, and nothing here shows them.
 * AddEditPanels also watches the palette and hides two panels of the HUD for as long as it is up.
 */
#include "content/editor/editor_screens.h"
#include "content/ui/ui.h"
#include "data/block.h"
#include "data/localized_text.h"
#include "data/map_layer.h"
#include "editor/edit_palette.h"
#include "engine/core/enum_names.h"
#include "engine/ui/toggle.h"
#include "flow/screens/hud_canvas.h"

namespace hx {
namespace {

// The name box derives from this: 136 - 28 leaves 108 for a line of text.
constexpr Vec2 cardSize{136, 122};
constexpr Vec2 picturePlace{0, 12};
constexpr float pictureSize = 48;
// A long name takes two lines below the picture, and keeps clear of the card's frame.
constexpr Vec2 nameBox{cardSize.x - 28, 44};

// The name serves twice: "Erase" gives the node "EraseToggle" and the text key "ui.Palette_Erase",
// so a new card needs a matching text.
Node AddCard(Node palette, const std::string& name) {
    const Node card = ui::Image(palette, "card", cardSize).Named(name + "Toggle");
    auto& toggle = ui::AsToggle(card, ui::Image(card, "card_selected").Stretch()).Get<Toggle>();
    toggle.group(palette);
    toggle.face = card;
    toggle.onShowUsable.Bind([card](bool isUsable) { card->alpha = isUsable ? 1 : 0.45f; });
    ui::Label(card, "ui.Palette_" + name, ui::Body(19, ui::softBrown)).Named("Heading").At(Anchor::top, {0, -19});
    return card;
}

void AddLayerCard(Node palette, MapLayer layer) {
    const Node card = AddCard(palette, std::string(EnumName(layer)));
    const Node tiles = card.Child("Tiles").At(picturePlace);
    // The coloured tiles and the plain "Image" below lie on the same spot. The tiles start hidden,
    // so that the card shows a single picture.
    for (int color = 0; color < Block::colorNum; ++color) {
        ui::Icon(tiles, "tile_" + ui::NameOf(ui::Hue(color)), pictureSize)
            .Named(std::string(EnumName(Block::Color(color))))
            .Hidden();
    }
    ui::Icon(card, "block_n", pictureSize).Named("Image").At(picturePlace);
    ui::Wrapped(ui::Text(card, "", ui::Body(19)), nameBox).At(Anchor::bottom, {0, 26});
}

Node AddPalette(Node canvas) {
    const Node palette = ui::TurnInLandscape(ui::Row(canvas, 4).Named("EditUI"));
    ui::ByAspect(palette, {Anchor::bottom, {0, 68}}, {Anchor::bottom, {0, 64}, 0.95f}, {Anchor::right, {-80, -40}},
                 {Anchor::right, {-90, -40}});
    // Added before the cards, since AddCard names the palette as the group of each toggle.
    palette.Add<ToggleGroup>();
    palette.Add<EditPalette>();
    for (const MapLayer layer : EnumValues<MapLayer>()) AddLayerCard(palette, layer);
    ui::Icon(AddCard(palette, "Erase"), "icon_eraser", 68).At({0, -10});
    return palette.Hidden();
}

void AddUndoBar(Node canvas) {
    const Node bar = canvas.Child("EditUI2").Hidden();
    ui::ByAspect(bar, {Anchor::bottom, {0, 166}}, {Anchor::bottom, {0, 156}, 0.95f}, {Anchor::bottomLeft, {150, 60}},
                 {Anchor::bottomLeft, {150, 60}});
    // In the first placement the buttons flank the 380 wide hint: their inner edges are at 312 -
    // 36 = 276, well outside its 190. In the second they sit side by side above it, and the hint
    // shrinks to 270.
    ui::ByAspect(ui::RoundButton(bar, "icon_undo", ui::Hue::Blue, 72).Named("Undo"), {.position = {-312, 4}},
                 {.position = {-50, 66}});
    ui::ByAspect(ui::RoundButton(bar, "icon_redo", ui::Hue::Blue, 72).Named("Redo"), {.position = {312, 4}},
                 {.position = {50, 66}});
    const Node info = ui::Image(bar, "pill_dark", {380, 46}).Named("Info");
    ui::ByAspect(info, {.position = {0, -8}}, {.size = {{270, 46}}});
    ui::Text(info, Localize("ui.Palette_Hint"), ui::Body(22, ui::cream)).Stretch({20, 20, 0, 2});
}

}  // namespace

void AddEditPanels(Node canvas) {
    const Node palette = AddPalette(canvas);
    AddUndoBar(canvas);
    // The palette takes the place of the boosters and the witch.
    canvas->Observe([palette] { return palette->IsActiveSelf(); },
                    [](bool isShown) {
                        // Fetched on each change and not captured, so the panels can be built
                        // without a HUD; the change is then simply passed over.
                        const auto hud = HUDCanvas::Instance();
                        if (!hud) return;
                        // Both panels must exist under the HUD, because the result of Find is used
                        // unchecked.
                        for (const char* panel : {"Tray", "Corner"})
                            Node(hud->object()).Find(panel)->SetActive(!isShown);
                    });
}

}  // namespace hx
