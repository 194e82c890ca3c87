#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/math/MathUtil.h"
#include "support/Harness.h"

using namespace engine;

namespace {

// Receives clip events by command name, as a humanoid does.
class ClipReceiver : public Behaviour {
public:
    std::vector<std::string> calls;
    Animator* playIdleOnSay = nullptr;
    void EndShockAnimation() { calls.push_back("EndShockAnimation"); }
    void Say(const std::string& text) {
        calls.push_back("Say:" + text);
        if (playIdleOnSay) playIdleOnSay->Play("Idle");
    }
    Scene* closeOnStep = nullptr;
    std::vector<std::string>* heard = nullptr;  // outlives this receiver
    void Step(int foot) {
        calls.push_back("Step:" + std::to_string(foot));
        if (heard) heard->push_back(calls.back());
        if (closeOnStep) GetRuntime().CloseScene(*closeOnStep);  // frees this and its animator mid-advance
    }
    static void Describe(TypeBuilder<ClipReceiver>& b) {
        b.Name("test::ClipReceiver")
            .Command("EndShockAnimation", &ClipReceiver::EndShockAnimation)
            .Command("Say", &ClipReceiver::Say)
            .Command("Step", &ClipReceiver::Step);
    }
};

// A second receiver of one of the same commands: every component that has it is called.
class OtherReceiver : public Behaviour {
public:
    int count = 0;
    void EndShockAnimation() { ++count; }
    static void Describe(TypeBuilder<OtherReceiver>& b) {
        b.Name("test::OtherReceiver").Command("EndShockAnimation", &OtherReceiver::EndShockAnimation);
    }
};

AnimatorTransition Transition(std::string from, std::string to, std::vector<AnimatorCondition> conditions = {}) {
    AnimatorTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    t.conditions = std::move(conditions);
    return t;
}

AnimatorState State(std::string name, float length, bool loop, std::vector<AnimationEvent> events = {}) {
    AnimatorState s;
    s.name = std::move(name);
    s.length = length;
    s.loop = loop;
    s.events = std::move(events);
    return s;
}

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        TypeRegistry::Instance().Register<ClipReceiver>();
        TypeRegistry::Instance().Register<OtherReceiver>();
        controller.SetName("Humanoid");
        controller.Parameters() = {{"end", AnimatorControllerParameterType::Bool},
                                   {"wave", AnimatorControllerParameterType::Trigger},
                                   {"trigger0", AnimatorControllerParameterType::Trigger},
                                   {"speed", AnimatorControllerParameterType::Float, 0.7f}};
        AnimatorControllerLayer base;
        base.name = "Base Layer";
        base.defaultState = "Idle";
        base.states = {State("Running", 0.5f, true),
                       State("Idle", 1.0f, true),
                       State("Wave", 1.0f, false),
                       State("Shock", 1.0f, false, {{0.5f, "EndShockAnimation", ""}}),
                       State("Walk", 1.0f, true, {{0.25f, "Step", "", 0}, {0.75f, "Step", "", 1}}),
                       State("Talk", 1.0f, false, {{0.1f, "Say", "hello"}, {0.2f, "Missing", ""}}),
                       State("Die", 2.0f, false)};
        AnimatorTransition wave = Transition("Idle", "Wave", {{"wave", AnimatorConditionMode::If}});
        wave.hasExitTime = true;
        wave.exitTime = 0.5f;
        AnimatorTransition done = Transition("Running", "Idle", {{"end", AnimatorConditionMode::If}});
        AnimatorTransition shock = Transition(AnimatorTransition::AnyState, "Shock", {{"trigger0", AnimatorConditionMode::If}});
        AnimatorTransition fadeToDie = Transition("Shock", "Die");
        fadeToDie.hasExitTime = true;
        fadeToDie.exitTime = 1.0f;
        fadeToDie.duration = 0.25f;
        base.transitions = {wave, done, shock, fadeToDie};
        controller.Layers().push_back(base);

