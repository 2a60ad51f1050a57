/*
 * Checks the routines behind state machines and tasks: the frame in which a wait resumes, when a
 * change of state takes effect, how many hand-overs fit into a frame, and what becomes of a
 * routine that is replaced. Routines leave marks in a Machine or add to a counter, and the tests
 * compare these with expected frames or sums. The engine's frames drive a Machine, whereas an
 * EzTask moves only when a test calls updateState. The last test covers singletons.
 */
#include <gmock/gmock.h>

#include "framework/ez_task.h"
#include "framework/singleton_behaviour.h"
#include "framework/state_behaviour.h"
#include "support/engine_test.h"

namespace hx {
namespace {

using testing::ElementsAre;

enum class Mood { Calm, Busy, Unknown };
enum class Other { Thing };

// Notes the frames, counted from its first, in which its routines pass a mark.
class Machine : public StateBehaviour<Mood> {
public:
    using StateBehaviour::addState;
    using StateBehaviour::isWaitSkip;

    Mood mood = Mood::Calm;
    std::vector<int> marks;
    int frame = 0;

    void Mark() { marks.push_back(frame); }

private:
    void OnFrame() override {
        // Counted before the routines run, so marks of the first frame read 1.
        ++frame;
        updateState(mood);
    }
};

Routine MarkAround(Machine& machine, Routine::Yield wait) {
    machine.Mark();
    co_yield std::move(wait);
    machine.Mark();
    // Parks the routine far beyond the test's end. If it finished, the state would start it again
    // and add more marks.
    co_yield 1000;
}

Routine PassTo(Machine& machine, Mood next) {
    machine.Mark();
    co_yield next;
}

class Stepping : public EngineTest {
protected:
    // A sixteenth of a second is exact in binary, so sums of frames meet the limits without
    // rounding errors.
    static constexpr float frameTime = 0.0625f;

