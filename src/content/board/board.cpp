/*
 * Sets up the board's part of a scene: the deck and stage managers, the background, and the
 * builders for the objects they need. Those builders are handed over as templates, a name paired
 * with a function, so blocks, units and effects are not built here. Beside the stage manager sits
 * Repose, which watches the stage and the input and sets the pace of the ambience.
 */
#include "content/board/board.h"

#include "board/bg_ctrl.h"
#include "content/anim.h"
#include "content/board/pieces.h"
#include "content/fx.h"
#include "content/hud/hud_screens.h"
#include "content/ui/style.h"
#include "engine/anim/ambience.h"
#include "engine/core/time.h"
#include "engine/device/input.h"
#include "engine/prelude.h"
#include "engine/scene/collider.h"
#include "framework/common_effects.h"
#include "framework/effect_with_arg.h"
#include "framework/image_manager.h"
#include "stage/deck_manager.h"
#include "stage/stage_manager.h"

namespace hx {
namespace {

void BuildAutoTile(Node root) {
    root.Add<AutoTile>().images = {"board_edge_1", "board_edge_2"};
    for (const Block::Dir6 dir : Block::allDirs) {
        // The pictures show the upper edge. An edge with no block beyond it is never redrawn, and stays the outer one.
        const int turns = int(dir) - int(Block::Dir6::Up);
        fx::Sprite(root, Format("Edge{0}", int(dir)), "board_edge_1", {SortingLayer::Field, 3}).Rotate(60.0f * turns);
    }
}

void BuildFieldArea(Node area) {
    // The width is the distance between the outer column centres plus one block. The height has
    // half a step to spare for columns that stand half a step higher, and the centre is raised to
    // match: with a fieldH of 7, the area reaches from 3.5 steps below the origin to 4 above it.
    const Vec2 size{Block::xStep * (Block::fieldW - 1) + Block::size, Block::yStep * (Block::fieldH + 0.5f)};
    area.Tagged("Field").At({0, Block::yStep / 4}).Size(size).Add<Collider>();
}

// Lets the ambience run down while the player thinks, so that a board that is left alone is no longer drawn.
class Repose : public Component {
    static constexpr float livelySeconds = 8;
    static constexpr float slowingSeconds = 2;

    void OnFrame() override {
        const bool isLeftAlone =
            StageManager::Instance()->phase() == StageManager::Phase::Idle && !Input::Current().isHeld;
        // Counted in Time::Delta, because ambience time slows with the pace set below and would
        // drag out the run-down.
        secondsAlone = isLeftAlone ? secondsAlone + Time::Delta() : 0;
        // Full pace up to 8 seconds, half at 9 and none from 10 on. A touch or a busy stage resets
        // the count and so restores full pace at once.
        Ambience::SetPace(1 - std::clamp((secondsAlone - livelySeconds) / slowingSeconds, 0.0f, 1.0f));
    }

    float secondsAlone = 0;
};

void BuildStage(Node root) {
    auto& stage = root.Add<StageManager>();
    stage.BlockObjTemplate = {"Block", BuildBlock};
    stage.UnitObjTemplate = {"Unit", BuildUnit};
    stage.MechObjTemplate = {"Mech", BuildPlainMech};
    stage.matchAnimeTemplate = {"MatchAnime", BuildMatchAnime};
    stage.modeSkillTemplate = {"ModeSkill", BuildModeSkill};
    stage.commonEffects = &CommonEffects::Authored();
    root.Add<Repose>();
    BuildFieldArea(root.Child("Field"));
}

// The stage removes it when its sparks are gone.
void BuildUnitAppear(Node root) {
    constexpr Sorting behindUnit{SortingLayer::Mid, 1000};
    root.Add<EffectWithArg>();
    ParticleStyle sparks = fx::Sparks(16, ui::gold, 560);
    // The longest sparks outlast the state's 0.55 seconds, so the end of the animation would be
    // too early to remove the effect.
    sparks.life = {0.5f, 0.7f};
    fx::Emitter(root, "Sparks", std::move(sparks));
    const Node rays = fx::Light(root, "Rays", "fx_rays", behindUnit, ui::paleGold);
    const Node ring = fx::Light(root, "Ring", "fx_ring", fx::overBoard, ui::paleGold);
    root.Add<Animator>()
        .State("Appear", 0.55f)
        .FromTo(rays, Prop::Scale, 0.4f, 1.35f, Ease::OutCubic)
        .FromTo(rays, Prop::Rotation, 0, -45, Ease::Linear)
        .Key(rays, Prop::Alpha, {{0.25f, 1}, {0.55f, 0}})
        .Key(ring, Prop::Scale, {{0, 0.4f}, {0.4f, 1.9f, Ease::OutCubic}})
        .Key(ring, Prop::Alpha, {{0.05f, 1}, {0.35f, 0}});
}

// Marks a block of a group that is large enough to start a mode skill.
void BuildSkillStandBy(Node root) {
    // Above the block's own parts, whose orders in this layer end at 300.
    constexpr Sorting overBlock{SortingLayer::Block, 500};
    root.Add<EffectWithArg>();
    const Node frame = fx::Light(root, "Frame", "fx_hex_outline", overBlock, ui::paleGold).Scale(0.95f);
    fx::Emitter(root, "Glints", fx::Twinkle(1.6f, 64), overBlock);
    // The first and last keys agree, so the glow can repeat without a jump.
    root.Add<Animator>().State("Glow", 1.2f).Ambient().Key(frame, Prop::Alpha, {{0, 0.3f}, {0.6f, 0.9f}, {1.2f, 0.3f}});
}

}  // namespace

void BuildBoard(Scene& scene) {
    // An ImageManager must already be in the scene, as none is created here.
    scene.FindFirst<ImageManager>()->mechTemplates = MechTemplates();
    scene.Create("DeckManager").Add<DeckManager>();
    BuildStage(scene.Create("StageManager"));
    scene.Create("Bg").Add<BgCtrl>().autoTileTemplate = {"AutoTile", BuildAutoTile};
}

void AddBoardTemplates(Templates& templates) {
    // The builders are registered under these names, so a name changed here must also change
    // wherever it is asked for.
    templates.Add("UnitAppear", BuildUnitAppear);
    templates.Add("SkillStandBy", BuildSkillStandBy);
}

}  // namespace hx