        AnimatorControllerLayer face;
        face.name = "Face";
        face.states = {State("Blink", 0.2f, true), State("Idle", 1.0f, true)};
        controller.Layers().push_back(face);

        object = &h.Create("Alien");
        receiver = &object->AddComponent<ClipReceiver>();
        animator = &object->AddComponent<Animator>();
        animator->SetController(&controller);
    }

    std::string Current(int layer = 0) const { return animator->GetCurrentStateInfo(layer).name; }

    engine::testing::Harness h;
    AnimatorController controller;
    GameObject* object = nullptr;
    ClipReceiver* receiver = nullptr;
    Animator* animator = nullptr;
};

constexpr float kFrame = engine::testing::Harness::kFrame;

}  // namespace

TEST_F(AnimatorTest, StartsInDefaultStatesAndPlaysStatesByFullOrShortName) {
    EXPECT_EQ(Current(0), "Idle");
    EXPECT_EQ(Current(1), "Blink");  // no default: the first state
    EXPECT_EQ(animator->GetFloat("speed"), 0.7f);

    animator->Play("Base Layer.Running");
    AnimatorStateInfo info = animator->GetCurrentStateInfo(0);
    EXPECT_EQ(info.name, "Running");
    EXPECT_TRUE(info.IsName("Base Layer.Running"));
    EXPECT_TRUE(info.IsName("Running"));
    EXPECT_EQ(info.normalizedTime, 0.0f);
    EXPECT_EQ(info.length, 0.5f);
    EXPECT_EQ(Current(1), "Blink");

    h.RunFor(0.25f);
    EXPECT_NEAR(animator->GetCurrentStateInfo(0).normalizedTime, 0.5f, 1e-3f);

    animator->Play("Wave", 0, 0.5f);  // short name, given layer and start point
    EXPECT_EQ(Current(), "Wave");
    EXPECT_EQ(animator->GetCurrentStateInfo(0).normalizedTime, 0.5f);
    animator->Play("Face.Idle");      // the layer comes from the name
    EXPECT_EQ(Current(1), "Idle");
    EXPECT_EQ(Current(0), "Wave");
    animator->Play("Idle");           // without a layer: the first layer that has it
    EXPECT_EQ(Current(0), "Idle");

    animator->Play("Base Layer.Fly");
    EXPECT_EQ(Current(0), "Idle");
    EXPECT_TRUE(h.Log().Contains(LogLevel::Warning, "'Base Layer.Fly' could not be found"));
    EXPECT_TRUE(animator->HasState(0, "Base Layer.Die"));
    EXPECT_FALSE(animator->HasState(1, "Die"));
}

TEST_F(AnimatorTest, TriggerWithExitTimeWaitsForTheExitPointAndIsConsumed) {
    h.RunFor(0.1f);
    animator->SetTrigger("wave");
    EXPECT_TRUE(animator->GetBool("wave"));
    // Idle loops over 1 s; the transition may leave only as it passes 0.5 of a loop.
    h.RunFor(0.3f);
    EXPECT_EQ(Current(), "Idle");
    EXPECT_TRUE(h.RunUntil([&] { return Current() == "Wave"; }, 0.2f));
    EXPECT_NEAR(h.GetRuntime().GetTime().time, 0.5f, 2 * kFrame);
    EXPECT_FALSE(animator->GetBool("wave"));

    // Set after the exit point of this loop, it waits for the next loop's.
    animator->Play("Idle", 0, 0.7f);
    animator->SetTrigger("wave");
    h.RunFor(0.7f);
    EXPECT_EQ(Current(), "Idle");
    EXPECT_TRUE(h.RunUntil([&] { return Current() == "Wave"; }, 0.2f));

    // Reset before the exit point: no transition.
    animator->Play("Idle");
    animator->SetTrigger("wave");
    animator->ResetTrigger("wave");
    h.RunFor(1.2f);
    EXPECT_EQ(Current(), "Idle");
}

