/*
 * Covers single tweens from creation to death: start values, eases, loops, delays, time scale,
 * ids, handles and targets that vanish. A test makes a Transform or a plain variable, starts a
 * tween on it, moves time on with Step and compares the value with one worked out from the elapsed
 * seconds. Record attaches a log entry to the lifecycle callbacks, and tests clear that log to
 * look at one phase alone. The manager belongs to the harness's runtime, so tweens and a changed
 * default ease stay within one test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/math/MathUtil.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweens.h"
#include "engine/tween/detail/TransformTracks.h"
#include "support/Harness.h"

using namespace engine;
using namespace engine::tween;

namespace {

// Binary-exact steps keep the expected positions exact.
constexpr float kStep = 0.25f;

// Later lambdas capture this fixture or locals of a test by reference, so those locals must be
// declared where they outlive the frames that are stepped.
class TweenTest : public ::testing::Test {
protected:
    engine::testing::Harness h;
    std::vector<std::string> events;

    Transform& Make(const std::string& name = "Mover", glm::vec3 at = glm::vec3(0)) {
        Transform& t = h.Create(name).GetTransform();
        t.SetLocalPosition(at);
        return t;
    }
    template <class T>
    void Record(T& tween, const std::string& tag = "") {
        // Callbacks are set on the tween behind the handle, so the caller's handle sees them. The
        // tag goes in front, as in "a.kill", and tells two recorded tweens apart in one log.
        // Setting one of these callbacks again later replaces the one from here.
        tween.OnStart([this, tag] { events.push_back(tag + "start"); })
            .OnUpdate([this, tag] { events.push_back(tag + "update"); })
            .OnStepComplete([this, tag] { events.push_back(tag + "step"); })
            .OnComplete([this, tag] { events.push_back(tag + "complete"); })
            .OnKill([this, tag] { events.push_back(tag + "kill"); });
    }
    // An object in `scene`, so that closing the scene destroys it at once.
    GameObject& MakeIn(Scene& scene, const std::string& name) {
        // A new object goes into the active scene, so the scene is switched for the creation and
        // put back afterwards. Objects made later by the test then land in the main scene again.
        Scene& main = h.GetScene();
        h.GetRuntime().SetActiveScene(scene);
        GameObject& go = GameObject::Create(h.GetRuntime(), name);
        h.GetRuntime().SetActiveScene(main);
        return go;
    }
    void Step(int frames = 1) { h.Step(frames, kStep); }
    TweenManager& Manager() { return TweenManager::Of(h.GetRuntime()); }
};

using Events = std::vector<std::string>;

// The start value is read when the delay ends and not when the tween is created. From 6 the way to
// 10 is 4 long, so a quarter of it gives 7; a start value of 0 would have given 2.5.
TEST_F(TweenTest, StartsAfterItsDelayFromTheValueAtThatMomentAndFiresCallbacksInOrder) {
    Transform& t = Make();
    Tween tween = LocalPosition(t, {10, 0, 0}, 1.0f).WithDelay(0.5f).WithEase(Ease::Linear);
    Record(tween);

    Step();  // 0.25: still waiting
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(tween.IsPlaying());
    t.SetLocalPosition({6, 0, 0});  // moved during the delay: the tween starts from here

    Step();  // 0.5: starts
    EXPECT_EQ(events, (Events{"start", "update"}));
    EXPECT_FLOAT_EQ(t.LocalPosition().x, 6.0f);

    Step();  // 0.75: a quarter of the way
    EXPECT_FLOAT_EQ(t.LocalPosition().x, 7.0f);
    Step(2);  // 1.25
    EXPECT_FLOAT_EQ(t.LocalPosition().x, 9.0f);
    EXPECT_TRUE(tween.IsActive());

    // Clearing here leaves the events of the final frame alone in the log. That frame still sends
    // an update before step, complete and kill.
    events.clear();
    Step();  // 1.5: the end
    EXPECT_FLOAT_EQ(t.LocalPosition().x, 10.0f);
    EXPECT_EQ(events, (Events{"update", "step", "complete", "kill"}));
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(Manager().ActiveCount(), 0);

    events.clear();
    Step(4);
    EXPECT_TRUE(events.empty());
}

TEST_F(TweenTest, UsesOutQuadWhenNoEaseIsSet) {
    Transform& t = Make();
    LocalPosition(t, {8, 0, 0}, 1.0f);
    h.Step(2, kStep);  // half way: OutQuad(0.5) = 0.75
    EXPECT_FLOAT_EQ(t.LocalPosition().x, 6.0f);

    // The new default is for tweens created after this call: 8 * 0.5 = 4, where OutQuad gave 6.
    Manager().SetDefaultEase(Ease::Linear);
    Transform& u = Make("Other");
    LocalPosition(u, {8, 0, 0}, 1.0f);
    h.Step(2, kStep);
    EXPECT_FLOAT_EQ(u.LocalPosition().x, 4.0f);
}

// One point on an ease: the input progress t and the eased progress expected for it.
struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

// EvaluateEase needs no runtime, so this test does without the fixture.
TEST(TweenEase, KeyPointsOfEveryEase) {
    const float s = kDefaultOvershoot;
    // Written in terms of s so that it follows the constant. It comes down to 0.125 - 0.125 * s,
    // so a larger overshoot pulls the curve lower.
    const float inBackHalf = 0.125f * (s + 1) - 0.25f * s;  // t^2 ((s+1) t - s) at 0.5
    // The Out form mirrors the In form, as in 1 - 0.125 = 0.875 for the cubic. InOut squeezes both
    // into halves: InOutCubic at 0.25 is 0.5 cubed, halved, which is 0.0625, and at 0.75 it is 1 -
    // 0.0625.
    const EaseCase cases[] = {
        {Ease::Linear, 0.25f, 0.25f},      {Ease::InSine, 0.5f, 1 - std::cos(0.25f * 3.14159265f)},
        {Ease::OutSine, 0.5f, std::sin(0.25f * 3.14159265f)},
        {Ease::InOutSine, 0.25f, (1 - std::cos(0.25f * 3.14159265f)) / 2},
        {Ease::InOutSine, 0.5f, 0.5f},     {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},      {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},  {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},    {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},   {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::InOutQuart, 0.75f, 0.96875f}, {Ease::InBack, 0.5f, inBackHalf},
        {Ease::OutBack, 0.5f, 1 - inBackHalf}, {Ease::InOutBack, 0.5f, 0.5f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f) << ToString(c.ease) << " at " << c.t;

    // Every ease runs from 0 to 1, and stays put outside its range.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBack); ++e) {
        // The cast relies on the enum running without gaps from 0 to InOutBack. An ease added
        // behind InOutBack is not reached until the loop's bound is moved.
        const auto ease = static_cast<Ease>(e);
        EXPECT_NEAR(EvaluateEase(ease, 0.0f), 0.0f, 1e-6f) << ToString(ease);
        EXPECT_NEAR(EvaluateEase(ease, 1.0f), 1.0f, 1e-6f) << ToString(ease);
        EXPECT_NEAR(EvaluateEase(ease, 2.0f), 1.0f, 1e-6f) << ToString(ease);
    }

    // Back pulls about 10% the wrong way, and with no overshoot it is a plain cubic.
    float lowest = 1;
    // The lowest point lies between the ends, so the curve is sampled at 101 points; the tolerance
    // below allows for missing the exact minimum.
    for (int i = 0; i <= 100; ++i) lowest = std::min(lowest, EvaluateEase(Ease::InBack, i / 100.0f));
    EXPECT_NEAR(lowest, -0.1f, 0.002f);
    // Without overshoot the formula is t cubed: 0.7 * 0.7 * 0.7 = 0.343.
    EXPECT_NEAR(EvaluateEase(Ease::InBack, 0.7f, 0.0f), 0.343f, 1e-5f);
    // With an overshoot of 3 the value is 0.125 - 0.375 = -0.25.
    EXPECT_GT(EvaluateEase(Ease::InBack, 0.5f, 3.0f), -1.0f);
    EXPECT_LT(EvaluateEase(Ease::InBack, 0.5f, 3.0f), inBackHalf);
}

TEST_F(TweenTest, CurveEasesFollowTheirKeysOrAFunction) {
    // Sorted, the keys are (0, 0), (0.5, 1) and (1, 1): a straight rise to 1 and then a flat
    // stretch. So 0.25 gives 0.5, 0.75 gives 1, and input before the first key gives that key's
    // value.
    const EaseCurve curve({{1, 1}, {0, 0}, {0.5f, 1}});  // sorted on construction
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.75f), 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(-1.0f), 0.0f);
    // A curve without keys passes its input through, just like the linear one.
    EXPECT_FLOAT_EQ(EaseCurve().Evaluate(0.3f), 0.3f);
    EXPECT_FLOAT_EQ(EaseCurve::Linear().Evaluate(0.3f), 0.3f);

    Transform& a = Make("A");
    Transform& b = Make("B");
    LocalPosition(a, {4, 0, 0}, 1.0f).WithEase(curve);
    LocalPosition(b, {4, 0, 0}, 1.0f).WithEase([](float t) { return t * t * t; });
    Step();
    EXPECT_FLOAT_EQ(a.LocalPosition().x, 2.0f);
    // The function gets the plain progress: 0.25 cubed is 1/64, times 4.
    EXPECT_FLOAT_EQ(b.LocalPosition().x, 4.0f / 64.0f);
    Step();
    // The curve reaches 1 at half time, so the object is at its goal while the tween still runs.
    EXPECT_FLOAT_EQ(a.LocalPosition().x, 4.0f);
}

// Both tweens run side by side to compare the loop kinds at the same moments. The yoyo one has two
// loops and ends at 2.0 s, the restarting one has three and ends at 3.0 s.
TEST_F(TweenTest, RestartLoopsJumpBackAndYoyoLoopsRunBackEachWithAStepCallback) {
    Transform& r = Make("R");
    Transform& y = Make("Y");
    int restartSteps = 0, yoyoSteps = 0, completes = 0;
    LocalPosition(r, {4, 0, 0}, 1.0f)
        .WithEase(Ease::Linear)
        .WithLoops(3, LoopType::Restart)
        .OnStepComplete([&] { ++restartSteps; })
        .OnComplete([&] { ++completes; });
    LocalPosition(y, {4, 0, 0}, 1.0f)
        .WithEase(Ease::InQuad)
        .WithLoops(2, LoopType::Yoyo)
        .OnStepComplete([&] { ++yoyoSteps; })
        .OnComplete([&] { ++completes; });

    Step(2);  // 0.5
    EXPECT_FLOAT_EQ(r.LocalPosition().x, 2.0f);
    EXPECT_FLOAT_EQ(y.LocalPosition().x, 1.0f);
    Step(2);  // 1.0: first loops done
    EXPECT_EQ(restartSteps, 1);
    EXPECT_EQ(yoyoSteps, 1);
    EXPECT_FLOAT_EQ(r.LocalPosition().x, 0.0f);  // the next loop begins at the start
    EXPECT_FLOAT_EQ(y.LocalPosition().x, 4.0f);  // the way back begins at the end
    Step();  // 1.25
    EXPECT_FLOAT_EQ(r.LocalPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(y.LocalPosition().x, 4.0f * 0.75f * 0.75f);  // the ease played backwards
    Step(3);  // 2.0: the yoyo is home
    EXPECT_FLOAT_EQ(y.LocalPosition().x, 0.0f);
    EXPECT_EQ(yoyoSteps, 2);
    EXPECT_EQ(completes, 1);
    Step(4);  // 3.0
    // Unlike the earlier loop ends, the last one does not jump back: the tween stays at its end
    // value.
    EXPECT_FLOAT_EQ(r.LocalPosition().x, 4.0f);
    EXPECT_EQ(restartSteps, 3);
    EXPECT_EQ(completes, 2);
}

TEST_F(TweenTest, EndlessAndIncrementalLoops) {
    Transform& e = Make("Endless");
    Transform& i = Make("Incremental");
    int steps = 0;
    Tween endless = LocalPosition(e, {1, 0, 0}, 0.5f).WithLoops(-1, LoopType::Yoyo).OnStepComplete([&] { ++steps; });
    LocalPosition(i, {2, 0, 0}, 1.0f).WithEase(Ease::Linear).WithLoops(3, LoopType::Incremental);

    h.Step(40, kStep);  // 10 s
    EXPECT_TRUE(endless.IsPlaying());
    // 10 s hold 20 loops of 0.5 s; the way there and the way back count as one loop each.
    EXPECT_EQ(steps, 20);
    // Each incremental loop continues from where the last one ended, so three loops of 2 add up to
    // 6.
    EXPECT_FLOAT_EQ(i.LocalPosition().x, 6.0f);

    // One long step over several loops reports each of them.
    Transform& fast = Make("Fast");
    int fastSteps = 0;
    LocalPosition(fast, {1, 0, 0}, 0.1f).WithLoops(3).OnStepComplete([&] { ++fastSteps; });
    h.Step(1, 0.25f);
    // 0.25 s cover two whole loops of 0.1 s and half of the third, so two reports come in one
    // frame. The next frame is longer than what remains and reports just the last loop.
    EXPECT_EQ(fastSteps, 2);
    h.Step(1, 0.25f);
    EXPECT_EQ(fastSteps, 3);

    // Completing an endless tween ends its current loop.
    endless.Complete();
    EXPECT_FALSE(endless.IsActive());
}

// The manager moves a tween within its loop by a shorter way than a sequence moving its item; steps that
// seldom land on a loop end must still give the same values, bit for bit, and the same callbacks. (The
// lengths are exact in float, as a sequence keeps its loop length.)
TEST_F(TweenTest, StepsInsideALoopMatchTheSameTweenDrivenByASequence) {
    // One run of the comparison: a loop type, an ease and a delay to use together.
    struct Case {
        LoopType type;
        Ease ease;
        float delay;
    };
    for (const Case c : {Case{LoopType::Yoyo, Ease::InOutSine, 0.0f}, Case{LoopType::Restart, Ease::OutQuad, 0.25f},
                         Case{LoopType::Incremental, Ease::InBack, 0.375f}}) {
        Transform& alone = Make("Alone");
        Transform& inside = Make("Inside");
        Events aloneEvents, insideEvents;
        // Builds the same tween for either side. The update log holds the position as text, so an
        // extra, missing or different update shows up when the logs are compared.
        auto make = [&](Transform& t, Events& log) {
            return LocalPosition(t, {3, 1, 0}, 0.75f)
                .WithEase(c.ease)
                .WithDelay(c.delay)
                .WithLoops(5, c.type)
                .OnStart([&log] { log.push_back("start"); })
                .OnUpdate([&log, &t] { log.push_back(std::to_string(t.LocalPosition().x)); })
                .OnStepComplete([&log] { log.push_back("step"); })
                .OnComplete([&log] { log.push_back("complete"); });
        };
        make(alone, aloneEvents);
        // The same tween as the one item of a sequence, which moves it in place of the manager.
        Manager().CreateSequence().Append(make(inside, insideEvents));

        for (int frame = 0; frame < 40; ++frame) {
            // 0.13 s seldom meets a loop end of 0.75 s. Forty frames make 5.2 s, enough for five
            // loops (3.75 s) and the longest delay (0.375 s).
            h.Step(1, 0.13f);
            // Compares exactly, without a tolerance. ASSERT stops at the first frame that differs,
            // because later frames would just repeat the failure.
            ASSERT_EQ(alone.LocalPosition(), inside.LocalPosition()) << "frame " << frame << ", " << ToString(c.ease);
        }
        EXPECT_EQ(aloneEvents, insideEvents) << ToString(c.ease);
        EXPECT_EQ(std::count(aloneEvents.begin(), aloneEvents.end(), "step"), 5);
        EXPECT_EQ(aloneEvents.back(), "complete");
        // Clears the manager before the next case; the callbacks hold references to logs that end
        // with this loop body.
        Manager().KillAll();
    }
}

// Relative adds the given value to the start: (5, 0, 0) + (1, 2, 0) = (6, 2, 0). From swaps the
// roles, so the tween begins at the given value and ends where the object was. With both, the
// start is 2 + 4 = 6 and the end is 2.
TEST_F(TweenTest, RelativeAndFrom) {
    Transform& rel = Make("Rel", {5, 0, 0});
    Transform& from = Make("From", {2, 0, 0});
    Transform& both = Make("Both", {2, 0, 0});
    LocalPosition(rel, {1, 2, 0}, 1.0f).WithEase(Ease::Linear).Relative();
    LocalPosition(from, {10, 0, 0}, 1.0f).WithEase(Ease::Linear).From();
    LocalPosition(both, {4, 0, 0}, 1.0f).WithEase(Ease::Linear).From().Relative();

    Step();
    EXPECT_FLOAT_EQ(from.LocalPosition().x, 8.0f);  // from 10 towards 2
    EXPECT_FLOAT_EQ(both.LocalPosition().x, 5.0f);  // from 6 towards 2
    Step(3);
    EXPECT_EQ(rel.LocalPosition(), glm::vec3(6, 2, 0));
    EXPECT_FLOAT_EQ(from.LocalPosition().x, 2.0f);
    EXPECT_FLOAT_EQ(both.LocalPosition().x, 2.0f);

    // A one-axis tween leaves the other axes to whoever else moves them.
    Transform& axis = Make("Axis", {1, 1, 1});
    // Half way through, another write sets x and z to 7 and passes y on unchanged. If the tween
    // wrote the whole vector, the last check would find 1 in x and z.
    LocalPositionAxis(axis, Axis::Y, 3.0f, 1.0f).WithEase(Ease::Linear);
    Step(2);
    axis.SetLocalPosition({7, axis.LocalPosition().y, 7});
    Step(2);
    EXPECT_EQ(axis.LocalPosition(), glm::vec3(7, 3, 7));
}

TEST_F(TweenTest, RotationsScalesPunchesAndJumps) {
    Transform& shortWay = Make("Short");
    // From 350 to 10 the short way is 20 degrees forwards, so half way lies at 360, which reads as
    // 0.
    shortWay.SetLocalEulerAngles({0, 350, 0});
    Transform& fullTurn = Make("Full");
    Transform& quat = Make("Quat");
    Transform& scale = Make("Scale");
    Transform& punch = Make("Punch");
    Transform& jump = Make("Jump");

    LocalRotation(shortWay, glm::vec3(0, 10, 0), 1.0f).WithEase(Ease::Linear);
    std::vector<float> yaw;
    // FullTurn keeps the 720 degrees as two real turns; the short way would see no distance at
    // all. The yaw is recorded on each update because the end pose looks the same as the start.
    LocalRotation(fullTurn, glm::vec3(0, 720, 0), 1.0f, RotateMode::FullTurn)
        .WithEase(Ease::Linear)
        .OnUpdate([&] { yaw.push_back(fullTurn.LocalEulerAngles().y); });
    LocalRotation(quat, EulerToQuat({90, 0, 0}), 1.0f);
    ScaleAxis(scale, Axis::X, 3.0f, 1.0f).WithEase(Ease::Linear);
    ScalePunch(punch, glm::vec3(1), 1.0f, 2, 0.5f);
    Jump(jump, {4, 0, 0}, 2.0f, 1, 1.0f).WithEase(Ease::Linear);

    Step(2);  // half way
    EXPECT_NEAR(shortWay.LocalEulerAngles().y, 0.0f, 1e-3f);  // 350 -> 10 passes 0, not 180
    EXPECT_NEAR(yaw.back(), 0.0f, 1e-3f);                      // 360 of 720 degrees
    EXPECT_FLOAT_EQ(scale.LocalScale().x, 2.0f);
    EXPECT_FLOAT_EQ(scale.LocalScale().y, 1.0f);
    EXPECT_NEAR(jump.LocalPosition().x, 2.0f, 1e-5f);
    // The jump has height 2 and a single arc, so the top falls at half time and the object is back
    // at y = 0 in the end.
    EXPECT_NEAR(jump.LocalPosition().y, 2.0f, 1e-5f);  // the top of the arc
    Step(2);
    EXPECT_NEAR(shortWay.LocalEulerAngles().y, 10.0f, 1e-3f);
    // The full turn went round: a quarter in, it faced 180.
    ASSERT_EQ(yaw.size(), 4u);
    // A quarter of 720 is 180. The size check above stops the test first if no such entry exists.
    EXPECT_NEAR(yaw[0], 180.0f, 1e-3f);
    // A quaternion and its negative are the same rotation, so the dot product is compared by its
    // absolute value.
    EXPECT_NEAR(glm::abs(glm::dot(quat.LocalRotation(), EulerToQuat({90, 0, 0}))), 1.0f, 1e-5f);
    EXPECT_NEAR(glm::length(punch.LocalScale() - glm::vec3(1)), 0.0f, 1e-5f);  // settled back
    EXPECT_NEAR(jump.LocalPosition().y, 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(jump.LocalPosition().x, 4.0f);

    // The punch shape: first swing to the punch, swings past the start scaled by elasticity.
    EXPECT_NEAR(tween::detail::PunchTrack::Shape(0.125f, 2, 0.5f), 0.875f, 1e-5f);
    // The swings shrink with the time left. At 0.125 the peak is 1 - 0.125 = 0.875; at 0.375 it is
    // 1 - 0.375 = 0.625, turned round and halved by the elasticity of 0.5.
    EXPECT_NEAR(tween::detail::PunchTrack::Shape(0.375f, 2, 0.5f), -0.5f * 0.625f, 1e-5f);
}

// The child starts at world x = 10 because its parent stands there. Moving it to world 0 passes 5
// half way and leaves a local x of -10, which shows that the tween works in world space and
// converts back.
TEST_F(TweenTest, WorldPositionUnderAMovedParent) {
    Transform& parent = Make("Parent", {10, 0, 0});
    Transform& child = h.Create("Child", &parent).GetTransform();
    Position(child, {0, 0, 0}, 1.0f).WithEase(Ease::Linear);
    Step(2);
    EXPECT_NEAR(child.Position().x, 5.0f, 1e-5f);
    Step(2);
    EXPECT_NEAR(child.Position().x, 0.0f, 1e-5f);
    EXPECT_NEAR(child.LocalPosition().x, -10.0f, 1e-5f);
}

TEST_F(TweenTest, KillWithAndWithoutCompletion) {
    Transform& a = Make("A");
    Transform& b = Make("B");
    Tween ta = LocalPosition(a, {4, 0, 0}, 1.0f).WithEase(Ease::Linear);
    Tween tb = LocalPosition(b, {4, 0, 0}, 1.0f).WithEase(Ease::Linear);
    Record(ta, "a.");
    Record(tb, "b.");
    Step();
    events.clear();

    // Plain Kill sends the kill event alone and leaves the value where it is. Kill(true) first
    // goes through a normal end, with update, step and complete, and then kills.
    ta.Kill();
    tb.Kill(true);
    EXPECT_EQ(events, (Events{"a.kill", "b.update", "b.step", "b.complete", "b.kill"}));
    EXPECT_FLOAT_EQ(a.LocalPosition().x, 1.0f);  // left where it was
    EXPECT_FLOAT_EQ(b.LocalPosition().x, 4.0f);
    EXPECT_FALSE(ta.IsActive());
    EXPECT_FALSE(tb.IsActive());

    // A dead handle is inert.
    events.clear();
    ta.Play();
    ta.Restart();
    ta.Complete();
    ta.Kill(true);
    // The builder calls must do nothing as well; the eight frames below would be long enough for
    // the delay and a late callback.
    ta.WithDelay(3).OnComplete([&] { events.push_back("late"); });
    Step(8);
    EXPECT_TRUE(events.empty());
    EXPECT_FLOAT_EQ(a.LocalPosition().x, 1.0f);

    // Complete without auto-kill keeps the tween for Rewind.
    Transform& c = Make("C");
    Tween tc = LocalPosition(c, {4, 0, 0}, 1.0f).WithAutoKill(false);
    Record(tc);
    // Completes the tween before it has run a frame. It still has to start first, since that is
    // when it reads the value that Rewind returns to. No kill event follows because auto-kill is
    // off.
    tc.Complete();
    EXPECT_EQ(events, (Events{"start", "update", "step", "complete"}));
    EXPECT_TRUE(tc.IsActive());
    EXPECT_TRUE(tc.IsComplete());
    tc.Rewind();
    EXPECT_FLOAT_EQ(c.LocalPosition().x, 0.0f);

    // Also for a tween of no length, which jumps straight to its end.
    Transform& z = Make("Z");
    Tween tz = LocalPosition(z, {4, 0, 0}, 0.0f).WithAutoKill(false);
    Step();
    EXPECT_FLOAT_EQ(z.LocalPosition().x, 4.0f);
    // Even with no length the start value was kept before the jump to the end, so Rewind can
    // restore it.
    tz.Rewind();
    EXPECT_FLOAT_EQ(z.LocalPosition().x, 0.0f);
    EXPECT_FALSE(tz.IsComplete());
    // A copied handle refers to the same tween and so compares equal; tc refers to another one.
    Tween same = tz;
    EXPECT_TRUE(same == tz);
    EXPECT_FALSE(same == tc);
}

TEST_F(TweenTest, ADestroyedTargetEndsTheTweenSilently) {
    GameObject& go = h.Create("Doomed");
    Tween tween = LocalPosition(go.GetTransform(), {4, 0, 0}, 1.0f).WithLoops(-1);
    Record(tween);
    // This tween writes through a function and has no object of its own. WithTarget ties its life
    // to go.
    Tween value = Value<float>(0.0f, 1.0f, 1.0f, [](float) {}).WithTarget(go);
    Record(value, "v.");
    Step();
    events.clear();

    Destroy(&go);  // gone at the end of the next frame, which still moves it
    Step();
    // The frame before this still sent updates, so the log is cleared again. From here on not even
    // a kill event may come.
    events.clear();
    Step(4);
    EXPECT_EQ(events, Events{});
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(value.IsActive());
    EXPECT_EQ(Manager().ActiveCount(), 0);
    tween.Kill(true);  // no-op
    EXPECT_TRUE(events.empty());
}

TEST_F(TweenTest, ATargetDestroyedAtOnceFromItsOwnCallbackIsNeverTouchedAgain) {
    Scene& other = h.GetRuntime().CreateScene("Other");
    GameObject& go = MakeIn(other, "Gone");
    Tween tween = LocalPosition(go.GetTransform(), {4, 0, 0}, 1.0f);
    Record(tween);
    // Replaces the start callback set by Record, which is why "start" is logged once. The scene
    // closes in the middle of the tween's own update, so the tween has to check its target again
    // before it writes; neither an update nor a kill may follow.
    tween.OnStart([&] {
        events.push_back("start");
        h.GetRuntime().CloseScene(other);  // destroys the target now
    });
    Step(3);
    EXPECT_EQ(events, (Events{"start"}));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, TargetsDestroyedAtOnceByAnEarlierTweenInTheSameFrameAreNeverTouchedAgain) {
    // Many quiet frames first, so every tween has long seen its target alive when it goes.
    Scene& other = h.GetRuntime().CreateScene("Other");
    GameObject& go = MakeIn(other, "Gone");
    bool close = false;
    // Created before the others, so it runs before them in a frame. It has no target and therefore
    // outlives the scene it closes.
    Tween closer = Value<float>(0.0f, 1.0f, 10.0f, [](float) {}).OnUpdate([&] {
        if (!close) return;
        // The flag is reset before the call, so the scene is closed once even though updates go
        // on.
        close = false;
        h.GetRuntime().CloseScene(other);  // destroys the targets now
    });
    Tween moved = LocalPosition(go.GetTransform(), {4, 0, 0}, 10.0f);
    int writes = 0;
    Tween value = Value<float>(0.0f, 1.0f, 10.0f, [&](float) { ++writes; }).WithTarget(go);
    Step(8);
    EXPECT_EQ(writes, 8);

    close = true;
    // The first of these frames closes the scene and then reaches the other two tweens. The count
    // staying at 8 shows that value was not written even in that frame.
    Step(2);
    EXPECT_EQ(writes, 8);
    EXPECT_TRUE(closer.IsActive());
    EXPECT_FALSE(moved.IsActive());
    EXPECT_FALSE(value.IsActive());
}

TEST_F(TweenTest, TimeScaleAndUnscaledTime) {
    Transform& scaled = Make("Scaled");
    Transform& real = Make("Real");
    LocalPosition(scaled, {4, 0, 0}, 1.0f).WithEase(Ease::Linear);
    LocalPosition(real, {4, 0, 0}, 1.0f).WithEase(Ease::Linear).WithUnscaledTime();
    int scaledCalls = 0, realCalls = 0;
    CallAfter(0.5f, [&] { ++scaledCalls; });
    // The last argument puts this call on unscaled time.
    CallAfter(0.5f, [&] { ++realCalls; }, true);

    Time::SetTimeScale(0.5f);
    Step(2);
    // Two frames are 0.5 s of real time but 0.25 s at half speed, so scaled is a quarter of the
    // way and real half way.
    EXPECT_FLOAT_EQ(scaled.LocalPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(real.LocalPosition().x, 2.0f);
    EXPECT_EQ(scaledCalls, 0);
    EXPECT_EQ(realCalls, 1);

    Time::SetTimeScale(0.0f);
    Step(4);
    EXPECT_FLOAT_EQ(scaled.LocalPosition().x, 1.0f);  // frozen
    EXPECT_FLOAT_EQ(real.LocalPosition().x, 4.0f);
    EXPECT_EQ(scaledCalls, 0);

    Time::SetTimeScale(1.0f);
    Step(1);
    // 0.25 s were collected at half speed and none while time stood still, so this frame brings
    // the call to its 0.5 s.
    EXPECT_EQ(scaledCalls, 1);
    EXPECT_EQ(realCalls, 1);
}

// An id may be a string or a number, and several tweens may share one. The ById calls return how
// many tweens they matched.
TEST_F(TweenTest, PlayRewindRestartAndKillById) {
    Transform& a1 = Make("A1");
    Transform& a2 = Make("A2");
    Transform& b = Make("B");
    int plays = 0, pauses = 0;
    LocalPosition(a1, {4, 0, 0}, 1.0f)
        .WithEase(Ease::Linear)
        .WithId("a")
        .WithAutoKill(false)
        .OnPlay([&] { ++plays; })
        .OnPause([&] { ++pauses; });
    LocalPosition(a2, {8, 0, 0}, 1.0f).WithEase(Ease::Linear).WithId("a").WithAutoKill(false);
    Tween tb = LocalPosition(b, {4, 0, 0}, 4.0f).WithEase(Ease::Linear).WithId(7);
    int starts = 0;
    Tween late = LocalPosition(Make("Late"), {4, 0, 0}, 1.0f).WithId("late").WithDelay(0.5f).WithAutoPlay(false);
    late.OnStart([&] { ++starts; });

    Step(2);
    EXPECT_EQ(Manager().RewindById("a"), 2);
    EXPECT_FLOAT_EQ(a1.LocalPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(a2.LocalPosition().x, 0.0f);
    Step(2);  // rewound tweens are paused
    EXPECT_FLOAT_EQ(a1.LocalPosition().x, 0.0f);
    // The count covers matching tweens, even ones whose state does not change. The pause callback
    // fired once, for the rewind, and must not fire again here.
    EXPECT_EQ(Manager().PauseById("a"), 2);  // already paused: no second pause
    EXPECT_EQ(Manager().PlayById("a"), 2);
    Step();
    EXPECT_FLOAT_EQ(a2.LocalPosition().x, 2.0f);
    EXPECT_EQ(pauses, 1);
    // Only PlayById counts here; starting by itself on creation did not call OnPlay.
    EXPECT_EQ(plays, 1);

    EXPECT_EQ(Manager().KillById(7, true), 1);
    EXPECT_FLOAT_EQ(b.LocalPosition().x, 4.0f);
    EXPECT_FALSE(tb.IsActive());
    EXPECT_EQ(Manager().KillById("nothing"), 0);
    // The tween with id 7 was killed above, so the id no longer matches anything.
    EXPECT_EQ(Manager().PlayById(7), 0);

    // Created paused: waits for Play, then runs its delay.
    Step(4);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(Manager().PlayById("late"), 1);
    Step(1);
    EXPECT_EQ(starts, 0);
    Step(1);
    EXPECT_EQ(starts, 1);
    // Restart runs the delay again and fires OnStart again.
    EXPECT_EQ(Manager().RestartById("late"), 1);
    Step(1);
    EXPECT_EQ(starts, 1);
    Step(1);
    EXPECT_EQ(starts, 2);
}

TEST_F(TweenTest, KillByTargetAndKillAll) {
    Transform& a = Make("A");
    Transform& b = Make("B");
    Tween a1 = LocalPosition(a, {1, 0, 0}, 1.0f);
    Tween a2 = Scale(a, 2.0f, 1.0f);
    Tween b1 = LocalPosition(b, {1, 0, 0}, 1.0f);
    Tween v = Value<int>(0, 10, 1.0f, [](int) {});
    EXPECT_EQ(Manager().KillByTarget(a), 2);
    EXPECT_FALSE(a1.IsActive());
    EXPECT_FALSE(a2.IsActive());
    EXPECT_TRUE(b1.IsActive());
    // The tween on b and the value tween, which has no target and so could not be reached through
    // KillByTarget.
    EXPECT_EQ(Manager().KillAll(), 2);
    EXPECT_EQ(Manager().ActiveCount(), 0);
    EXPECT_FALSE(v.IsActive());
}

// There are two forms. One takes a getter and a setter and starts from the current value; the
// other takes fixed start and end values and a setter.
TEST_F(TweenTest, ValueTweensOfEveryKind) {
    float f = 0;
    int n = 0;
    glm::vec2 v2{0};
    glm::vec4 colour{1, 1, 1, 1};
    Value<float>([&] { return f; }, [&](float x) { f = x; }, 2.0f, 1.0f).WithEase(Ease::Linear);
    Value<int>(0, 10, 1.0f, [&](int x) { n = x; }).WithEase(Ease::Linear);
    Value<glm::vec2>(glm::vec2(0), glm::vec2(4, 8), 1.0f, [&](glm::vec2 x) { v2 = x; }).WithEase(Ease::Linear);
    Value<glm::vec4>([&] { return colour; }, [&](glm::vec4 c) { colour = c; }, glm::vec4(1, 1, 1, 0), 1.0f)
        .WithEase(Ease::Linear);
    Step();
    EXPECT_FLOAT_EQ(f, 0.5f);
    EXPECT_EQ(n, 3);  // 2.5 rounds away from zero
    EXPECT_EQ(v2, glm::vec2(1, 2));
    // Alpha goes from 1 to 0, so a quarter of the way leaves 0.75.
    EXPECT_FLOAT_EQ(colour.a, 0.75f);
    Step(3);
    EXPECT_EQ(n, 10);
    EXPECT_FLOAT_EQ(colour.a, 0.0f);
}

TEST_F(TweenTest, RunsOnSwitchedOffObjects) {
    GameObject& go = h.Create("Hidden");
    LocalPosition(go.GetTransform(), {4, 0, 0}, 1.0f);
    // Switched off after the tween was made and before its first frame; the manager moves it all
    // the same.
    go.SetActive(false);
    Step(4);
    EXPECT_FLOAT_EQ(go.GetTransform().LocalPosition().x, 4.0f);
}

TEST_F(TweenTest, CallbacksMayKillRestartOrMakeTweensAndAThrowIsLogged) {
    Transform& t = Make();
    int updates = 0;
    // The handle is declared before it is assigned, so the callback can capture it by reference
    // and find the finished handle when it runs.
    Tween self;
    self = LocalPosition(t, {4, 0, 0}, 1.0f).OnUpdate([&] {
        if (++updates == 2) self.Kill();
    });
    std::optional<Tween> spawned;
    int restarts = 0;
    Tween restarter = Value<float>(0.0f, 1.0f, 0.5f, [](float) {}).WithAutoKill(false);
    restarter.OnComplete([&] {
        // Restarting from inside the completion callback gives completions at 0.5, 1.0 and 1.5 s.
        // The third creates a new tween from within the update instead, which fires 0.25 s later
        // and so fits into the 2 s stepped below.
        if (++restarts < 3) restarter.Restart();
        else spawned = CallAfter(0.25f, [&] { events.push_back("spawned"); });
    });
    // The setter throws on each write. The exception goes to the log, while the tween keeps its
    // time and completes, and the other tweens are not disturbed.
    Value<float>(0.0f, 1.0f, 0.5f, [](float) { throw std::runtime_error("boom"); }).OnComplete([&] {
        events.push_back("thrower completed");
    });

    Step(8);
    EXPECT_EQ(updates, 2);
    EXPECT_FALSE(self.IsActive());
    EXPECT_EQ(restarts, 3);
    EXPECT_EQ(events, (Events{"thrower completed", "spawned"}));
    EXPECT_TRUE(h.Log().Contains(LogLevel::Exception, "boom"));
}

// The harness lives in an inner block so that the runtime is destroyed while the handle is still
// held. Calls on it then have to do nothing, and Elapsed has to return 0.
TEST(TweenHandle, IsInertOnceTheRuntimeIsGone) {
    Tween kept;
    {
        engine::testing::Harness h;
        kept = LocalPosition(h.Create("A").GetTransform(), {1, 0, 0}, 1.0f);
        h.Step(1, kStep);
        EXPECT_TRUE(kept.IsActive());
    }
    EXPECT_FALSE(kept.IsActive());
    kept.Kill(true);
    kept.Play();
    EXPECT_FLOAT_EQ(kept.Elapsed(), 0.0f);
}

}  // namespace
