#pragma once

#include <map>
#include <vector>

#include "data/block.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/scene/template.h"

namespace hx {

class BlockCtrl;

// The blocks around a cell.
using AroundBlocks = std::map<Block::Dir6, Ref<BlockCtrl>>;

// The border of one cell: six edges, each drawn after what lies in its direction.
class AutoTile : public Component {
public:
    enum class Type { Fringe = 1, Inner };

    // Authored. A picture's name ends in the number of its type.
    std::vector<Picture> images;

    int x = 0;
    int y = 0;
    // By Block::Dir6; 0 until an edge is first drawn.
    std::array<Type, Block::allDirs.size()> types{};

    void Create(int cellX, int cellY, Object* parent);
    // Null hides the tile.
    void ChangeImages(const AroundBlocks* aroundBlocks);
    void ChangeDirImage(Block::Dir6 dir, Type type);

private:
    std::vector<Ref<SpriteRenderer>> renderers;
};

// What lies behind the field: a border tile for every cell, and the head-up display's tiles under the blocks.
class BgCtrl : public Component, public Registered<BgCtrl> {
public:
    // Authored.
    Template autoTileTemplate;

    // Column by column, each from the bottom.
    std::vector<Ref<AutoTile>> TILES;

    // Hides a cell's border.
    void ChangeAutoTileImages(int x, int y);
    void ChangeAutoTileImages(int x, int y, const AroundBlocks& aroundBlocks);
    void ChangeBgMaskImages(int x, int y, bool bgTileOn);

private:
    void OnCreate() override { Register(); }
    void OnStart() override;

    Ref<AutoTile> TileAt(int x, int y) const;
};

}  // namespace hx