TEST_F(AnimatorTest, BoolTransitionLeavesOnTheNextUpdateAfterTheBoolIsSet) {
    animator->Play("Base Layer.Running");
    h.RunFor(1.0f);
    EXPECT_EQ(Current(), "Running");
    animator->SetBool("end", true);
    EXPECT_EQ(Current(), "Running");
    h.Step();
    EXPECT_EQ(Current(), "Idle");
    EXPECT_TRUE(animator->GetBool("end"));  // bools are not consumed

    animator->SetBool("speed", true);  // of another type
    animator->SetBool("nope", true);
    EXPECT_TRUE(h.Log().Contains(LogLevel::Warning, "'speed'"));
    EXPECT_TRUE(h.Log().Contains(LogLevel::Warning, "'nope' does not exist"));
    EXPECT_TRUE(h.Log().Errors().empty());
}

TEST_F(AnimatorTest, AnyStateTriggerThenExitTimeCrossFade) {
    h.RunFor(0.3f);
    animator->SetTrigger("trigger0");
    h.Step();
    EXPECT_EQ(Current(), "Shock");
    EXPECT_FALSE(animator->GetBool("trigger0"));
    h.RunFor(0.5f);
    // Entering Shock again from "Any State" needs canTransitionToSelf.
    animator->SetTrigger("trigger0");
    h.Step();
    EXPECT_EQ(Current(), "Shock");
    EXPECT_GT(animator->GetCurrentStateInfo(0).normalizedTime, 0.5f);

    animator->ResetTrigger("trigger0");  // else it would wait, set, for the next state to leave from
    EXPECT_TRUE(h.RunUntil([&] { return animator->IsInTransition(0); }, 1.0f));
    EXPECT_EQ(Current(), "Shock");  // the source stays current during the fade
    EXPECT_EQ(animator->GetNextStateInfo(0).name, "Die");
    h.RunFor(0.3f);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_EQ(Current(), "Die");
    EXPECT_NEAR(animator->GetCurrentStateInfo(0).normalizedTime, 0.3f / 2.0f, 0.02f);
}

TEST_F(AnimatorTest, ClipEventsCallCommandsOnTheAnimatedObject) {
    auto& other = object->AddComponent<OtherReceiver>();
    animator->Play("Base Layer.Shock");
    h.RunFor(0.45f);
    EXPECT_TRUE(receiver->calls.empty());
    h.RunFor(0.1f);
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"EndShockAnimation"}));
    EXPECT_EQ(other.count, 1);
    h.RunFor(1.0f);  // a clip that does not loop fires its events once
    EXPECT_EQ(receiver->calls.size(), 1u);

    // Looping: each pass fires again, with the event's argument of the command's kind.
    receiver->calls.clear();
    animator->Play("Walk");
    h.RunFor(2.1f);
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Step:0", "Step:1", "Step:0", "Step:1"}));

    // An event at the very start fires when the state is played from there.
    receiver->calls.clear();
    animator->Play("Walk", 0, 0.25f);
    h.Step();
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Step:0"}));

    // A command nobody has is an error naming the event; the other events still run.
    receiver->calls.clear();
    animator->Play("Talk");
    h.RunFor(0.3f);
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Say:hello"}));
    EXPECT_TRUE(h.Log().Contains(LogLevel::Error, "AnimationEvent 'Missing' has no receiver"));
    EXPECT_EQ(h.Log().Errors().size(), 1u);
}

