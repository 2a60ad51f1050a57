/*
 * Checks the life of objects and components, and the routines, signals, anchors and colliders that
 * hang on them. Most tests build a small tree with Make, advance frames with Step and compare what
 * the components wrote into one shared diary, where the order of the words is the order of the
 * calls. Others change the tree from inside a life step, which the scene has to survive without
 * skipping a child or leaving a half-destroyed object behind.
 */
#include "engine/scene/camera.h"
#include "engine/scene/collider.h"
#include "support/engine_test.h"

namespace hx {
namespace {

// Writes each of its life steps into a diary.
struct Diarist : Component {
    Diarist(std::string& diary, std::string name, int order = 0) : diary(diary), name(std::move(name)), order(order) {}

    void Note(const char* step) { diary += name + step + " "; }
    // Tells whether the tree was complete when the component was created: "whole" means that the
    // child Late could already be found below its object.
    void OnCreate() override { Note(object().Find("Late") ? ":whole" : ":create"); }
    void OnEnable() override { Note(":on"); }
    void OnDisable() override { Note(":off"); }
    void OnStart() override { Note(":start"); }
    void OnFrame() override { Note(""); }
    void OnDestroy() override { Note(":end"); }
    int StepOrder() const override { return order; }

    std::string& diary;
    std::string name;
    int order;
};

struct Failing : Component {
    // The handle is empty, so using it throws on each frame.
    void OnFrame() override { Ref<Object>()->SetActive(true); }
};

// Does something from inside its own life steps.
struct Meddler : Component {
    void OnDisable() override { onDisable(); }
    void OnDestroy() override { onDestroy(); }

    // Both steps do nothing by default, so a test can set one and leave the other.
    std::function<void()> onDisable = [] {};
    std::function<void()> onDestroy = [] {};
};

struct SceneTest : EngineTest {
    // The engine must go while the diary still lives. Members of this class are destroyed before
    // those of the base, and a Diarist ending later would write into a dead string.
    ~SceneTest() override { engine.reset(); }
    // Empties the diary as well, so each reading covers only what happened since the last one.
    std::string Read() { return std::exchange(diary, {}); }

