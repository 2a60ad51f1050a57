/*
 * Maps the class names found in game data to the C++ types that implement them. Each entry pairs a
 * name with two functions, one that adds the component to an object and one that makes its empty
 * data. SkillFields uses the second to read data of the right type, and AddSkill uses the first
 * and then passes that data to Init. Both look the name up through Find, so a class without an
 * entry can be neither read nor added.
 */
#include "skills/skill_classes.h"

#include <algorithm>
#include <array>

#include "engine/json/archive.h"
#include "skills/items/boosters.h"
#include "skills/units/charged_copies.h"
#include "skills/units/cinderella.h"
#include "skills/units/cinderella_time.h"
#include "skills/units/count_strikes.h"
#include "skills/units/doracula.h"
#include "skills/units/dwarf_strikes.h"
#include "skills/units/line_strikes.h"
#include "skills/units/matchgirl.h"
#include "skills/units/pattern_strikes.h"
#include "skills/units/planted_marks.h"
#include "skills/units/priority_strikes.h"
#include "skills/units/rearrangements.h"
#include "skills/units/rule_modes.h"

namespace hx {
namespace {

// The lambdas capture nothing, so they convert to plain function pointers and the table can be
// constexpr. T needs an OwnData type, which SkillWith supplies, and it must be default
// constructible.
template <class T>
constexpr SkillClass Class(std::string_view name) {
    return {name, [](Object& object) -> Skill& { return object.Add<T>(); },
            []() -> SkillDataPtr { return std::make_shared<typename T::OwnData>(); }};
}

// These strings are what "className" holds in the data, so changing one cuts off the data that
// uses it. The order is free, because Find compares one entry after another.
constexpr std::array classes{
    Class<Akazukin>("Akazukin"),
    Class<Alice>("Alice"),
    Class<BatBomb>("BatBomb"),
    Class<BatUnit>("BatUnit"),
    Class<Bluebird>("Bluebird"),
    Class<Cinderella>("Cinderella"),
    Class<CinderellaTime>("CinderellaTime"),
    Class<Doracula>("Doracula"),
    Class<Goku>("Goku"),
    Class<GokuNyoibou>("GokuNyoibou"),
    Class<Hameln>("Hameln"),
    Class<Harisenbon>("Harisenbon"),
    Class<HeartSkill>("HeartSkill"),
    Class<Issun>("Issun"),
    Class<ItemHammer>("ItemHammer"),
    Class<ItemShuffle>("ItemShuffle"),
    Class<ItemWand>("ItemWand"),
    Class<Jack>("Jack"),
    Class<Jinn>("Jinn"),
    Class<Kaguya>("Kaguya"),
    Class<King>("King"),
    Class<Kintaro>("Kintaro"),
    Class<Matchgirl>("Matchgirl"),
    Class<Mermaid>("Mermaid"),
    Class<Momotaro>("Momotaro"),
    Class<Neko>("Neko"),
    Class<Peter>("Peter"),
    Class<Pino>("Pino"),
    Class<PinoNose>("PinoNose"),
    Class<Rapunzel>("Rapunzel"),
    Class<Shirayuki>("Shirayuki"),
    Class<ShirayukiDivision>("ShirayukiDivision"),
    Class<Snowqween>("Snowqween"),
    Class<SnowqweenBreak>("SnowqweenBreak"),
    Class<Urashima>("Urashima"),
};

}  // namespace

std::span<const SkillClass> SkillClass::All() { return classes; }

const SkillClass* SkillClass::Find(std::string_view name) {
    // The result points into the static table, so callers may keep it.
    const auto* found = std::ranges::find(classes, name, &SkillClass::name);
    return found == classes.end() ? nullptr : found;
}

Skill& AddSkill(Object& object, std::string_view className, SkillDataPtr data) {
    const SkillClass* skillClass = SkillClass::Find(className);
    if (!skillClass) throw std::invalid_argument(Format("there is no skill class \"{0}\"", className));
    Skill& skill = skillClass->addTo(object);
    skill.Init(std::string(className), std::move(data));
    return skill;
}

void SkillFields(Archive& a, std::string_view owner, std::string& className, SkillDataPtr& skillData) {
    a("className", className);
    // The name has to be read first, because it decides which data type to create. When writing,
    // the existing data is used as it is.
    if (a.IsReading()) {
        const SkillClass* skillClass = SkillClass::Find(className);
        if (!skillClass && !className.empty()) {
            a.Fault(Format("{0} has the unknown skill class \"{1}\"", owner, className));
        }
        // A new object each time, so no values from an earlier class carry over.
        skillData = skillClass ? skillClass->makeData() : nullptr;
    }
    // With no data, only "className" goes through the archive.
    if (!skillData) return;

    try {
        a.Required("skillData", *skillData);
    } catch (const JsonError& error) {
        // Adds the owner and class to the message, since the inner error comes from the data's
        // fields, which know neither.
        throw JsonError(Format("{0} (the data of {1} must suit the skill class {2})", error.what(), owner, className));
    }
}

}  // namespace hx