TEST_F(AnimatorTest, AnEventThatClosesTheAnimatorsSceneEndsItsAdvance) {
    // A walker in a scene of its own that its first footstep closes: the second footstep, due in the same
    // advance, never fires, and nothing of the freed animator is touched after (ASan would tell).
    Scene& main = h.GetScene();
    Scene& doomed = h.GetRuntime().CreateScene("Doomed");
    ASSERT_TRUE(h.GetRuntime().SetActiveScene(doomed));
    GameObject& walker = h.Create("Walker");
    Transform& leg = h.Create("Leg", &walker.GetTransform()).GetTransform();
    auto& walkerReceiver = walker.AddComponent<ClipReceiver>();
    auto& walkerAnimator = walker.AddComponent<Animator>();
    AnimatorController walking;
    walking.Layers() = controller.Layers();
    walking.Parameters() = controller.Parameters();
    AnimationTrack swing;
    swing.path = "Leg";
    swing.keys = {{0.0f, glm::vec3(0.0f)}, {1.0f, glm::vec3(90.0f, 0.0f, 0.0f)}};
    walking.Layers()[0].states[4].tracks = {swing};  // Walk
    walking.OnLoaded();
    walkerAnimator.SetController(&walking);
    walkerAnimator.Play("Walk");
    ASSERT_TRUE(h.GetRuntime().SetActiveScene(main));
    h.Step();
    EXPECT_NE(leg.LocalRotation(), glm::quat(1, 0, 0, 0));

    std::vector<std::string> heard;
    walkerReceiver.heard = &heard;
    walkerReceiver.closeOnStep = &doomed;
    walkerAnimator.Advance(0.9f);  // passes Step:0 at 0.25 and Step:1 at 0.75
    EXPECT_EQ(heard, (std::vector<std::string>{"Step:0"}));
    EXPECT_EQ(h.GetRuntime().FindScene("Doomed"), nullptr);
    h.Step();
    EXPECT_TRUE(h.Log().Errors().empty());
}

TEST_F(AnimatorTest, SpeedDisablingAndEventsThatPlayOtherStates) {
    animator->SetSpeed(2.0f);
    animator->Play("Shock");
    h.RunFor(0.3f);
    EXPECT_EQ(receiver->calls.size(), 1u);  // 0.5 reached in 0.25 s
    animator->SetSpeed(1.0f);

    animator->SetEnabled(false);
    animator->Play("Idle");
    h.RunFor(0.5f);
    EXPECT_EQ(animator->GetCurrentStateInfo(0).normalizedTime, 0.0f);
    animator->SetEnabled(true);
    h.RunFor(0.5f);
    EXPECT_NEAR(animator->GetCurrentStateInfo(0).normalizedTime, 0.5f, 1e-3f);

    // A command that plays another state ends the old state's events, even those due in the same frame.
    receiver->calls.clear();
    receiver->playIdleOnSay = animator;
    animator->Play("Talk");
    animator->Advance(0.5f);  // passes Say at 0.1 and Missing at 0.2
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Say:hello"}));
    EXPECT_EQ(Current(), "Idle");
    EXPECT_EQ(animator->GetCurrentStateInfo(0).normalizedTime, 0.0f);
    EXPECT_TRUE(h.Log().Errors().empty());
}

TEST(AnimatorControllerTest, ReadsFromJsonAndDropsTransitionsThatNameNothing) {
    engine::testing::Harness h;
    const TypeInfo* type = TypeRegistry::Instance().Find("engine::AnimatorController");
    ASSERT_NE(type, nullptr);
    AnimatorController c;
    c.SetName("Door");
    PlainLoadContext ctx("Door.json");
    TypeRegistry::Instance().ReadFields(*type, &c, nlohmann::json::parse(R"({
        "_parameters": [ { "name": "open", "kind": "Trigger" }, { "name": "speed", "kind": "Float", "defaultFloat": 1.5 } ],
        "_layers": [ { "name": "Base Layer", "defaultState": "Closed",
          "states": [ { "name": "Closed" }, { "name": "Activate", "length": 0.5,
                        "events": [ { "time": 1, "command": "Opened", "intParameter": 2 } ] } ],
          "transitions": [ { "from": "Closed", "to": "Activate", "conditions": [ { "parameter": "open", "mode": "If" } ] },
                           { "from": "Closed", "to": "Nowhere", "conditions": [ { "parameter": "open" } ] },
                           { "from": "Any State", "to": "Closed", "conditions": [ { "parameter": "shut" } ] } ] } ] })"),
                                        ctx);
    c.OnLoaded();
    ASSERT_EQ(c.Layers().size(), 1u);
    EXPECT_EQ(c.Layers()[0].states[1].events[0].command, "Opened");
    EXPECT_EQ(c.Layers()[0].states[1].events[0].intParameter, 2);
    EXPECT_EQ(c.Layers()[0].transitions.size(), 1u);
    EXPECT_EQ(h.Log().Errors().size(), 2u);
    EXPECT_EQ(c.FindParameter("speed")->defaultFloat, 1.5f);

    AnimatorController broken;
    EXPECT_THROW(TypeRegistry::Instance().ReadFields(
                     *type, &broken, nlohmann::json::parse(R"({"_parameters": [ { "name": "x", "kind": "Vector" } ]})"), ctx),
                 ContentError);

    auto& o = h.Create("Door");
    auto& a = o.AddComponent<Animator>();
    a.SetController(&c);
    a.SetTrigger("open");
    h.Step();
    EXPECT_EQ(a.GetCurrentStateInfo(0).name, "Activate");
}

