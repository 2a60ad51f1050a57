#include "engine/anim/animator.h"
#include "engine/anim/tween_player.h"
#include "support/engine_test.h"

namespace hx {
namespace {

struct AnimTest : EngineTest {
    std::function<void()> Note(const char* text) {
        return [this, text] { diary += text; };
    }

    Node node = Make([](Node) {});
    std::string diary;
};

TEST_F(AnimTest, APathIsWalkedAtAnEvenPaceAndPausingHoldsIt) {
    const Tween tween = TweenPath(*node, {{3, 0}, {3, 1}}, 0.4f).OnComplete(Note("done "));
    Step(2, 0.1f);
    EXPECT_NEAR(node->position.x, 2, 0.001f);
    tween.Pause();
    Step(9, 0.1f);
    EXPECT_NEAR(node->position.x, 2, 0.001f);
    tween.Play();
    Step(3, 0.1f);
    EXPECT_EQ(node->position, Vec2(3, 1));
    EXPECT_EQ(diary, "done ");
}

TEST_F(AnimTest, KillingWithCompletionJumpsToTheEndOnceEvenWhenTheActionKillsAgain) {
    Tween tween = TweenTo(*node, node->rotation, 90, 1).OnKill(Note("killed "));
    tween.OnComplete([&] {
        diary += "done ";
        std::exchange(tween, {}).Kill(true);
    });
    tween.Kill(true);
    Step();
    EXPECT_EQ(node->rotation, 90);
    EXPECT_EQ(diary, "done killed ");
}

TEST_F(AnimTest, ASequenceRunsItsPartsInTurnAndEndsWithItsOwner) {
    Sequence(*node)
        .Append(TweenTo(*node, node->position.x, 1, 0.2f))
        .Join(TweenTo(*node, node->position.y, 1, 0.2f))
        .Call(Note("half "))
        .Append(TweenTo(*node, node->position.x, 3, 0.2f))
        .Call(Note("end "));
    Step(3, 0.1f);
    EXPECT_LT(glm::distance(node->position, Vec2(2, 1)), 0.001f);
    node->DestroyNow();
    Step(3, 0.1f);
    EXPECT_EQ(diary, "half ");
}

TEST_F(AnimTest, ATweenWhoseLastStepDestroysItsOwnerEndsSilently) {
    TweenValue(*node, 0, 1, 0, [&](float) { node->DestroyNow(); }).OnComplete(Note("done ")).OnKill(Note("killed "));
    Step();
    EXPECT_EQ(diary, "");
}

TEST_F(AnimTest, AStateThatPlaysAnotherOnEnteringDoesNoMore) {
    auto& animator = node.Add<Animator>();
    animator.State("Choosing").OnEnter([&] { animator.Play("Chosen"); }).Set(node, Prop::Alpha, 0).Call(0, Note("a"));
    animator.State("Chosen").Set(node, Prop::Alpha, 0.5f);
    Step();
    EXPECT_EQ(node->alpha, 0.5f);
    EXPECT_EQ(diary, "");
}

TEST_F(AnimTest, TypingNeverCutsACharacterInTwo) {
    TweenText(*node, "魔a猫", 0.29f, [&](std::string_view text) { diary += std::string(text) + "|"; });
    Step(3, 0.1f);
    EXPECT_EQ(diary, "魔|魔a|魔a猫|");
}

TEST_F(AnimTest, ATriggerWaitsForAStateThatCanUseItAndNoEventIsLostInALongFrame) {
    auto& animator = node.Add<Animator>();
    animator.State("In", 0.05f)
        .FromTo(node, Prop::Alpha, 0, 0.5f)
        .Call(0.01f, Note("a"))
        .Call(0.02f, Note("b"))
        .Then("Wait");
    animator.State("Wait", 0.04f).Loop().Tag("Idle").Call(0.03f, Note("w")).On("TrgOut", "Out", IfBool("May"));
    animator.State("Out").OnEnter(Note("o"));

    animator.SetTrigger("TrgOut");
    Step(2, 0.1f);
    EXPECT_EQ(node->alpha, 0.5f);
    EXPECT_TRUE(animator.IsStateTagged("Idle"));
    animator.SetBool("May", true);
    Step();
    EXPECT_EQ(diary, "abwwo");

    node->SetActive(false);
    node->SetActive(true);
    EXPECT_EQ(node->alpha, 0);
    Step(3, 0.1f);
    EXPECT_EQ(animator.StateName(), "Wait") << "the trigger was used up";
}

}  // namespace
}  // namespace hx
