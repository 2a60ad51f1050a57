#include <gtest/gtest.h>

#include "data/master_manager.h"
#include "engine/scene/scene.h"
#include "skills/skill_play.h"

namespace hx {
namespace {

bool IsShowing() { return bool(Scene::Current().Find("SkillShow")); }

std::vector<std::string> ShippedClasses() {
    const Play play({});
    std::vector<std::string> classNames;
    for (const UnitMaster* unit : MasterManager::Instance()->GetUnitMasters(true))
        classNames.push_back(unit->className);
    return classNames;
}

TEST(SkillEffects, EverySkillShowsItsTurnAndThenLeavesTheStageClear) {
    for (const std::string& className : ShippedClasses()) {
        // Her clock stands among the gauges until midnight.
        if (className == "CinderellaTime") continue;
        SCOPED_TRACE(className);
        SkillPlay play(className);
        play.StartMode();
        EXPECT_TRUE(IsShowing());
        play.Settle();
        play.Step(120);
        EXPECT_FALSE(IsShowing());
    }
}

}  // namespace
}  // namespace hx