// A door whose leaf swings open on "Open", fading back to its rest on "Close", read as the files author it.
TEST(AnimatorTracksTest, StatesPoseTheTransformsTheyNameAndFadeBackToTheRestPose) {
    engine::testing::Harness h;
    const TypeInfo* type = TypeRegistry::Instance().Find("engine::AnimatorController");
    AnimatorController c;
    c.SetName("Door");
    PlainLoadContext ctx("Door.json");
    TypeRegistry::Instance().ReadFields(*type, &c, nlohmann::json::parse(R"({
        "_layers": [ { "name": "Base Layer", "defaultState": "Closed",
          "states": [ { "name": "Closed" },
                      { "name": "Open", "length": 1.0,
                        "tracks": [ { "path": "Frame/Leaf", "property": "Rotation",
                                      "keys": [ { "time": 0, "value": [0, 0, 0] }, { "time": 1, "value": [0, 90, 0] } ] },
                                    { "path": "Frame/Leaf", "property": "Position",
                                      "keys": [ { "time": 0.5, "value": [0, 1, 0] }, { "time": 1, "value": [0, 2, 0] } ] },
                                    { "path": "Frame/Missing", "property": "Scale", "keys": [ { "time": 0, "value": [2, 2, 2] } ] } ] } ],
          "transitions": [ ] } ] })"),
                                        ctx);
    c.OnLoaded();

    auto& door = h.Create("Door");
    auto& frame = h.Create("Frame");
    frame.GetTransform().SetParent(&door.GetTransform());
    auto& leaf = h.Create("Leaf");
    leaf.GetTransform().SetParent(&frame.GetTransform());
    leaf.GetTransform().SetLocalPosition({0.5f, 0, 0});
    auto& a = door.AddComponent<Animator>();
    a.SetController(&c);
    EXPECT_TRUE(h.Log().Contains("animates 'Frame/Missing', which is not below it"));

    auto yaw = [&] { return glm::degrees(glm::angle(leaf.GetTransform().LocalRotation())); };
    a.Advance(0.1f);
    EXPECT_NEAR(yaw(), 0.0f, 1e-3f) << "a state without tracks keeps the rest pose";
    EXPECT_EQ(leaf.GetTransform().LocalPosition(), glm::vec3(0.5f, 0, 0));

    struct Case {
        float at;  // seconds into "Open"
        float yaw;
        float y;
    };
    for (const Case& k : {Case{0.25f, 22.5f, 1.0f}, Case{0.75f, 67.5f, 1.5f}, Case{1.5f, 90.0f, 2.0f}}) {
        a.Play("Open", 0, 0.0f);
        a.Advance(k.at);
        EXPECT_NEAR(yaw(), k.yaw, 0.05f) << "at " << k.at;
        EXPECT_NEAR(leaf.GetTransform().LocalPosition().y, k.y, 1e-4f) << "held before the first key, after the last";
    }

    a.CrossFade("Closed", 1.0f);
    a.Advance(0.5f);
    EXPECT_NEAR(yaw(), 45.0f, 0.05f) << "half way back to the rest pose";
    a.Advance(0.6f);
    EXPECT_NEAR(yaw(), 0.0f, 1e-3f);
    EXPECT_EQ(leaf.GetTransform().LocalPosition(), glm::vec3(0.5f, 0, 0));
}

