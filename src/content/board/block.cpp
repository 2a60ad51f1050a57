/*
 * Assembles a block: its controller with pictures and colours, a touch area, and the child sprites
 * drawn for it. The last child stays hidden until the block dies; showing it enables DeathBurst,
 * which looks at the state of the block at that moment to choose between shattering and a faint
 * glimmer.
 */
#include <array>

#include "board/block_ctrl.h"
#include "content/board/pieces.h"
#include "content/fx.h"
#include "engine/core/local.h"
#include "engine/scene/collider.h"
#include "framework/common_effects.h"

namespace hx {
namespace {

// Blocks are made by the dozen, so their pictures are looked up once.
struct BlockPictures {
    // One picture for each Block::Color, in the order of that enum. A colour added there without a
    // name here would be left with a default Picture.
    std::array<Picture, size_t(Block::Color::COUNTNUM)> tiles{
        "tile_red", "tile_green", "tile_blue", "tile_yellow", "tile_purple", "tile_orange", "tile_colorless"};
    Picture shine = "tile_shine";
    Picture death = "tile_death";
    Picture joint = "tile_trace";
    Picture mask = "tile_mask";
    Picture line = "tile_trace_line";
    Picture preview = "tile_preview";
};

// The block shows this object when it dies. A struck block shatters; one that flies into a unit leaves a glimmer.
class DeathBurst : public Component {
public:
    explicit DeathBurst(Ref<BlockCtrl> block) : block(std::move(block)) {}

private:
    void OnEnable() override {
        if (!block->IsBaseVisible() || block->isVoid) return;
        // The flash is placed at this point, while the particles are attached to the object
        // itself.
        const Vec2 place = object().WorldPosition();
        const Rgba light = fx::LightOf(block->color);
        if (block->IsTravelling()) {
            fx::Flash(place, "fx_hex_outline", light.WithAlpha(0.6f), 0.85f, 1.15f, 0.3f);
            fx::Emitter(object(), "Sparks", fx::Sparks(3, light, 200));
            return;
        }
        fx::Flash(place, "fx_hex", light.WithAlpha(0.45f), 0.9f, 1.3f, 0.22f);
        ParticleStyle shards = fx::Debris("tile", 6);
        shards.colors = {fx::ColorOf(block->color), light};
        fx::Emitter(object(), "Shards", std::move(shards));
    }

    const Ref<BlockCtrl> block;
};

// A little larger than the cell, so that no touch falls between two blocks.
std::vector<Vec2> TouchArea() {
    std::vector<Vec2> corners(Block::allDirs.size());
    // The corners lie at 0, 60 and so on up to 300 degrees, one for each direction.
    for (size_t i = 0; i < corners.size(); ++i) corners[i] = Direction(60.0f * float(i)) * 0.54f;
    return corners;
}

}  // namespace

void BuildBlock(Node root) {
    const auto& pictures = Local<BlockPictures>();
    auto& block = root.Tagged("Block").Add<BlockCtrl>();
    block.commonEffects = &CommonEffects::Authored();
    block.tiles = pictures.tiles;
    block.shinedImage = pictures.shine;
    block.alreadyDeadImage = pictures.death;
    block.JointSprite = pictures.joint;
    block.MaskSprite = pictures.mask;
    block.AddMaterial.blend = Blend::Additive;
    block.maskedColor = white.WithAlpha(0.85f);
    block.shindColor = {0.27f, 0.27f, 0.24f, 1};
    block.deadColor = {0.16f, 0.16f, 0.16f, 1};
    block.bindMask = {0.93f, 0.92f, 0.94f, 1};
    block.deadAnimeDuration = 0.75f;
    root.Add<Collider>().polygon = TouchArea();

    // Orders in the Block layer rise from the base at 0 to the line at 300, so the later parts lie
    // on top; the preview goes to the Surface layer instead.
    const Node base = fx::Sprite(root, "Base", {}, {SortingLayer::Block, 0});
    fx::Sprite(base, "Emblem", {}, {SortingLayer::Block, 100});
    fx::Sprite(base, "Joint", {}, {SortingLayer::Block, 200}).Hidden();
    fx::Sprite(base, "SkillPreview", pictures.preview, {SortingLayer::Surface, 200}).Hidden();
    fx::Sprite(root, "Line", pictures.line, {SortingLayer::Block, 300}).Hidden();
    // Hidden before the burst is added, so that OnEnable waits for the block's death instead of
    // running while the block is built.
    root.Child("EzAnime").Hidden().Add<DeathBurst>(block);
}

}  // namespace hx
