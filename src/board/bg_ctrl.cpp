/*
 * Draws the borders around the cells of the field and passes background tile changes on to the
 * HUD. At start one AutoTile is spawned per cell, hidden until it is given its surroundings. Each
 * later change finds its tile by cell and picks a picture for each direction it is given.
 */
#include "board/bg_ctrl.h"

#include <algorithm>

#include "board/block_ctrl.h"
#include "engine/core/format.h"
#include "flow/screens/hud_canvas.h"
#include "stage/stage_manager.h"

namespace hx {

void AutoTile::Create(int cellX, int cellY, Object* parent) {
    x = cellX;
    y = cellY;
    object().SetParent(parent, false);
    object().position = Block::m2r(x, y);
    object().name = Format("AutoTile_{0}_{1}", x, y);
    object().SetActive(false);
    renderers = object().GetAllBelow<SpriteRenderer>();
    // Dir6 values index this list directly, so the edge objects' names must sort in the order of
    // the directions.
    std::ranges::sort(renderers, {}, [](const Ref<SpriteRenderer>& edge) { return edge->object().name; });
    types = {};
}

void AutoTile::ChangeImages(const AroundBlocks* aroundBlocks) {
    object().SetActive(aroundBlocks != nullptr);
    if (!aroundBlocks) return;
    // A direction missing from the map keeps the picture it had before.
    for (const auto& [dir, block] : *aroundBlocks) ChangeDirImage(dir, block->isHole() ? Type::Fringe : Type::Inner);
}

void AutoTile::ChangeDirImage(Block::Dir6 dir, Type type) {
    for (const Picture& image : images) {
        // Inner is 2, so it takes a picture whose name ends in '2'. If several match, the last one
        // stays; if none does, the edge is left as it was.
        if (!image.name().ends_with(char('0' + int(type)))) continue;
        renderers.at(size_t(dir))->sprite = image;
        types.at(size_t(dir)) = type;
    }
}

void BgCtrl::OnStart() {
    const auto stage = StageManager::Instance();
    Object* parent = stage ? &stage->object() : &object();
    for (int x = 0; x < Block::fieldW; ++x) {
        for (int y = 0; y < Block::fieldH; ++y) {
            TILES.emplace_back(Spawn<AutoTile>(autoTileTemplate, parent))->Create(x, y, parent);
        }
    }
}

Ref<AutoTile> BgCtrl::TileAt(int x, int y) const {
    // Matches the order in which OnStart fills the list: x selects a column of fieldH tiles, y the
    // tile in it. Before OnStart the list is empty and the result is null.
    return Block::IsValidAddr({x, y}) && !TILES.empty() ? TILES[x * Block::fieldH + y] : nullptr;
}

void BgCtrl::ChangeAutoTileImages(int x, int y) {
    if (const auto tile = TileAt(x, y)) tile->ChangeImages(nullptr);
}

void BgCtrl::ChangeAutoTileImages(int x, int y, const AroundBlocks& aroundBlocks) {
    if (const auto tile = TileAt(x, y)) tile->ChangeImages(&aroundBlocks);
}

void BgCtrl::ChangeBgMaskImages(int x, int y, bool bgTileOn) { HUDCanvas::Instance()->SetTile(x, y, bgTileOn); }

}  // namespace hx