// Rotation keys blend along the arc between neighbours, the shorter way round, whatever their spacing.
TEST(AnimatorTracksTest, RotationSamplesFollowTheArcBetweenKeys) {
    AnimationTrack track;
    track.property = AnimatedProperty::Rotation;
    // A wide swing, a step too small to tell from none, a turn through the wrap at 180 degrees, out of order.
    track.keys = {{0.0f, {0, 0, 0}}, {1.0f, {0, 120, 0}}, {1.5f, {0, 120.0001f, 0}}, {3.0f, {0, -150, 0}},
                  {2.0f, {0, 150, 0}}};
    track.Prepare();
    auto at = [](glm::vec3 degrees) { return EulerToQuat(degrees); };
    auto sameRotation = [](glm::quat a, glm::quat b) { return std::abs(glm::dot(a, b)); };
    struct Case {
        float seconds;
        glm::quat expected;
    };
    const glm::quat wrapFrom = at({0, 150, 0}), wrapTo = at({0, -150, 0});
    for (const Case& k : {Case{-1.0f, at({0, 0, 0})}, Case{0.5f, at({0, 60, 0})}, Case{0.25f, at({0, 30, 0})},
                          Case{1.25f, at({0, 120, 0})}, Case{2.5f, glm::slerp(wrapFrom, wrapTo, 0.5f)},
                          Case{2.5f, at({0, 180, 0})}, Case{9.0f, at({0, -150, 0})}}) {
        const glm::quat q = track.SampleRotation(k.seconds);
        EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f) << "at " << k.seconds;
        EXPECT_NEAR(sameRotation(q, k.expected), 1.0f, 1e-5f) << "at " << k.seconds;
    }
}

// The tracks of a pose pass their last sine and cosine along: whatever the order, each sample is exactly
// what the track gives on its own, whether the angle repeats (mirrored limbs) or not.
TEST(AnimatorTracksTest, SamplesSharingAPoseGiveWhatEachGivesAlone) {
    auto rotation = [](std::vector<AnimationKey> keys) {
        AnimationTrack t;
        t.property = AnimatedProperty::Rotation;
        t.keys = std::move(keys);
        t.Prepare();
        return t;
    };
    const AnimationTrack left = rotation({{0.0f, {32, 0, 0}}, {0.35f, {-32, 0, 0}}, {0.7f, {32, 0, 0}}});
    const AnimationTrack right = rotation({{0.0f, {-32, 0, 0}}, {0.35f, {32, 0, 0}}, {0.7f, {-32, 0, 0}}});
    const AnimationTrack arm = rotation({{0.0f, {-28, 0, -6}}, {0.35f, {28, 0, -6}}, {0.7f, {-28, 0, -6}}});
    const AnimationTrack still = rotation({{0.0f, {8, 0, 0}}, {0.7f, {8, 0, 0}}});
    const AnimationTrack slow = rotation({{0.0f, {0, 0, 0}}, {1.4f, {0, 0, 64}}});
    struct Step {
        const AnimationTrack* track;
        float seconds;
    };
    const std::vector<std::vector<Step>> poses = {
        {{&left, 0.1f}, {&right, 0.1f}, {&arm, 0.1f}, {&left, 0.1f}},  // a repeat, then a new angle, then back
        {{&left, 0.1f}, {&left, 0.2f}, {&right, 0.2f}},                  // another moment through the same memo
        {{&left, 0.35f}, {&slow, 0.0f}, {&right, 0.35f}},                // angle 0: the pair the memo starts with
        {{&arm, 0.5f}, {&still, 0.5f}, {&arm, 0.5f}, {&slow, 0.7f}},     // a blend that takes no sine between
    };
    for (std::size_t p = 0; p < poses.size(); ++p) {
        AnimationTrack::TurnMemo memo;
        for (const Step& step : poses[p]) {
            glm::quat shared;
            step.track->SampleRotation(step.seconds, shared, memo);
            const glm::quat alone = step.track->SampleRotation(step.seconds);
            EXPECT_EQ(shared, alone) << "pose " << p << " at " << step.seconds;
        }
    }
    // The first pose does repeat an angle: mirrored limbs meet the same one.
    AnimationTrack::TurnMemo memo;
    glm::quat q;
    left.SampleRotation(0.1f, q, memo);
    const std::uint32_t angle = memo.angleBits;
    right.SampleRotation(0.1f, q, memo);
    EXPECT_EQ(memo.angleBits, angle);
    EXPECT_NE(angle, 0u);
}

