/*
 * Listener components are hung on states, and what they report is compared with a journal of
 * strings. The fixture names three states, lists them in a holder and builds the machine over it;
 * Listen then makes an object whose listener appends its enter and exit events to the journal.
 * Tests enter states directly, and the machine turns an accepted change into an exit of the old
 * state and an entry of the new one. A listener subscribes during its first frame, so a step must
 * come between Listen and the changes it should hear.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "framework/infrastructure/CoroutineRunner.h"
#include "framework/state_machine/IntPayloadState.h"
#include "framework/state_machine/IntStateListener.h"
#include "framework/state_machine/MonoStateListener.h"
#include "framework/state_machine/ScriptableState.h"
#include "framework/state_machine/StateMachine.h"
#include "support/Harness.h"

using namespace engine;

namespace {

class StateListenerTest : public ::testing::Test {
protected:
    StateListenerTest() {
        plain.SetName("Plain");
        other.SetName("Other");
        withPayload.SetName("WithPayload");
        holder.Transitions = {{&plain}, {&other}, {&withPayload}};
        machine = std::make_unique<framework::StateMachine>(holder);
    }

    // A listener on `state` that writes what it hears into the journal under `label`.
    template <class Listener>
    Listener& Listen(framework::ExitableState& state, const std::string& label) {
        auto& listener = h.Create(label).AddComponent<Listener>();
        // The state is set before a frame has run, in time for the subscription made in the first
        // one.
        listener.SetExitableState(&state);
        // The label is captured by value because these handlers outlive the call and its reference
        // parameter.
        listener.OnEnterEvent.AddListener([this, label] { journal.push_back(label + " enter"); });
        listener.OnExitEvent.AddListener([this, label] { journal.push_back(label + " exit"); });
        return listener;
    }

    // Declared first, so it is destroyed after the states, the machine and the journal below.
    engine::testing::Harness h;
    framework::ScriptableState plain, other;
    framework::IntPayloadState withPayload;
    framework::StateTransitionHolder holder;
    std::unique_ptr<framework::StateMachine> machine;
    std::vector<std::string> journal;
};

TEST_F(StateListenerTest, AListenerHearsItsStateFromItsFirstFrame) {
    Listen<framework::MonoStateListener>(plain, "plain");
    plain.Enter();  // before its first frame: not yet subscribed
    h.Step(1);
    // `plain` is already current, so this change yields its exit, and the next line its entry.
    other.Enter();
    plain.Enter();
    EXPECT_EQ(journal, (std::vector<std::string>{"plain exit", "plain enter"}));
}

// A plain listener hears only the exit of a payload state; the int listener hears its entries with payload.
TEST_F(StateListenerTest, OnAPayloadStateOnlyThePayloadListenerHearsTheEntry) {
    Listen<framework::MonoStateListener>(withPayload, "plain listener");
    auto& intListener = Listen<framework::IntStateListener>(withPayload, "int listener");
    intListener.PayloadEntered.Add([this](int value) { journal.push_back("payload " + std::to_string(value)); });
    h.Step(1);

    withPayload.Enter(4);
    other.Enter();
    EXPECT_EQ(journal, (std::vector<std::string>{"int listener enter", "payload 4", "plain listener exit",
                                                 "int listener exit"}));
}

TEST_F(StateListenerTest, ADestroyedListenerHearsNothingAndLeavesNoHandler) {
    auto& listener = Listen<framework::IntStateListener>(withPayload, "gone");
    Listen<framework::MonoStateListener>(plain, "plain");
    h.Step(1);
    // Read before the destruction, so the zero below is known to come from an unsubscription.
    EXPECT_EQ(withPayload.OnEnter.HandlerCount(), 1u);
    Destroy(listener.GetGameObject());
    h.Step(1);

    withPayload.Enter(1);
    // This makes `withPayload` exit, which a surviving handler would journal as "gone exit".
    plain.Enter();
    EXPECT_EQ(journal, (std::vector<std::string>{"plain enter"}));
    EXPECT_EQ(withPayload.OnEnter.HandlerCount(), 0u);
    EXPECT_EQ(withPayload.OnExit.HandlerCount(), 0u);
}

// "Nothing": it subscribes to no state, hears no change, warns of nothing, and goes without a trace.
TEST_F(StateListenerTest, AListenerWithoutAStateDoesNothing) {
    auto& listener = h.Create("empty").AddComponent<framework::MonoStateListener>();
    int heard = 0;
    listener.OnEnterEvent.AddListener([&] { ++heard; });
    listener.OnExitEvent.AddListener([&] { ++heard; });
    h.Step(1);
    EXPECT_EQ(plain.OnEnter.HandlerCount() + plain.OnExit.HandlerCount(), 0u);
    EXPECT_EQ(other.OnEnter.HandlerCount() + other.OnExit.HandlerCount(), 0u);
    EXPECT_EQ(withPayload.OnEnter.HandlerCount() + withPayload.OnExit.HandlerCount(), 0u);
    // The calls alternate between two states, since entering the current one again would log an
    // error and spoil the last check.
    plain.Enter();
    other.Enter();
    plain.Enter();
    EXPECT_EQ(heard, 0);
    Destroy(listener.GetGameObject());
    h.Step(1);
    other.Enter();
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(h.Log().Count(LogLevel::Warning), 0);
    EXPECT_TRUE(h.Log().Errors().empty());
}

}  // namespace
