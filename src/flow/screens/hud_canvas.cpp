/*
 * Switches the buttons of the stage display, keeps the tiles under the board, and passes triggers
 * to its animators. Restart empties the skill slots and leaves the buttons disabled until
 * EnableConfigButton is called.
 */
#include "flow/screens/hud_canvas.h"

#include "engine/anim/animator.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/ui/button.h"
#include "flow/screens/booster_button_ctrl.h"
#include "framework/hv_layout_group.h"
#include "framework/sound.h"
#include "stage/stage_manager.h"

namespace hx {
namespace {

// The rim and the shadow of a tile with six neighbours lie hidden under those, and would be a quarter of all drawing.
void RefreshRimsAround(const std::map<Block::IVector2, Ref<SpriteRenderer>>& tiles, Block::IVector2 changed) {
    for (const auto& [cell, tile] : tiles) {
        // A change can alter the rim of the changed cell and its direct neighbours alone, so other
        // tiles are skipped.
        if (cell != changed && !Block::IsValidDir(Block::CheckNeighborDir(changed, cell))) continue;
        const bool isInner = std::ranges::all_of(Block::allDirs, [&](Block::Dir6 dir) {
            // A cell at the edge has no address in some direction, so it is not inner and keeps
            // its rim.
            const auto neighbour = Block::GetNeighborAddr(dir, cell);
            return neighbour && tiles.contains(*neighbour);
        });
        for (Object* layer : tile->object().children()) layer->SetActive(!isInner);
    }
}

}  // namespace

void HUDCanvas::Restart() {
    BG_TILES.clear();
    DisableConfigButton();
    configButton->onClick.Replace(*this, [] { PlayOneShot(Sound::ウィンドウオープン音); });
    InitLSkills();
    InitISkills();
}

void HUDCanvas::DisableConfigButton() { SetInteractable(false); }

void HUDCanvas::EnableConfigButton(bool excludeBooster) {
    // The portraits stay live during a move, and a click that waited here would take the next touch on the board.
    for (Slot& slot : lSkills) slot.isClicked = false;
    configButton->interactable = true;
    // Excluding the boosters leaves them as they are; it does not disable them.
    if (!excludeBooster) SetInteractable(true);
}

void HUDCanvas::SetInteractable(bool on) {
    configButton->interactable = on;
    for (const auto& booster : boosterButtons) booster->interactable(on);
}

void HUDCanvas::SetTile(int x, int y, bool tileOn) {
    const auto placed = BG_TILES.find({x, y});
    // Asking for the state a cell already has changes nothing, so no second tile is spawned on it.
    if (tileOn == (placed != BG_TILES.end())) return;
    if (!tileOn) {
        placed->second->object().Destroy();
        BG_TILES.erase(placed);
        // The tile has to be out of the map by now, so that its neighbours count the gap and show
        // their rims again.
        return RefreshRimsAround(BG_TILES, {x, y});
    }
    auto& tile = Spawn<SpriteRenderer>(bgTileTemplate, &StageManager::Instance()->object());
    tile.sprite = bgTile;
    tile.object().position = Block::m2r(x, y);
    BG_TILES[{x, y}] = tile;
    RefreshRimsAround(BG_TILES, {x, y});
}

void HUDCanvas::PlayGirlAnime(std::string_view trigger) {
    if (girlAnimator) girlAnimator->SetTrigger(trigger);
}

void HUDCanvas::PlayMovesAnime(std::string_view trigger) { movesAnimator->SetTrigger(trigger); }

// An index outside the list throws, as at() checks the range.
void HUDCanvas::PlayNormaAnime(int index) { normaAnimators.at(index)->SetTrigger(normaTrgNormaCount); }

void HUDCanvas::RefreshNormaLayout() { normaImagesLayout->Refresh(); }

}  // namespace hx
