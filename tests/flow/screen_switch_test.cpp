/*
 * Shows, hides, keeps and removes an object built from a template, and checks that an idle flow
 * stays in one state. The screen tests go through Set, which passes a request to the keeper, steps
 * a frame and returns the instance's counter. Comparing that ref and its count with earlier ones
 * tells reuse from a rebuild.
 */
#include "flow/kovo_game_main.h"
#include "flow/template_keeper.h"
#include "support/engine_test.h"

namespace hx {
namespace {

struct CountingScreen : TemplateRestart {
    void Restart() override { ++restarts; }

    int restarts = 0;
};

class ScreenTemplates : public EngineTest {
protected:
    ScreenTemplates() {
        engine->scene.Load([](Scene& scene) { scene.Create("Keeper").Add<TemplateKeeper>(); });
    }

    Ref<CountingScreen> Set(bool isShown, bool keep, bool resident) {
        TemplateKeeper::SetActive(recipe, isShown, keep, resident);
        Step();
        return TemplateKeeper::Instance()->GetInstance(recipe).As<CountingScreen>();
    }

    const Template recipe{"Screen", [](Node root) {
                              root.Add<CountingScreen>();
                              root.Add<CountingScreen>();
                              root.Child("Part").Add<CountingScreen>();
                          }};
};

TEST_F(ScreenTemplates, AScreenRestartsWhenShownAndIsMadeAnewUnlessKept) {
    const auto first = Set(true, false, false);
    // Showing it twice returns the same instance and restarts it each time, hence 2 on both root
    // components.
    EXPECT_EQ(Set(true, false, false), first);
    std::vector<int> restarts;
    for (const auto& part : first->object().GetAllBelow<CountingScreen>()) restarts.push_back(part->restarts);
    EXPECT_EQ(restarts, (std::vector{2, 2, 0})) << "only the root's components restart";

    EXPECT_FALSE(Set(false, true, false)->object().IsActive());
    // Hidden with keep it was only inactive, so the old count goes on from 2 to 3.
    EXPECT_EQ(Set(true, false, false)->restarts, 3);

    Set(false, false, false);
    EXPECT_FALSE(first);
    EXPECT_FALSE(TemplateKeeper::Instance()->IsExist(recipe));
    // Removed and built again, it starts a new count at 1.
    EXPECT_EQ(Set(true, false, false)->restarts, 1);
}

TEST_F(ScreenTemplates, AResidentScreenStaysUntilTheSceneIsLoadedAgain) {
    const auto first = Set(true, false, true);
    // Resident outranks the request to hide: the object stays active, and showing it again does
    // not restart it either.
    EXPECT_TRUE(Set(false, false, true)->object().IsActive());
    EXPECT_EQ(Set(true, false, true)->restarts, 1);

    engine->scene.Reload();
    Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(Set(true, false, true)->restarts, 1);
}

using SkeletonFlow = EngineTest;

TEST_F(SkeletonFlow, ItIdlesInItsMoveStateFromTheSecondFrameOn) {
    const auto& flow = Make([](Node root) { root.Add<KovoGameMain>(); }).Get<KovoGameMain>();
    for (const int frames : {2, 50}) {
        Step(frames);
        EXPECT_EQ(flow.State(), KovoGameMain::GameState::GameMove);
    }
    // 2 + 50 frames, so the counter has advanced once a frame.
    EXPECT_EQ(flow.GameCounter(), 52);
}

}  // namespace
}  // namespace hx
