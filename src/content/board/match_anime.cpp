#include "content/anim.h"
#include "content/board/pieces.h"
#include "content/board/strike_light.h"
#include "content/fx.h"
#include "content/ui/style.h"
#include "data/master_manager.h"
#include "data/shape_data.h"
#include "engine/core/format.h"
#include "framework/match_anms.h"
#include "framework/sound.h"

namespace hx {
namespace {

constexpr int mostMembers = 5;
// From this length on a shape is a match proper, and not the burst of a single unit.
constexpr int matchLength = 3;

// The members rise, draw breath, and spring out with the strike.
Curve Swell(const ShapeMaster& shape) {
    const float strike = shape.animeDestroyDelayTime;
    return {{0, 1.01f},
            {strike * 0.55f, 1.18f, Ease::OutBack},
            {strike, 1.04f, Ease::InQuad},
            {strike + 0.06f, 1.26f, Ease::OutQuad},
            {shape.animePeriodTime, 1}};
}

void Strike(Node root, int length) {
    if (length < matchLength) return;
    PlayOneShot(Sound::ユニットマッチ時の星エフェクト);
    fx::Burst(root->WorldPosition(), fx::Sparks(6 * length, ui::gold, 300.0f * float(length)));
    fx::Shake(*root->parent(), 0.025f * float(length - 2));
}

}  // namespace

void BuildMatchAnime(Node root) {
    auto& match = root.Add<Match_Anms>();
    match.連続マッチ余韻秒数 = 0.08f;
    // The members take their size and their sorting from these nodes, and so rise over the light.
    for (int i = 0; i < mostMembers; ++i) {
        match.ユニットノード.push_back(fx::Sprite(root, Format("Unit{0}", i), {}, {SortingLayer::Effect, 500}));
    }
    auto& light = root.Add<StrikeLight>();
    light.sorting = {SortingLayer::Effect, 0};

    auto& animator = anim::OneShot(root);
    animator.State("Idle");
    animator.State("Spent").Tag(OneShotAnimator::waitLoopTag);
    for (const ShapeMaster& shape : MasterManager::Instance()->shapedbArray()) {
        animator.State(shape.animeState, shape.animePeriodTime)
            .OnEnter([&light, &shape] { light.Aim(shape); })
            .Drive([&light, &match, swell = Swell(shape)](float time) {
                light.time = time;
                for (const auto& node : match.ユニットノード) node->scale = Vec2(swell(time));
            })
            .Call(shape.animeDestroyDelayTime, [root, &shape] { Strike(root, shape.length); })
            .Then("Spent");
    }
}

}  // namespace hx
