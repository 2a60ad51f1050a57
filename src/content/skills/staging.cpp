/*
 * Builds the object through which a skill and its show meet: a controller with timed parts and end
 * points, and an animator that starts the script. Effect packs this into a builder for a template.
 * AddParts has to come before OnAimed's script runs, because the script finds the controller on
 * the root. The places are read only on entering "Play", not while building.
 */
#include "content/skills/staging.h"

#include <algorithm>
#include <numeric>

#include "content/anim.h"
#include "data/master_manager.h"
#include "skills/skill_effect_controller.h"

namespace hx::fx {
namespace {

// AddParts makes this many and AimedPlaces reads as many, so the two must share the number.
constexpr int endPointCount = 12;

Node AddPart(Node root, const char* name, const Cues& cues) {
    const Node part = root.Child(name);
    Animator& animator = anim::OneShot(part);
    if (cues.trigger) animator.State("Waiting").On(cues.trigger, "Play");
    AnimState& play = animator.State("Play", cues.end);
    // The test is whether a cue is set, not its value: a sound at 0 is raised at once, and an
    // unset one never.
    if (cues.sound) play.Call(*cues.sound, &OneShotAnimator::EventTrigger, "TrgSE");
    if (cues.hit) play.Call(*cues.hit, &OneShotAnimator::EventTrigger, "TrgBom");
    anim::EndOneShot(play);
    return part;
}

}  // namespace

SkillEffectController& AddParts(Node root, const Parts& parts) {
    auto& effect = root.Add<SkillEffectController>();
    if (parts.screen) effect.screenEffect = AddPart(root, "Screen", *parts.screen);
    for (const Cues& cues : parts.objects) effect.skillEffects.push_back(AddPart(root, "Object", cues));
    for (int i = 0; i < endPointCount; ++i) effect.endPoints.push_back(root.Child("EndPoint"));
    return effect;
}

Places AimedPlaces(const SkillEffectController& effect) {
    Places places;
    for (int i = 0; i < endPointCount; ++i) {
        // Points without an aim are skipped, so an index in the result is not that of the end
        // point: if 0 and 3 are aimed, they become 0 and 1.
        if (effect.IsAimed(i)) places.push_back(effect.endPoints[i]->WorldPosition());
    }
    return places;
}

void OnAimed(Node root, std::function<void(const Places&)> script) {
    root.Add<Animator>().State("Play").OnEnter(
        [root, script = std::move(script)] { script(AimedPlaces(root.Get<SkillEffectController>())); });
}

Template::Builder Effect(Parts parts, std::function<void(const Places&)> script) {
    // The builder keeps its own copies and hands out further ones, so it can run more than once.
    return [parts = std::move(parts), script = std::move(script)](Node root) {
        AddParts(root, parts);
        OnAimed(root, script);
    };
}

const SkillData& TuningOf(std::string_view className) {
    return *MasterManager::Instance()->GetUnitMaster(className)->skillData;
}

Vec2 CentreOf(const Places& places) {
    // The floor of 1 makes an empty list give the origin instead of a division by zero.
    return std::accumulate(places.begin(), places.end(), Vec2{}) / std::max(float(places.size()), 1.0f);
}

Places LeftToRight(Places places) {
    // Stable, so places in one column keep the order in which they were aimed.
    std::ranges::stable_sort(places, {}, [](Vec2 place) { return place.x; });
    return places;
}

}  // namespace hx::fx