// A crowd asks a track about the same moment once per member: the per-frame form answers from its last
// sample, exactly as it would anew, whatever moments come between, until Prepare takes new keys.
TEST(AnimatorTracksTest, TheLastRotationSampleIsRememberedUntilPrepare) {
    AnimationTrack track;
    track.property = AnimatedProperty::Rotation;
    track.keys = {{0.0f, {0, 0, 0}}, {1.0f, {0, 90, 0}}, {2.0f, {40, 90, 0}}};
    track.Prepare();
    AnimationTrack::TurnMemo memo;
    for (const float seconds : {0.5f, 0.5f, 0.25f, 0.5f, 1.5f, 1.5f, 0.25f, -1.0f, -1.0f, 3.0f, 3.0f}) {
        glm::quat q;
        track.SampleRotation(seconds, q, memo);
        EXPECT_EQ(q, track.SampleRotation(seconds)) << "at " << seconds;
    }
    glm::quat before;
    track.SampleRotation(0.5f, before, memo);
    track.keys[1].value = {0, -90, 0};
    track.Prepare();
    glm::quat after;
    track.SampleRotation(0.5f, after, memo);
    EXPECT_EQ(after, track.SampleRotation(0.5f));
    EXPECT_NEAR(std::abs(glm::dot(after, EulerToQuat({0, -45, 0}))), 1.0f, 1e-5f);
    EXPECT_NE(after, before);
}

TEST_F(AnimatorTest, ParametersChangedAfterIdleFramesAndTransitionsAddedAfterBindingAreSeen) {
    // Many frames in which nothing a transition reads changes, then the parameter it waits for.
    animator->Play("Running");
    h.RunFor(1.0f);
    EXPECT_EQ(Current(), "Running");
    animator->SetBool("end", true);
    h.Step();
    EXPECT_EQ(Current(), "Idle");

    // A trigger set and reset before the animator looks fires nothing; set again, it does.
    h.RunFor(0.2f);
    animator->SetTrigger("trigger0");
    animator->ResetTrigger("trigger0");
    h.RunFor(0.2f);
    EXPECT_EQ(Current(), "Idle");
    animator->SetTrigger("trigger0");
    h.Step();
    EXPECT_EQ(Current(), "Shock");

    // A transition added to the controller after the animator bound it works by its names.
    animator->Play("Walk");
    controller.Layers()[0].transitions.push_back(Transition("Walk", "Talk", {{"speed", AnimatorConditionMode::Greater, 1.0f}}));
    h.RunFor(0.2f);
    EXPECT_EQ(Current(), "Walk");
    animator->SetFloat("speed", 2.0f);
    h.Step();
    EXPECT_EQ(Current(), "Talk");
}

TEST_F(AnimatorTest, AnExitTimeTransitionAddedWhileNothingCouldFireIsSeen) {
    animator->Play("Running");  // its only way out waits for "end"
    h.RunFor(1.0f);
    AnimatorTransition leave = Transition("Running", "Wave");
    leave.hasExitTime = true;
    leave.exitTime = 0.5f;
    controller.Layers()[0].transitions.push_back(leave);
    h.RunFor(0.6f);  // a loop of "Running" lasts 0.5 s
    EXPECT_EQ(Current(), "Wave");
}

