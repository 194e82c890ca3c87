/*
 * Transitions, refusals, log lines and end-of-frame ticks of a state machine are checked over a
 * holder of four states. A change starts either at the machine's EnterState or at a state's own
 * Enter, which logs and then asks the machine it belongs to. An updatable state is ticked by a
 * coroutine on the runner, so the fixture hands the runner to the machine before a state is
 * entered. Tests that depend on the exact frame schedule their changes with AtFrame and compare
 * the frame numbers gathered in `ticks`.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "FrameworkTestSupport.h"
#include "engine/core/Time.h"
#include "framework/infrastructure/CoroutineRunner.h"
#include "framework/state_machine/IntPayloadState.h"
#include "framework/state_machine/StateMachine.h"
#include "framework/state_machine/StateMachineService.h"
#include "framework/state_machine/UpdatableState.h"
#include "support/Harness.h"

using namespace engine;
using framework::ScriptableState;
using framework::StateMachine;
using framework::UpdatableState;
using frameworktest::HasLine;

namespace {

// Runs a callback in the Update of one frame, so a test can act in the middle of a frame.
class FrameAction : public Behaviour {
public:
    long long frame = 0;
    std::function<void()> action;

protected:
    void Update() override {
        // The match is exact, so an action set for a frame that has already passed never runs. The
        // second test guards against calling an empty std::function, which would throw.
        if (Time::FrameCount() == frame && action) action();
    }
};

class StateMachineTest : public ::testing::Test {
protected:
    StateMachineTest() {
        // `unlisted` stays out of the holder, which is what makes entering it a refusal in the
        // tests below.
        for (auto* state : std::initializer_list<framework::ExitableState*>{&a, &b, &ticking, &payload}) {
            holder.Transitions.push_back({state});
        }
        a.SetName("A");
        b.SetName("B");
        ticking.SetName("Ticking");
        payload.SetName("Payload");
        unlisted.SetName("Unlisted");
        runner = &h.Create("Runner").AddComponent<framework::CoroutineRunner>();
        machine = std::make_unique<StateMachine>(holder);
        // Ticks run as coroutines on this runner, so it must be set before `ticking` is entered.
        machine->SetCoroutineRunner(runner);
        // Stores the frame number and not a mere count, so tests can tell in which frames the
        // ticks fell.
        ticking.OnUpdate.Add([this] { ticks.push_back(Time::FrameCount()); });
    }

    // Makes a new object per call, so several actions can be pending for different frames.
    void AtFrame(long long frame, std::function<void()> action) {
        auto& step = h.Create("Action").AddComponent<FrameAction>();
        step.frame = frame;
        step.action = std::move(action);
    }
    std::string Current() const { return machine->currentState() ? machine->currentState()->Name() : "none"; }

    engine::testing::Harness h;
    ScriptableState a, b, unlisted;
    UpdatableState ticking;
    framework::IntPayloadState payload;
    framework::StateTransitionHolder holder;
    framework::CoroutineRunner* runner = nullptr;
    std::unique_ptr<StateMachine> machine;
    std::vector<long long> ticks;
};

TEST_F(StateMachineTest, EnteringExitsTheCurrentStateFirstThenEnters) {
    std::vector<std::string> journal;
    // Both handlers read the current state while they run. That pins the order: A exits while
    // still current, the machine switches, and B's entry already sees B as current.
    a.OnExit.Add([&] { journal.push_back("A exit, current " + Current()); });
    b.OnEnter.Add([&] { journal.push_back("B enter, current " + Current()); });

    machine->EnterState(a);
    EXPECT_TRUE(HasLine(h.Log(), LogLevel::Info, "<color=green>Current state: </color>A"));
    EXPECT_TRUE(journal.empty());  // nothing was current, so nothing exits

    machine->EnterState(b);
    EXPECT_EQ(journal, (std::vector<std::string>{"A exit, current A", "B enter, current B"}));
    EXPECT_TRUE(HasLine(h.Log(), LogLevel::Info, "<color=green>Current state: </color>B"));
    EXPECT_TRUE(h.Log().Errors().empty());
}

// A refused entry keeps the current state, exits nothing, and still raises OnEnter.
TEST_F(StateMachineTest, RefusedEntriesAreLoggedAndStillRaiseOnEnter) {
    machine->EnterState(a);
    int exits = 0;
    a.OnExit.Add([&] { ++exits; });
    struct Case {
        ScriptableState* state;
        std::string error;
    };
    // Both cases run with A current: the first is refused because no holder lists the state, the
    // second because the state is already active.
    for (const Case& c : {Case{&unlisted, "Cannot enter state Unlisted"}, Case{&a, "Cannot enter active state A"}}) {
        SCOPED_TRACE(c.error);
        int enters = 0;
        auto id = c.state->OnEnter.Add([&] { ++enters; });
        machine->EnterState(*c.state);
        EXPECT_TRUE(HasLine(h.Log(), LogLevel::Error, c.error));
        EXPECT_EQ(enters, 1);
        EXPECT_EQ(Current(), "A");
        // The handler refers to `enters`, which ends with this pass of the loop, so it has to be
        // removed here.
        c.state->OnEnter.Remove(id);
    }
    // Still zero although the second case re-entered A itself.
    EXPECT_EQ(exits, 0);
}

TEST_F(StateMachineTest, EnterLogsThenAsksTheMachineEvenWhenRefused) {
    a.Enter();
    EXPECT_TRUE(HasLine(h.Log(), LogLevel::Info, "Enter:   A"));
    a.Enter();
    const auto& entries = h.Log().Entries();
    // Two lines for two calls: the log line is written before the machine decides, so the refused
    // call has one as well.
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(), [](const LogEntry& e) { return e.text == "Enter:   A"; }), 2);
    EXPECT_TRUE(HasLine(h.Log(), LogLevel::Error, "Cannot enter active state A"));
}

// A state that no holder lists has no machine: entering it is a logged usage error and nothing happens.
TEST_F(StateMachineTest, EnterOnAStateNoMachineListsLogsAndDoesNothing) {
    int enters = 0;
    unlisted.OnEnter.Add([&] { ++enters; });
    unlisted.Enter();
    EXPECT_TRUE(h.Log().Contains(LogLevel::Error, "Unlisted"));
    EXPECT_EQ(enters, 0);

    framework::IntPayloadState loose;
    loose.SetName("Loose");
    // The entry with a payload meets the same obstacle: without a machine it logs the state's name
    // and changes nothing.
    loose.Enter(3);
    EXPECT_TRUE(h.Log().Contains(LogLevel::Error, "Loose"));
    EXPECT_EQ(Current(), "none");
}

TEST_F(StateMachineTest, ReadyRaisesOnReadyAndChangesNothing) {
    machine->EnterState(a);
    int ready = 0;
    b.OnReady.Add([&] { ++ready; });
    b.Ready();
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(Current(), "A");
    EXPECT_TRUE(HasLine(h.Log(), LogLevel::Info, "Ready:   B"));
}

TEST_F(StateMachineTest, StatesAreFoundByExactAssetName) {
    EXPECT_EQ(&machine->GetState("B"), &b);
    // The lookup is case-sensitive, and a name the holder lacks throws instead of returning a
    // fallback.
    EXPECT_THROW(machine->GetState("b"), std::out_of_range);
    EXPECT_THROW(machine->GetState("Unlisted"), std::out_of_range);
}

TEST_F(StateMachineTest, APayloadReachesTheStateAndIsNeverTicked) {
    std::vector<int> received;
    payload.OnEnter.Add([&](int value) { received.push_back(value); });
    payload.Enter(7);
    machine->EnterState(payload, 9);  // the current state again: refused, still delivered
    EXPECT_EQ(received, (std::vector<int>{7, 9}));
    EXPECT_TRUE(HasLine(h.Log(), LogLevel::Error, "Cannot enter active state Payload"));
    h.Step(2);
    // A payload state starts no tick coroutine, unlike an updatable one.
    EXPECT_EQ(h.GetRuntime().Coroutines().RunningCount(), 0u);
}

// Entered in frame 2's Update and left in frame 5's: ticked at the ends of frames 2, 3 and 4.
TEST_F(StateMachineTest, AnUpdatableStateTicksAtTheEndOfEveryFrameWhileCurrent) {
    long long start = Time::FrameCount();
    AtFrame(start + 2, [&] { machine->EnterState(ticking); });
    // The change comes in Update, ahead of that frame's end, so frame start + 5 gets no tick,
    // while the entry in start + 2 still earns one in its own frame.
    AtFrame(start + 5, [&] { machine->EnterState(a); });
    h.Step(7);
    EXPECT_EQ(ticks, (std::vector<long long>{start + 2, start + 3, start + 4}));
}

TEST_F(StateMachineTest, AStateEnteredAndLeftInOneFrameIsNeverTicked) {
    machine->EnterState(ticking);
    // No frame ends between the two entries, so the tick finds its state already left when it
    // would first fire.
    machine->EnterState(a);
    h.Step(3);
    EXPECT_TRUE(ticks.empty());
    EXPECT_EQ(ticking.OnExit.HandlerCount(), 0u);
}

// Re-entering the current updatable state adds a second tick; leaving stops both and leaves no handler.
TEST_F(StateMachineTest, ReenteringTicksTwicePerFrameUntilLeft) {
    machine->EnterState(ticking);
    h.Step(1);
    machine->EnterState(ticking);
    EXPECT_TRUE(HasLine(h.Log(), LogLevel::Error, "Cannot enter active state Ticking"));
    // Drops the tick of the single-loop frame, so the count below covers the doubled frames alone.
    ticks.clear();
    h.Step(2);
    // Two tick loops over two frames make four ticks, and each loop holds one stop handler on
    // OnExit.
    EXPECT_EQ(ticks.size(), 4u);
    EXPECT_EQ(ticking.OnExit.HandlerCount(), 2u);

    machine->EnterState(a);
    ticks.clear();
    h.Step(2);
    EXPECT_TRUE(ticks.empty());
    EXPECT_EQ(ticking.OnExit.HandlerCount(), 0u);
    EXPECT_EQ(h.GetRuntime().Coroutines().RunningCount(), 0u);
}

// A shared state entered many times does not gather stop handlers.
TEST_F(StateMachineTest, StopHandlersDoNotPileUpOnSharedStates) {
    UpdatableState stray;  // not listed: refused, so its tick ends at its first check
    stray.SetName("Stray");
    for (int i = 0; i < 5; ++i) machine->EnterState(stray);
    for (int i = 0; i < 5; ++i) {
        machine->EnterState(ticking);
        machine->EnterState(a);
    }
    // Both counts are read before a frame runs: the handlers are gone as soon as the state is
    // refused or left, while the coroutines are counted after a step.
    EXPECT_EQ(stray.OnExit.HandlerCount(), 0u);
    EXPECT_EQ(ticking.OnExit.HandlerCount(), 0u);
    h.Step(1);
    EXPECT_EQ(h.GetRuntime().Coroutines().RunningCount(), 0u);
}

// The machine goes while its state ticks: the tick ends and the states no longer point at it.
TEST_F(StateMachineTest, ADestroyedMachineStopsTickingAndLeavesNoStaleStates) {
    machine->EnterState(ticking);
    h.Step(1);
    // Destroyed with a tick still running, so the coroutine has to notice the loss by itself.
    machine.reset();
    ticks.clear();
    h.Step(2);
    EXPECT_TRUE(ticks.empty());
    EXPECT_EQ(ticking.OnExit.HandlerCount(), 0u);
    EXPECT_EQ(a.GetStateMachine(), nullptr);
    // With its machine pointer cleared, the state reports an error instead of reaching into the
    // destroyed machine.
    a.Enter();
    EXPECT_TRUE(h.Log().Contains(LogLevel::Error, "Cannot enter state A"));
}

TEST_F(StateMachineTest, TheServiceRegistryKnowsNoMachine) {
    framework::StateMachineService service(*runner);
    service.CreateStateMachine("main", holder);
    try {
        service.GetStateMachine("main");
        // Reached if the lookup returns; creating a machine under an id does not make that id
        // findable.
        FAIL() << "no machine is ever registered";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "StateMachineService StateMachine with this id: main does not exist");
    }
    // Deleting an id the service does not know is no error, in contrast to looking it up.
    EXPECT_NO_THROW(service.DeleteStateMachine("main"));
}

}  // namespace
