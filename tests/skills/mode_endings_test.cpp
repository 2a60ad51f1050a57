/*
 * Plays modes to their end and checks that they take their marks and effects with them. The
 * parameterised tests put four skills through three endings, turns running out, another colour's
 * mode and a won stage, and all three finish in ExpectNothingLeft. The single tests lay out a
 * board for one detail; two of them go straight to the closing effect through RunEndEffect instead
 * of playing the turns.
 */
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

void RunEndEffect() {
    const Ref<Skill> skill = SkillPlay::LeaderSkill();
    Qento::EzTask(skill->MakeEndEffect(), skill).updateState();
}

void SummonLargeUnit(SkillPlay& play, Block::Color color) { play.TapCell(play.PaintFreeRow(9, color)); }

// The skills that leave something behind from turn to turn.
class ModeEnding : public testing::TestWithParam<const char*> {
protected:
    // Call it once the ending has happened: the mark count must be zero at once, while effects get
    // two more steps to leave the scene.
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
    // Summoning the same colour a second time extends the mode to twice its turns. With a turn
    // count of 3, the loop plays on until GetSteps() gives 6.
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
    // The mode starts from a move on the red top row, so a goal of three red blocks is won by that
    // same move.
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
    // Each turn overwrites last, so after the loop it holds the changes of the turn that brought
    // the countdown to zero.
    Changes last = play.StartMode();
    while (play.stage().GetModeSkillFinishCountdown() > 0) last = play.NextTurn();
    EXPECT_EQ(last.size(), 4);
    for (const SpotChange& change : last) EXPECT_TRUE(change.after.unit && !change.after.isDying);
}

// The glass is the first mech of its cell. A bomb that went off again would clear its line.
TEST(Skill, ABombOnGlassGoesOffOnlyOnce) {
    SkillPlay play("BatBomb", {"....[_S.!]"});
    const auto shapesCast = [&] { return play.stage().CastedShapeEffects.size(); };
    RunEndEffect();
    EXPECT_EQ(shapesCast(), 1);
    play.BlockAt({4, 0}).Damage(1);
    EXPECT_EQ(shapesCast(), 1);
}

TEST(Skill, AMarkWhoseBlockDiesOfTheHitGetsNoUnit) {
    SkillPlay play("BatUnit", {"[__.&][__.!]"});
    RunEndEffect();
    EXPECT_TRUE(play.BlockAt({1, 0}).IsKilled());
    EXPECT_THAT(play.UnitCells(), testing::ElementsAre(Play::Cell{0, 0}));
}

TEST(Skill, ALastTurnWithNothingToPlantStillCashesTheMarksIn) {
    std::vector<std::string> rows(Block::fieldH, "=========");
    rows[0] = "[^_6_][^_6_][^_6_][^_6_][^_6_][^_6_][^_6_][^_6_][^_6_]";
    // Rows are given from the top, so with nine of them index 1 is y = 7, the row tapped below.
    rows[1] = "rrrrrrrrr";
    rows[8] = "[__b&]========";
    // Uses Play itself because SkillPlay would put its own red row on top. A turn count of 1 makes
    // the starting turn the last one as well.
    Play play({.rows = rows, .goals = {{"Block_Red", 99}}, .hasModeSkills = true}, [](Play& p) {
        p.Equip({"BatUnit"});
        MasterManager::Instance()->GetUnitMaster(std::string_view("BatUnit"))->skillData->スキルターン数 = 1;
    });
    play.TapCell({4, 7});
    EXPECT_EQ(MarkCount(play), 0);
    EXPECT_EQ(play.UnitCells().size(), 2);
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
    // The address is read anew for each hammer, so the hits follow the unit should it move.
    for (int heart = 0; heart < 3; ++heart)
        play.UseBooster("ItemHammer", play.stage().activatedModeSkill->targetUnit->addr());
    play.Step(30);
    EXPECT_FALSE(play.stage().IsActivatedModeSkill());
    EXPECT_EQ(EffectCount(), 0);
}

}  // namespace
}  // namespace hx
