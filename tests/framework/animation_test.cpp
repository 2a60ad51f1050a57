/*
 * Checks the animation helpers on a running engine: a one-shot animator that stores its events and
 * removes its object, a flip book, turning towards a target, a relay to another animator, and the
 * effects chosen for falls. The OneShot tests share a small state machine, which the fixture
 * builds anew for each test and triggers send from state to state. Time moves only by stepping, so
 * each expectation depends on the seconds stepped before it.
 */
#include "engine/anim/animator.h"
#include "engine/draw/sprite_renderer.h"
#include "framework/common_effects.h"
#include "framework/event_remote_animator.h"
#include "framework/ez_anime_ctrl.h"
#include "framework/one_shot_animator.h"
#include "framework/transform_extensions.h"
#include "support/engine_test.h"

namespace hx {
namespace {

class OneShot : public EngineTest {
protected:
    // Hits twice while it opens, waits, and can be sent round again or to its end.
    Ref<OneShotAnimator> anime = Make([](Node root) {
        root.Add<OneShotAnimator>();
        auto& animator = root.Add<Animator>();
        animator.State("Opening", 0.2f)
            .Call(0.05f, &OneShotAnimator::EventTrigger, "TrgBom")
            .Call(0.1f, &OneShotAnimator::EventTrigger, "TrgBom")
            .Then("Waiting");
        // Reached without a trigger when Opening ends after 0.2 seconds. The tag marks this state
        // as the loop that isWaitLoop asks about.
        animator.State("Waiting").Tag(OneShotAnimator::waitLoopTag).On("TrgIn", "Opening").On("TrgOut", "Closing");
        animator.State("Closing", 0.2f).Call(0.2f, &OneShotAnimator::EventTrigger_Destroy);
    });
};

TEST_F(OneShot, AnEventWaitsToBeCheckedAndAbsorbsItsRepeat) {
    StepSeconds(0.3f);
    EXPECT_FALSE(anime->CheckEventTrigger("TrgSE"));
    // Both hits, at 0.05 and 0.1 seconds, have passed unchecked but left a single event, which the
    // first check takes away.
    EXPECT_TRUE(anime->CheckEventTrigger("TrgBom"));
    EXPECT_FALSE(anime->CheckEventTrigger("TrgBom"));

    anime->AnimeRestart("TrgIn");
    // Checked every frame, the first hit is taken before the second arrives, so this time both are
    // seen.
    for (int hit = 0; hit < 2; ++hit) EXPECT_TRUE(StepUntil([&] { return anime->CheckEventTrigger("TrgBom"); }, 0.2f));
}

TEST_F(OneShot, AfterARestartItWaitsOnlyOnceItHasLeftTheLoopAndComeBack) {
    ASSERT_TRUE(StepUntil([&] { return anime->isWaitLoop(); }));
    // No transition listens to this trigger, so the animator never leaves Waiting and the
    // restarted one-shot must not report it. The restart also drops the TrgBom left over from the
    // opening.
    anime->AnimeRestart("TrgNothing");
    StepSeconds(0.5f);
    EXPECT_FALSE(anime->isWaitLoop());
    EXPECT_FALSE(anime->CheckEventTrigger("TrgBom"));

    anime->SetTrigger(AnimeTrigger::TrgIn);
    // Opening takes 0.2 seconds, so after 0.3 the animator has left the loop and come back.
    StepSeconds(0.3f);
    EXPECT_TRUE(anime->isWaitLoop());
}

TEST_F(OneShot, TheEndEventRunsTheActionOnceAndRemovesTheObjectSoonAfter) {
    int runs = 0;
    anime->SetDestroyAction([&] { ++runs; });
    anime->SetTrigger(AnimeTrigger::TrgOut);
    ASSERT_TRUE(StepUntil([&] { return runs > 0; }));
    // The action runs first and the object follows later: still there 0.05 seconds after the
    // action, gone by 0.15. Its removal must not run the action a second time.
    StepSeconds(0.05f);
    EXPECT_TRUE(anime);
    StepSeconds(0.1f);
    EXPECT_FALSE(anime);
    EXPECT_EQ(runs, 1);
}

TEST_F(OneShot, TheActionAlsoRunsWhenTheOwnerDestroysIt) {
    int runs = 0;
    anime->SetDestroyAction([&] { ++runs; });
    anime->object().DestroyNow();
    EXPECT_EQ(runs, 1);
}

using Animation = EngineTest;

TEST_F(Animation, ASlowFrameSkipsPicturesOfAFlipBook) {
    const std::vector<Picture> pictures{"tile_red", "tile_green", "tile_blue", "tile_yellow"};
    const Node book = Make([&](Node root) {
        root.Add<SpriteRenderer>();
        root.Add<EzAnimeCtrl>().anime = {"book", pictures, 0.02f};
    });
    for (const int index : {3, 2}) {
        // At 0.02 seconds a picture, 0.064 seconds cover 3.2 pictures, which gives index 3. After
        // the second step it is 0.128 seconds or 6.4 pictures, and 6 wraps round the four pictures
        // to index 2.
        Step(1, 0.064f);
        EXPECT_EQ(book.Get<SpriteRenderer>().sprite, pictures[index]);
    }
}

TEST_F(Animation, AnObjectTurnsItsFrontToItsTarget) {
    const Node target = Make([](Node root) { root.At({0, 2}); });
    const Node watcher = Make([&](Node root) { root.Add<LookAt2D>().targetObject = target; });
    Step();
    // The target lies straight above the watcher, a quarter turn from the x axis. The helper below
    // returns the same angle with the opposite sign.
    EXPECT_NEAR(watcher->rotation, 90, 1e-3f);
    EXPECT_NEAR(TransformExtensions::GetForwardDiffPoint({0, 1}), -90, 1e-3f);
}

TEST_F(Animation, ARelayFindsItsAnimatorByNameAndSetsTheBoolFirst) {
    const auto buildDoor = [](Node root) {
        auto& animator = root.Add<Animator>();
        // Needs the trigger and the bool together. Nothing but the relay sets isUnlocked, so the
        // door opens only if the relay sets it as well as the trigger.
        animator.State("Shut").On("TrgIn", "Open", IfBool("isUnlocked"));
        animator.State("Open");
    };
    const Ref<Animator> door = Make(buildDoor, "Door");
    const Ref<EventRemoteAnimator> remote = Make([&](Node root) {
        root.Add<EventRemoteAnimator>().relay2 = {.target = door, .boolName = "isUnlocked", .boolValue = true};
    });
    Step();
    remote->SetTrigger1("TrgIn");
    remote->SetTrigger2("TrgIn");
    Step();
    EXPECT_EQ(door->StateName(), "Open");
}

TEST(CommonEffects, FallsTakeTheirSetByDistanceAndSpeedUpInLongQueues) {
    CommonEffects effects;
    effects.gravityAnimationSetFirst.resize(2);
    effects.gravityAnimationSetFirst[0].distanceFrom = 1;
    effects.gravityAnimationSetFirst[0].distanceTo = 2;
    // The upper bound belongs to the set, so 2 still gets the first one. A distance of 9 lies
    // outside it and gets the second.
    EXPECT_EQ(&effects.GetGravityAnimationSetFirst(2), &effects.gravityAnimationSetFirst.front());
    EXPECT_EQ(&effects.GetGravityAnimationSetFirst(9), &effects.gravityAnimationSetFirst[1]);
    // A smaller rate means a shorter fall: 1 at an interval of 10, a half at 25, a third at 40 and
    // no less at 41.
    for (const auto [interval, rate] : {std::pair{10, 1.0f}, {25, 0.5f}, {40, 1 / 3.0f}, {41, 1 / 3.0f}}) {
        EXPECT_FLOAT_EQ(effects.GetDurationRate(interval), rate) << interval;
    }
}

}  // namespace
}  // namespace hx
