#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "content/skills/show.h"
#include "engine/scene/template.h"
#include "skills/skill_data.h"

namespace hx {

class SkillEffectController;

// What the templates of the skills share. A template's parts only keep time for the skill; all that is seen is a Show,
// which starts with them.
namespace fx {

using Places = std::vector<Vec2>;

// When a part raises "TrgSE" and "TrgBom", and when it ends. Its time runs from its trigger, if it has one.
struct Cues {
    const char* trigger = nullptr;
    std::optional<float> sound{};
    std::optional<float> hit{};
    float end = 0;
};

struct Parts {
    std::optional<Cues> screen{};
    std::vector<Cues> objects{};
};

// A screen effect that lasts until it is sent away.
constexpr Cues untilOut{.trigger = "TrgOut"};
// A skill learns of the end of a part about so much later.
constexpr float endLag = 0.04f;

SkillEffectController& AddParts(Node root, const Parts& parts);
// The end points that the skill has aimed, in their order.
Places AimedPlaces(const SkillEffectController& effect);
// Runs the script as soon as the skill has set the new effect up.
void OnAimed(Node root, std::function<void(const Places& aimed)> script);
Template::Builder Effect(Parts parts, std::function<void(const Places& aimed)> script);

// The shipped tuning of a skill class, for a show that must keep its pace.
const SkillData& TuningOf(std::string_view className);
template <class Data>
const Data& TuningOf(std::string_view className) {
    return dynamic_cast<const Data&>(TuningOf(className));
}

// The side of the board that a place is on: -1 or 1.
constexpr float SideOf(Vec2 place) { return place.x < 0 ? -1 : 1; }
Vec2 CentreOf(const Places& places);
Places LeftToRight(Places places);

}  // namespace fx

// One function a file.
void AddBatEffects(Templates& templates);
void AddBoosterEffects(Templates& templates);
void AddClockEffect(Templates& templates);
void AddDwarfEffects(Templates& templates);
void AddFolkTaleEffects(Templates& templates);
void AddLineEffects(Templates& templates);
void AddSeaEffects(Templates& templates);
void AddWinterEffects(Templates& templates);
void AddWonderEffects(Templates& templates);
void AddWoodlandEffects(Templates& templates);

}  // namespace hx