    Machine& MakeMachine() {
        return Make([](Node root) { root.Add<Machine>(); }).Get<Machine>();
    }
};

TEST_F(Stepping, AWaitResumesInTheFrameAfterTheOneThatEndsIt) {
    struct Case {
        const char* name;
        std::function<Routine::Yield()> wait;
        int resumesIn;
        bool isWaitSkip = false;
    };
    const auto conditional = [](float limit, bool holds) {
        return [=] { return WaitWithCondition{limit, [holds] { return holds; }}; };
    };
    // The wait starts in frame 1. Two frames of time are over in frame 3, so the routine goes on
    // in 4; a second is 16 frames, over in 17, so it goes on in 18. A condition is first asked in
    // frame 2 and leads on in 3. If it holds just as the time runs out, it still counts as a skip.
    for (const Case& c : std::vector<Case>{
             {"nothing", [] { return nextFrame; }, 2},
             {"no time", [] { return 0.0f; }, 2},
             {"a negative time", [] { return -1; }, 2},
             {"another machine's state", [] { return StateValue{&typeid(Other), 0}; }, 2},
             {"the engine's wait", [] { return WaitForSeconds{5}; }, 2},
             {"two frames", [] { return 2 * frameTime; }, 4},
             {"a whole second", [] { return 1; }, 18},
             {"a condition that holds", conditional(5, true), 3, true},
             {"a time-out", conditional(2 * frameTime, false), 4},
             {"no time at all for the condition", conditional(0, false), 3},
             {"both at once", conditional(frameTime, true), 3, true},
         }) {
        // Machines of earlier cases stay in the scene and are stepped along, but their routines
        // are parked, so their state functions are not called again.
        Machine& machine = MakeMachine();
        machine.addState(Mood::Calm, [&] { return MarkAround(machine, c.wait()); });
        Step(20, frameTime);
        EXPECT_THAT(machine.marks, ElementsAre(1, c.resumesIn)) << c.name;
        EXPECT_EQ(machine.isWaitSkip, c.isWaitSkip) << c.name;
    }
    EXPECT_EQ(log.Count("WaitForSeconds は使えません!!!"), 1);
}

TEST_F(Stepping, TheOwnersStateTakesEffectWhenTheRoutineEnds) {
    Machine& machine = MakeMachine();
    // The machine is a parameter and not a capture, because a coroutine's frame holds its
    // parameters while captures stay in the lambda object.
    const auto calm = [](Machine& self) -> Routine {
        self.mood = Mood::Busy;
        co_yield nextFrame;
    };
    const auto busy = [](Machine& self) -> Routine { co_return self.Mark(); };
    machine.addState(Mood::Calm, [&] { return calm(machine); });
    machine.addState(Mood::Busy, [&] { return busy(machine); });
    Step(4);
    // Calm changes the mood in frame 1 but ends only in frame 2, so busy begins in 3. It ends at
    // once and is started again in 4.
    EXPECT_THAT(machine.marks, ElementsAre(3, 4));
}

TEST_F(Stepping, TwentyHandOversRunInOneFrameAndThenOneAFrame) {
    Machine& machine = MakeMachine();
    machine.addState(Mood::Calm, [&] { return PassTo(machine, Mood::Busy); });
    machine.addState(Mood::Busy, [&] { return PassTo(machine, Mood::Calm); });
    Step(2);
    // The first run and twenty hand-overs make 21 marks. Two states that pass to each other would
    // never let the frame end without this limit, which is logged in both frames.
    EXPECT_EQ(std::ranges::count(machine.marks, 1), 21);
    EXPECT_EQ(std::ranges::count(machine.marks, 2), 1);
    EXPECT_EQ(log.Count("force loop break"), 2);
}

TEST_F(Stepping, AStateNeedsExactlyOneRoutine) {
    Machine& machine = MakeMachine();
    // Unknown is a valid value that no routine was added for, so handing over to it must log an
    // error.
    const auto calm = [&] { return PassTo(machine, Mood::Unknown); };
    machine.addState(Mood::Calm, calm);
    EXPECT_THROW(machine.addState(Mood::Calm, calm), std::invalid_argument);
    Step();
    EXPECT_EQ(log.TakeErrors("has no routine"), 1);
}

Routine Relay(int& steps, int handOvers) {
    ++steps;
    if (handOvers > 0) co_yield Relay(steps, handOvers - 1);
    // Reached only by a routine that runs to its end, so the hundreds in the sum count finished
    // routines and the rest counts started ones.
    steps += 100;
}

TEST_F(Stepping, ATaskLeavesARoutineForGoodWhenThatYieldsAnother) {
    // One hand-over starts two routines but finishes only the inner one: 2 + 100 = 102. Twenty
    // give 21 + 100 = 121. With 21 the limit stops the chain after 21 starts, before one can
    // finish.
    for (const auto [handOvers, expected] : {std::pair{0, 101}, {1, 102}, {20, 121}, {21, 21}}) {
        int steps = 0;
        Qento::EzTask task(Relay(steps, handOvers));
        EXPECT_FALSE(task.updateState());
        EXPECT_EQ(steps, expected) << handOvers;
    }
    EXPECT_EQ(log.Count("force loop break"), 1);
}

TEST_F(Stepping, ATaskWaitsLikeAMachineAndEndsWithItsWorkObject) {
    Machine& work = MakeMachine();
    // The machine only holds the marks here. Disabled, it does not count frames itself, so the
    // loop below can set them.
    work.SetEnabled(false);
    Qento::EzTask waiting(MarkAround(work, 2 * frameTime), work);
    Qento::EzTask confused(MarkAround(work, 0), work);
    // The tasks have not begun when they are made, or the first marks would read 0. The plain 0 is
    // logged as unsupported and goes on in frame 2; the timed wait goes on in 4, as in a machine.
    for (work.frame = 1; work.frame <= 4; ++work.frame) {
        Step(1, frameTime);
        EXPECT_TRUE(waiting.updateState() && confused.updateState());
    }
    EXPECT_THAT(work.marks, ElementsAre(1, 1, 2, 4));
    EXPECT_EQ(log.Count("Qento.State:0:int はサポートしていません"), 1);

    work.object().DestroyNow();
    // The routine is still parked, but without its work object the task is over.
    EXPECT_FALSE(waiting.updateState());
}

Routine WaitOn(std::shared_ptr<bool> isOver) {
    // The condition refers to the parameter inside the coroutine's frame, so that frame must live
    // as long as the wait does.
    co_yield WaitWithCondition{5, [&isOver] { return *isOver; }};
}

TEST_F(Stepping, AWaitRunsOnWhenItsRoutineIsReplaced) {
    const auto isOver = std::make_shared<bool>(false);
    Qento::EzTask task(WaitOn(isOver));
    task.updateState();
    int steps = 0;
    // Replaces the routine but not the wait in progress. A count of two, the test's pointer and
    // the first routine's, shows that its frame is still alive.
    task.updateState(Relay(steps, 0));
    ASSERT_EQ(isOver.use_count(), 2) << "the condition reads the first routine's argument";
    *isOver = true;
    // This call only ends the old wait; the new routine runs in the next one and finishes with 1 +
    // 100.
    EXPECT_TRUE(task.updateState());
    EXPECT_EQ(steps, 0);
    EXPECT_FALSE(task.updateState());
    EXPECT_EQ(steps, 101);
}

class Service : public SingletonBehaviour<Service> {
    void OnCreate() override { ClaimInstance(); }
};

TEST_F(Stepping, AServiceRejectsItsSecondCopyAndIsFoundAgainWhenRemade) {
    const auto make = [this] { return Ref<Service>(Make([](Node root) { root.Add<Service>(); }).Get<Service>()); };
    const auto first = make();
    const auto second = make();
    Step();
    EXPECT_EQ(Service::Instance(), first);
    // The second copy is removed within the step, while the first keeps its claim.
    EXPECT_FALSE(second);

    first->object().DestroyNow();
    EXPECT_FALSE(Service::Instance());
    EXPECT_EQ(log.Count("Service is nothing"), 1);
    const auto third = make();
    // The claim is made on creation, so no step is needed before the new service is found.
    EXPECT_EQ(Service::Instance(), third);
}

}  // namespace
}  // namespace hx