// Transforms no playing state animates are held at their rest pose, however often something else moves them,
// with one layer or several, whether the other property of the same transform is animated or not.
TEST(AnimatorTracksTest, TransformsNoStateAnimatesAreHeldAtRestWhatElseMovesThem) {
    engine::testing::Harness h;
    AnimatorController c;
    c.SetName("Arm");
    AnimatorControllerLayer base;
    base.defaultState = "Still";
    AnimatorState still;
    still.name = "Still";
    AnimatorState swing;
    swing.name = "Swing";
    swing.loop = true;
    auto track = [](std::string path, AnimatedProperty property, std::vector<AnimationKey> keys) {
        AnimationTrack t;
        t.path = std::move(path);
        t.property = property;
        t.keys = std::move(keys);
        return t;
    };
    swing.tracks = {track("Hand", AnimatedProperty::Position, {{0.0f, {0, 1, 0}}, {1.0f, {0, 2, 0}}}),
                    track("Hand/Finger", AnimatedProperty::Rotation, {{0.0f, {0, 0, 0}}, {1.0f, {0, 90, 0}}})};
    AnimatorState turn;  // gives the hand's rotation a rest pose to keep
    turn.name = "Turn";
    turn.tracks = {track("Hand", AnimatedProperty::Rotation, {{0.0f, {0, 0, 30}}})};
    base.states = {still, swing, turn};
    c.Layers().push_back(base);
    AnimatorControllerLayer overlay;
    overlay.name = "Overlay";
    overlay.states = {still};
    c.OnLoaded();

    const glm::quat turned = EulerToQuat({0, 0, 40});
    for (const bool twoLayers : {false, true}) {
        SCOPED_TRACE(twoLayers ? "two layers" : "one layer");
        if (twoLayers) c.Layers().push_back(overlay);
        auto& arm = h.Create("Arm");
        auto& hand = h.Create("Hand");
        hand.GetTransform().SetParent(&arm.GetTransform());
        auto& finger = h.Create("Finger");
        finger.GetTransform().SetParent(&hand.GetTransform());
        Transform& h1 = hand.GetTransform();
        Transform& f1 = finger.GetTransform();
        h1.SetLocalPosition({0.5f, 0, 0});
        auto& a = arm.AddComponent<Animator>();
        a.SetController(&c);

        for (int frame = 0; frame < 3; ++frame) a.Advance(0.1f);
        f1.SetLocalRotation(turned);  // moved by something else while at rest
        h1.SetLocalScale({2, 2, 2});  // a property no state animates is left as it is
        a.Advance(0.1f);
        EXPECT_EQ(f1.LocalRotation(), glm::quat(1, 0, 0, 0));
        EXPECT_EQ(h1.LocalScale(), glm::vec3(2, 2, 2));
        a.Advance(0.1f);
        h1.SetLocalPosition({3, 0, 0});
        a.Advance(0.1f);
        EXPECT_EQ(h1.LocalPosition(), glm::vec3(0.5f, 0, 0));

        a.Play("Swing");
        a.Advance(0.5f);
        EXPECT_NEAR(h1.LocalPosition().y, 1.5f, 1e-5f);
        h1.SetLocalRotation(turned);  // resting, on a transform whose position is animated
        a.Advance(0.1f);
        EXPECT_EQ(h1.LocalRotation(), glm::quat(1, 0, 0, 0));
        a.Advance(0.1f);
        h1.SetLocalRotation(turned);
        a.Advance(0.1f);
        EXPECT_EQ(h1.LocalRotation(), glm::quat(1, 0, 0, 0));

        a.Play("Still");
        a.Advance(0.1f);
        EXPECT_EQ(h1.LocalPosition(), glm::vec3(0.5f, 0, 0)) << "back at rest once the state stops animating it";
        EXPECT_EQ(f1.LocalRotation(), glm::quat(1, 0, 0, 0));
        f1.SetLocalRotation(turned);
        a.Advance(0.1f);
        EXPECT_EQ(f1.LocalRotation(), glm::quat(1, 0, 0, 0));
    }
}
