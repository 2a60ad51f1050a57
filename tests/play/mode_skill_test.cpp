/*
 * Starts mode skills with groups of nine and follows them through their turns. The equipped
 * characters decide which skill a colour starts, and the stage holds the active skill and its
 * countdown. Large groups start, lengthen or replace a mode, while the smallest playable group
 * passes a turn without doing so. The tests depend on the order of their moves, as each move uses
 * up a turn.
 */
#include "flow/screens/mode_skill_canvas.h"
#include "play/play.h"
#include "skills/skill.h"

namespace hx {
namespace {

// Groups for large units, two red and one green. Taken from the top down, none disturbs the next.
const Play::Level threeLargeGroups{.rows = {"rrrrrrrrr", "", "rrrrrrrrr", "", "ggggggggg"}, .hasModeSkills = true};

// Both only change the rules, and leave the board alone.
void EquipAliceAndUrashima(Play& play) { play.Equip({"Alice", "Urashima"}); }

bool HasOverlay() { return bool(Scene::Current().FindFirst<ModeSkillCanvas>()); }

// The smallest group, which summons no unit that could start another mode.
void MakeSmallMove(Play& play) {
    // The board must offer at least one playable group, since the result is dereferenced
    // unchecked. Among groups of equal size the first is taken.
    const auto groups = play.stage().GetPlayableClusters();
    play.TapCell((*std::ranges::min_element(groups, {}, &BlockCluster::count))->members.front()->addr());
}

TEST(ModeSkill, ItLastsItsTurnsWithTheMoveThatStartsIt) {
    Play play(threeLargeGroups, EquipAliceAndUrashima);
    play.TapCell({0, 4});
    ASSERT_TRUE(play.stage().IsActivatedModeSkill());
    const Skill& alice = *play.stage().activatedModeSkill;
    EXPECT_EQ(alice.className, "Alice");
    EXPECT_EQ(play.status().numScore, int(9 * 40 * alice.スコアボーナス倍率()));

    // Counting from 1 leaves out the starting move, which has used a turn already. A skill of
    // three turns would thus get two small moves here.
    for (int turn = 1; turn < alice.スキルターン数(); ++turn) {
        EXPECT_TRUE(play.stage().IsActivatedModeSkill() && HasOverlay()) << turn;
        MakeSmallMove(play);
    }
    // The extra frames give the overlay time to go.
    play.Step(30);
    EXPECT_FALSE(play.stage().IsActivatedModeSkill());
    EXPECT_FALSE(HasOverlay());
}

TEST(ModeSkill, ItsOwnColourLengthensItAndAnotherReplacesIt) {
    Play play(threeLargeGroups, EquipAliceAndUrashima);
    play.TapCell({0, 4});
    const int turns = play.stage().activatedModeSkill->スキルターン数();
    play.TapCell({4, 2});
    // The second red group adds a full term, and the two moves made so far have each used a turn:
    // with three turns, 3 + 3 - 2 = 4.
    EXPECT_EQ(play.stage().GetModeSkillFinishCountdown(), 2 * turns - 2);

    play.TapCell({8, 0});
    const Skill& urashima = *play.stage().activatedModeSkill;
    EXPECT_EQ(urashima.className, "Urashima");
    // A skill of another colour starts its own countdown, and nothing of the old one is carried
    // over.
    EXPECT_EQ(play.stage().GetModeSkillFinishCountdown(), urashima.スキルターン数() - 1);
    // Lengthening a mode counts as a use too, so three moves make three uses.
    EXPECT_EQ(play.stage().同一プレイ内スキル使用回数, 3);
}

TEST(ModeSkill, TheRulesSayWhichUnitsStartOneAndTheirGroupsAreMarked) {
    struct Case {
        const char* rule;
        const char* value;
        int marks;
        bool greenStarts;
    };
    // Each marked block counts once: 27 is all three groups of nine, 18 the two red ones. Green is
    // the group tapped, because it is the one that isAllSkills switches on or off.
    for (const Case& c : {Case{"isAllSkills", "true", 27, true},
                          {"isAllSkills", "false", 18, false},
                          {"isMegamiUnitSkill", "false", 0, false}}) {
        Play play(threeLargeGroups, [&](Play& p) {
            EquipAliceAndUrashima(p);
            p.Set(c.rule, c.value);
        });
        const auto isMark = [](const Object* child) { return child->name == "SkillStandBy" && child->IsActive(); };
        EXPECT_EQ(std::ranges::count_if(play.stage().object().children(), isMark), c.marks) << c.rule << c.value;
        play.TapCell({0, 0});
        EXPECT_EQ(play.stage().IsActivatedModeSkill(), c.greenStarts) << c.rule << c.value;
    }
}

TEST(ModeSkill, UnitsThatItKeptFromMatchingGoOffInItsLastMove) {
    Play play({.rows = {"rrrrrrrrr", "G", "G"}, .goals = {{"Shape_Straight3", 9}}, .hasModeSkills = true},
              [](Play& p) { p.Equip({"Urashima"}); });
    // The unit summoned here stands on the two in column 0 and completes a line of three, which
    // the mode holds back.
    play.TapCell({0, 2});
    while (play.stage().IsActivatedModeSkill()) {
        EXPECT_EQ(play.log.Count("cast shape effect"), 0);
        MakeSmallMove(play);
    }
    // The loop ends with the move that ended the mode, so the effect must have come in that move.
    EXPECT_GT(play.log.Count("cast shape effect"), 0);
}

TEST(ModeSkill, ItCanSpareMovesAndKeepItsColourOutOfTheRefill) {
    Play play(threeLargeGroups, [](Play& p) { p.Equip({"Mermaid"}); });
    play.TapCell({0, 4});
    play.TapCell({4, 2});
    // Both red moves were made under the skill, and neither has been charged.
    EXPECT_EQ(play.status().GetMoves(), 20);
    for (const auto& block : play.stage().BLOCKS) {
        // A red block that carries a unit is allowed, since it was summoned by a move and did not
        // come with the refill.
        EXPECT_TRUE(block->color != Block::Color::Red || block->IsAttachUnit()) << block->addr().ToString();
    }
}

}  // namespace
}  // namespace hx