    std::string diary;
};

TEST_F(SceneTest, ATemplateStandsBeforeItsComponentsRunAndTheyStepByOrderThenAge) {
    const Node root = Make([&](Node node) {
        node.Add<Diarist>(diary, "a");
        node.Child("Late").Hidden().Add<Diarist>(diary, "hidden");
        node.Child("Early").Add<Diarist>(diary, "b", -1);
    });
    // Creation follows the tree and ignores StepOrder. The hidden object's component is created
    // but not switched on, and no start comes before the first frame.
    EXPECT_EQ(Read(), "a:whole a:on hidden:create b:create b:on ");
    Step();
    // Starts run by age, so a comes first; in the frame itself b's order of -1 puts it ahead of a.
    EXPECT_EQ(Read(), "a:start b:start b a ");

    root.Find("Late")->SetActive(true);
    root.Find("Early")->SetActive(false);
    Step();
    // Switching on and off is noted at once by SetActive, while the start waits for the next
    // frame.
    EXPECT_EQ(Read(), "hidden:on b:off hidden:start a hidden ");
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndThenHandlesAreDead) {
    const Ref<Object> root = Make([&](Node node) { node.Child("Child").Add<Diarist>(diary, "a"); });
    const Ref<Diarist> diarist = root->GetBelow<Diarist>();
    Step();
    Read();

    root->Destroy();
    // Asking twice must not end the component twice; the diary below holds a single ":end".
    root->Destroy();
    EXPECT_TRUE(diarist);
    Step();
    // The doomed component still gets this frame's step before it is switched off and ended.
    EXPECT_EQ(Read(), "a a:off a:end ");
    EXPECT_FALSE(diarist);
    EXPECT_THROW(root->Path(), std::logic_error);
}

TEST_F(SceneTest, HidingReachesEveryChildThoughOneOfThemLeavesMeanwhile) {
    // Three ways for the first child to change its parent's list of children while the parent is
    // walking through it.
    const std::function<void(Object&)> ways[] = {[](Object& object) { object.DestroyNow(); },
                                                 [](Object& object) { object.SetParent(nullptr); },
                                                 [](Object& object) { object.SetSiblingIndex(1); }};
    for (const auto& leave : ways) {
        const Node root = Make([](Node) {});
        const Node first = root.Child("First");
        const Node second = root.Child("Second");
        // Runs in the middle of the SetActive below; a walk by plain index or iterator could then
        // miss the second child.
        first.Add<Meddler>().onDisable = [first, leave] { leave(*first); };
        root->SetActive(false);
        EXPECT_FALSE(second->IsActive());
    }
}

TEST_F(SceneTest, NothingEscapesADestructionHalfDead) {
    const Node root = Make([](Node) {});
    const Node child = root.Child("Child");
    const Ref<Object> fugitive = child;
    // Tries both ways out during the destruction: the child moves away from the dying root, and
    // the root gains a new component. The child dies all the same, and the late component still
    // goes through its whole life.
    child.Add<Meddler>().onDestroy = [this, root, child] {
        child->SetParent(nullptr);
        root.Add<Diarist>(diary, "late");
    };
    root->DestroyNow();
    EXPECT_FALSE(fugitive);
    EXPECT_EQ(Read(), "late:create late:on late:off late:end ");
}

TEST_F(SceneTest, AFailingStepIsLoggedAndTheFrameGoesOn) {
    Make([&](Node node) {
        node.Add<Failing>();
        node.Add<Diarist>(diary, "a");
    });
    Step();
    Read();
    Step();
    EXPECT_EQ(Read(), "a ");
    // One error for each of the two frames, so a component that failed once is stepped again.
    EXPECT_EQ(log.TakeErrors("used a Object that does not exist"), 2);
}

TEST_F(SceneTest, AReloadKeepsOnlyWhatAskedToBeKept) {
    const Ref<Object> kept = Make([](Node node) { node->KeepAcrossReloads(); });
    // An object created during the teardown belongs to the old scene and must not turn up in the
    // new one.
    const Ref<Object> dropped =
        Make([](Node node) { node.Add<Meddler>().onDestroy = [] { Scene::Current().Create("Afterglow"); }; });
    const Ref<Camera> oldCamera = Camera::Main();

    engine->scene.Reload();
    // Reload only asks for the change; the old objects live until the next frame.
    EXPECT_TRUE(dropped);
    Step();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
    EXPECT_FALSE(engine->scene.Find("Afterglow"));
    EXPECT_FALSE(oldCamera);
    EXPECT_TRUE(Camera::Main());
}

TEST_F(SceneTest, AnchorsPlaceARectangleAndANewParentKeepsItsPlaceInTheWorld) {
    const Node panel = Make([](Node node) { node.Size({200, 100}).At({10, 0}).Scale(2); });
    const Node inner = panel.Child("Inner").Stretch({.left = 20, .top = 10});
    const Node corner = inner.Child("Corner").At(Anchor::topRight, {-5, -5});
    // In the panel the inner rectangle runs from (-80, -50) to (100, 40). Doubled and moved by 10
    // in x, that is (-150, -100) to (210, 80).
    EXPECT_EQ(inner->WorldBounds(), (Rect{{-150, -100}, {210, 80}}));
    // The inner corner (100, 40) less 5 each way is (95, 35), which becomes (200, 70).
    EXPECT_EQ(corner->WorldPosition(), Vec2(200, 70));

    corner->SetParent(&*Make([](Node node) { node.At({1, 2}).Rotate(90); }));
    EXPECT_LT(glm::distance(corner->WorldPosition(), Vec2(200, 70)), 0.001f);
    EXPECT_NEAR(corner->WorldRotation(), 0, 0.001f);
    // The old parent's scale of 2 no longer applies, so the object takes it over to keep its size
    // in the world.
    EXPECT_NEAR(corner->scale.x, 2, 0.001f);
}

TEST_F(SceneTest, AScreenPointFindsTheActiveCollidersUnderIt) {
    const Node triangle = Make([](Node node) { node.At({1, 1}).Add<Collider>().polygon = {{0, 0}, {2, 0}, {0, 2}}; });
    const auto hits = [](Vec2 pixel) { return Collider::At(Camera::Main()->ScreenToWorld(pixel)).size(); };
    EXPECT_EQ(hits({510, 790}), 1U);
    EXPECT_EQ(hits({610, 890}), 0U);
    // The same pixel is asked again after this, so only the hiding can change the answer.
    triangle.Hidden();
    EXPECT_EQ(hits({510, 790}), 0U);
}

Routine Inner(std::string& diary) {
    diary += "inner ";
    co_yield nextFrame;
}

Routine Outer(std::string& diary) {
    // Awaiting and yielding a routine both run it to its end before this one goes on.
    co_await Inner(diary);
    diary += "awaited ";
    co_yield Inner(diary);
    diary += "yielded ";
    co_yield WaitForSeconds{0.25f};
    diary += "waited ";
    co_yield nextFrame;
    diary += "too late ";
}

TEST_F(SceneTest, ARoutineRunsOthersAndWaitsAndEndsWithItsOwner) {
    const Node owner = Make([](Node) {});
    const Job job = owner->StartRoutine(Outer(diary));
    // StartRoutine runs up to the first wait at once, hence "inner " before any step. The wait of
    // 0.25 s begins in the second step; 0.1 and 0.2 are too short, and the fifth step reaches 0.3.
    for (const char* step : {"inner ", "awaited inner ", "yielded ", "", ""}) {
        EXPECT_EQ(Read(), step);
        Step(1, 0.1f);
    }
    EXPECT_EQ(Read(), "waited ");
    // The routine is resting at its last nextFrame, so the end of its owner is all that keeps "too
    // late " out.
    owner->DestroyNow();
    Step();
    EXPECT_EQ(Read(), "");
    EXPECT_FALSE(job);
}

TEST_F(SceneTest, ALongStallCountsAsOneShortFrame) {
    const float start = Time::Now();
    // Thirty seconds count as 0.1, so nothing that moves by the frame's time leaps after a stall.
    Step(1, 30);
    EXPECT_FLOAT_EQ(Time::Delta(), 0.1f);
    EXPECT_FLOAT_EQ(Time::Now() - start, 0.1f);
}

TEST_F(SceneTest, ListenersAndObserversEndWithTheirOwner) {
    const Node owner = Make([](Node) {});
    int value = 1;
    Signal<> signal;
    signal.Bind([&] { diary += "bound "; });
    signal.Listen(*owner, [&] { diary += "cleared "; });
    // Replace drops what this owner listened with before, so "cleared " is never heard, but leaves
    // the listener that has no owner.
    signal.Replace(*owner, [&] { diary += "heard "; });
    // Reports the first value and then only changes, so four frames give just "1 2 ".
    owner->Observe([&] { return value; }, [&](int now) { diary += std::to_string(now) + " "; });
    Step(2);
    value = 2;
    Step(2);
    signal();
    owner->DestroyNow();
    value = 3;
    Step();
    signal();
    EXPECT_EQ(Read(), "1 2 bound heard bound ");
}

}  // namespace
}  // namespace hx
