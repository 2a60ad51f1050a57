#include "data/master_manager.h"
#include "engine/scene/scene.h"
#include "skills/skill_effect_controller.h"
#include "skills/skill_play.h"

namespace hx {
namespace {

using enum Block::Color;

size_t MarkCount(const Play& play) {
    return std::ranges::count_if(play.stage().BLOCKS,
                                 [](const auto& block) { return block->IsAttachMechOnlySkillActivation(); });
}

size_t EffectCount() { return Scene::Current().FindAll<SkillEffectController>().size(); }

void SummonLargeUnit(SkillPlay& play, Block::Color color) { play.TapCell(play.PaintFreeRow(9, color)); }

// The skills that leave something behind from turn to turn.
class ModeEnding : public testing::TestWithParam<const char*> {
protected:
    static void ExpectNothingLeft(SkillPlay& play) {
        EXPECT_NE(play.stage().activatedModeSkill, SkillPlay::LeaderSkill());
        EXPECT_EQ(MarkCount(play), 0);
        play.Step(2);
        EXPECT_EQ(EffectCount(), 0);
    }
};

TEST_P(ModeEnding, AnExtendedModeEndsOnlyAfterAllItsTurns) {
    SkillPlay play(GetParam());
    play.StartMode();
    play.Settle();
    SummonLargeUnit(play, Red);
    const int turns = 2 * SkillPlay::LeaderSkill()->スキルターン数();
    while (play.status().GetSteps() < turns) {
        EXPECT_GT(MarkCount(play) + EffectCount(), 0);
        play.NextTurn();
        play.Settle();
    }
    ExpectNothingLeft(play);
}

TEST_P(ModeEnding, AnotherColorCutsItShort) {
    SkillPlay play(GetParam(), {}, [](Play& p) { p.Equip({GetParam(), "King"}); });
    play.StartMode();
    play.Settle();
    SummonLargeUnit(play, Green);
    EXPECT_EQ(play.stage().activatedModeSkill, SkillPlay::LeaderSkill(Green));
    ExpectNothingLeft(play);
}

TEST_P(ModeEnding, TheBonusPhaseCutsItShort) {
    SkillPlay play(GetParam(), {}, {}, {{"Block_Red", 3}});
    play.StartMode();
    play.Settle();
    EXPECT_TRUE(play.IsWon());
    ExpectNothingLeft(play);
}

INSTANTIATE_TEST_SUITE_P(Skill, ModeEnding, testing::Values("Peter", "BatBomb", "BatUnit", "CinderellaTime"),
                         [](const auto& info) { return std::string(info.param); });

TEST(Skill, TheBatsBecomeUnitsOnTheLastTurn) {
    SkillPlay play("BatUnit");
    Changes last = play.StartMode();
    while (play.stage().GetModeSkillFinishCountdown() > 0) last = play.NextTurn();
    EXPECT_EQ(last.size(), 4);
    for (const SpotChange& change : last) EXPECT_TRUE(change.after.unit && !change.after.isDying);
}

TEST(Skill, TheClockHoldsTheWolvesBack) {
    SkillPlay play("CinderellaTime", {"....w"});
    play.StartMode();
    while (play.stage().GetModeSkillFinishCountdown() > 0) play.NextTurn();
    play.Settle();
    EXPECT_EQ(play.stage().CountMechGroup(MechGroup("Wolf")), 1);
    EXPECT_EQ(play.log.Count("EnterModeSkill"), 1);
}

TEST(Skill, TheClockLeavesWithAUnitThatCarriesTheModeItself) {
    SkillPlay play("CinderellaTime", {}, [](Play& p) {
        MasterManager::Instance()->GetUnitMaster(std::string_view("CinderellaTime"))->skillData->ユニット別 = true;
        p.StockBoosters(3);
    });
    play.TapCell({0, 8});
    EXPECT_EQ(EffectCount(), 1);
    for (int heart = 0; heart < 3; ++heart)
        play.UseBooster("ItemHammer", play.stage().activatedModeSkill->targetUnit->addr());
    play.Step(30);
    EXPECT_FALSE(play.stage().IsActivatedModeSkill());
    EXPECT_EQ(EffectCount(), 0);
}

}  // namespace
}  // namespace hx
