#include "content/skills/skill_effects.h"

#include "content/anim.h"
#include "content/fx.h"
#include "engine/scene/template.h"
#include "framework/one_shot_animator.h"
#include "skills/effect_with_arg.h"
#include "skills/skill_effect_controller.h"

namespace hx {
namespace {

constexpr int endPointCount = 8;

// Raises the two events, and ends.
AnimState& Timeline(Animator& animator, float sound, float hit, float end) {
    return anim::EndOneShot(animator.State("Play", end)
                                .Call(sound, &OneShotAnimator::EventTrigger, "TrgSE")
                                .Call(hit, &OneShotAnimator::EventTrigger, "TrgBom"));
}

// Sparks on every end point that the skill has aimed.
void BuildSparks(Node root) {
    auto& effect = root.Add<SkillEffectController>();
    for (int i = 0; i < endPointCount; ++i) effect.endPoints.push_back(root.Child("EndPoint"));
    for (int i = 0; i < 2; ++i) {
        const Node part = root.Child("Effect");
        effect.skillEffects.push_back(part);
        Timeline(anim::OneShot(part), 0.05f, 0.3f, 0.5f);
    }
    effect.screenEffect = root.Child("Screen");
    Timeline(anim::OneShot(*effect.screenEffect), 0.15f, 0.3f, 0.7f).Call(0.25f, [&effect] {
        for (int i = 0; i < endPointCount; ++i) {
            if (effect.IsAimed(i)) fx::Burst(effect.endPoints[i]->WorldPosition(), fx::Sparks(10));
        }
    });
}

void BuildClock(Node root) {
    const Node clock = fx::Sprite(root, "Clock", "prop_clock").At({2.8f, 3.9f}).Scale(0.5f);
    root.Add<SkillEffectController>().skillEffects.push_back(clock);
    Animator& animator = anim::OneShot(clock);
    animator.State("Waiting").On("TrgAttack", "Play");
    Timeline(animator, 0.1f, 0.1f, 0.6f);
}

Template::Builder Flier(const char* picture) {
    return [picture](Node root) {
        root.Add<SkillObject>();
        fx::Sprite(root, "Picture", picture);
    };
}

}  // namespace

void AddSkillTemplates(Templates& templates) {
    for (const std::string name :
         {"Shirayuki", "ShirayukiDivision", "Neko", "Akazukin", "Harisenbon", "Kintaro", "King", "Jack", "Matchgirl",
          "PinoNose", "Peter", "BatUnit", "ItemHammer", "ItemWand", "ItemShuffle"}) {
        templates.Add("Skill_" + name, BuildSparks);
    }
    templates.Add("Skill_CinderellaTime", BuildClock);
    templates.Add("Skill_Doracula", Flier("prop_bat_a"));
    templates.Add("Skill_BatBomb", Flier("prop_bat_a"));
    templates.Add("Skill_GokuNyoibou", Flier("prop_staff_cap"));
    templates.Add("Skill_HeartDwarf", Flier("prop_dwarf0_a"));
}

}  // namespace hx
