/*
 * Builds sequences from tweens, intervals, callbacks and nested sequences, steps them in quarter
 * seconds and checks both the positions and the order of events. Mark makes callbacks that write a
 * tag and the current time into one shared list, and Move attaches such marks to the start and end
 * of a tween. Comparing that list as a whole catches a missing, doubled or misplaced callback as
 * well as a late one. Items are added before the sequence first runs, since changes after that are
 * refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweens.h"
#include "support/Harness.h"

using namespace engine;
using namespace engine::tween;

namespace {

constexpr float kStep = 0.25f;
using Events = std::vector<std::string>;

// The event list and the harness belong to the fixture, so a test begins with no events and its
// clock at zero.
class TweenSequenceTest : public ::testing::Test {
protected:
    engine::testing::Harness h;
    Events events;

    Transform& Make(const std::string& name) { return h.Create(name).GetTransform(); }
    void Step(int frames = 1) { h.Step(frames, kStep); }
    // "tag@time" for each callback, the time in seconds since the test began.
    std::function<void()> Mark(const std::string& tag) {
        // The time is read when the callback fires, not when Mark is called. The tag is captured
        // by copy because the argument is often a temporary string.
        return [this, tag] {
            // to_string writes six decimals, so "1.500000" is cut to "1.50". From 10 s on the cut
            // would leave one decimal, as in "10.2", so the tests stay below that.
            events.push_back(tag + "@" + std::to_string(h.GetRuntime().GetTime().time).substr(0, 4));
        };
    }
    // Linear keeps the expected positions simple. The two marks show when the sequence really
    // began and ended the item.
    Tween Move(Transform& t, glm::vec3 to, float duration, const std::string& tag) {
        return LocalPosition(t, to, duration).WithEase(Ease::Linear).OnStart(Mark(tag + ".start")).OnComplete(
            Mark(tag + ".end"));
    }
    TweenManager& Manager() { return TweenManager::Of(h.GetRuntime()); }
};

TEST_F(TweenSequenceTest, AppendJoinInsertIntervalsAndCallbacksRunOnOneTimeline) {
    Transform& a = Make("A");
    Transform& b = Make("B");
    Transform& c = Make("C");
    Transform& d = Make("D");
    Sequence seq = NewSequence();
    seq.Append(Move(a, {4, 0, 0}, 1.0f, "a"))         // 0 .. 1
        .Join(Move(b, {0, 2, 0}, 0.5f, "b"))          // 0 .. 0.5, with a
        .AppendInterval(0.5f)                         // 1 .. 1.5
        .AppendCallback(Mark("cb"))                   // 1.5
        .Append(Move(d, {0, 0, 4}, 1.0f, "d"))        // 1.5 .. 2.5
        .Insert(0.5f, Move(c, {8, 0, 0}, 0.5f, "c"))  // 0.5 .. 1, inserted last
        .InsertCallback(0.75f, Mark("at0.75"));
    seq.OnStart(Mark("seq.start")).OnComplete(Mark("seq.end"));
    // 1 + 0.5 + 1 = 2.5. The joined and inserted items end inside that span and so add nothing to
    // it.
    EXPECT_FLOAT_EQ(seq.Duration(), 2.5f);

    Step(2);  // 0.5
    EXPECT_FLOAT_EQ(a.LocalPosition().x, 2.0f);
    EXPECT_FLOAT_EQ(b.LocalPosition().y, 2.0f);
    // c starts at exactly 0.5, so it has begun but not moved; a frame later it is half way through
    // its 0.5 s.
    EXPECT_FLOAT_EQ(c.LocalPosition().x, 0.0f);
    Step();  // 0.75
    EXPECT_FLOAT_EQ(c.LocalPosition().x, 4.0f);
    Step(3);  // 1.5
    EXPECT_FLOAT_EQ(a.LocalPosition().x, 4.0f);
    EXPECT_FLOAT_EQ(d.LocalPosition().z, 0.0f);
    Step(2);  // 2.0
    EXPECT_FLOAT_EQ(d.LocalPosition().z, 2.0f);
    EXPECT_TRUE(seq.IsPlaying());
    Step(2);  // 2.5
    EXPECT_FLOAT_EQ(d.LocalPosition().z, 4.0f);
    EXPECT_FALSE(seq.IsActive());

    // Events follow the timeline and not the order of the calls: c was added after d but starts
    // first. At 0.50 the end of b comes before the start of c, and at 1.50 cb comes before
    // d.start. The end of the sequence comes after the end of its last item.
    const Events expected{"seq.start@0.25", "a.start@0.25", "b.start@0.25", "b.end@0.50", "c.start@0.50",
                          "at0.75@0.75",    "a.end@1.00",   "c.end@1.00",   "cb@1.50",    "d.start@1.50",
                          "d.end@2.50",     "seq.end@2.50"};
    EXPECT_EQ(events, expected);
}

// Both items of restart move the same object, so the second has to start from where the first
// ends. In yoyo the item is linear, which leaves the sequence's own ease as the one thing that
// bends the motion.
TEST_F(TweenSequenceTest, LoopsRestartOrRunBackAndTheEaseAppliesToTheWhole) {
    Transform& a = Make("A");
    Transform& b = Make("B");
    int steps = 0, callbacks = 0;
    Sequence restart = NewSequence();
    restart.Append(LocalPosition(a, {4, 0, 0}, 0.5f).WithEase(Ease::Linear))
        .Append(LocalPosition(a, {4, 4, 0}, 0.5f).WithEase(Ease::Linear))
        .AppendCallback([&] { ++callbacks; });
    restart.WithLoops(2).OnStepComplete([&] { ++steps; });

    int yoyoCallbacks = 0;
    Sequence yoyo = NewSequence();
    yoyo.Append(LocalPosition(b, {4, 0, 0}, 1.0f).WithEase(Ease::Linear)).InsertCallback(0.1f, [&] {
        ++yoyoCallbacks;
    });
    yoyo.WithLoops(2, LoopType::Yoyo).WithEase(Ease::InQuad);

    Step(2);  // 0.5
    EXPECT_EQ(a.LocalPosition(), glm::vec3(4, 0, 0));
    // Half way gives 0.5 * 0.5 = 0.25 of the path, so 4 * 0.25 = 1.
    EXPECT_FLOAT_EQ(b.LocalPosition().x, 1.0f);  // InQuad over the whole sequence
    Step(2);  // 1.0: first loop done
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(a.LocalPosition(), glm::vec3(0, 0, 0));  // the second loop starts over
    EXPECT_FLOAT_EQ(b.LocalPosition().x, 4.0f);
    Step();  // 1.25
    EXPECT_EQ(a.LocalPosition(), glm::vec3(2, 0, 0));
    // 0.25 s into the way back the sequence stands at 0.75 of its length, and the ease is applied
    // to that.
    EXPECT_FLOAT_EQ(b.LocalPosition().x, 4.0f * 0.75f * 0.75f);
    Step(3);  // 2.0
    // The last loop stays at its end; the jump back to the start happens between loops.
    EXPECT_EQ(a.LocalPosition(), glm::vec3(4, 4, 0));
    EXPECT_FLOAT_EQ(b.LocalPosition().x, 0.0f);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(yoyoCallbacks, 1);  // callbacks fire going forward only
    EXPECT_EQ(Manager().ActiveCount(), 0);
}

TEST_F(TweenSequenceTest, ADelayedSequenceStartsLateAndRestartRunsItsItemsAgain) {
    Transform& a = Make("A");
    Sequence seq = NewSequence();
    seq.Append(Move(a, {4, 0, 0}, 1.0f, "a")).AppendCallback(Mark("cb"));
    // Without WithAutoKill(false) the sequence would be gone once complete, and Restart below
    // would have nothing to act on.
    seq.WithDelay(0.5f).WithAutoKill(false).OnStart(Mark("seq.start"));
    Step(2);  // 0.5: the delay is over, nothing ran yet
    EXPECT_EQ(events, (Events{"seq.start@0.50", "a.start@0.50"}));
    EXPECT_FLOAT_EQ(a.LocalPosition().x, 0.0f);
    Step(4);  // 1.5
    EXPECT_FLOAT_EQ(a.LocalPosition().x, 4.0f);
    EXPECT_TRUE(seq.IsComplete());

    events.clear();
    seq.Restart();
    // Restart puts the object back at once, before a frame has run.
    EXPECT_FLOAT_EQ(a.LocalPosition().x, 0.0f);
    Step(6);
    // Restart came at 1.5 s and the delay counts again: 1.5 + 0.5 = 2.0 for the start, and one
    // second more for the end.
    EXPECT_EQ(events, (Events{"seq.start@2.00", "a.start@2.00", "a.end@3.00", "cb@3.00"}));
}

// A loop without length would never use up any time, so repeating it without end would hang the
// frame. Such a sequence has to run through once and finish, whatever its loop count.
TEST_F(TweenSequenceTest, EmptyAndZeroLengthSequencesCompleteOnceEvenWhenLooping) {
    int emptyCompletes = 0, calls = 0, zeroCompletes = 0;
    Sequence empty = NewSequence();
    empty.WithLoops(-1).OnComplete([&] { ++emptyCompletes; });
    Sequence zero = NewSequence();
    zero.AppendCallback([&] { ++calls; })
        .Append(CallAfter(0.0f, [&] { ++calls; }))
        .WithLoops(-1, LoopType::Yoyo)
        .OnComplete([&] { ++zeroCompletes; });

    Step();
    EXPECT_EQ(emptyCompletes, 1);
    EXPECT_EQ(zeroCompletes, 1);
    // One call from the callback and one from the zero-length CallAfter, with no repeat for the
    // loops.
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(empty.IsActive());
    EXPECT_FALSE(zero.IsActive());
    Step(3);
    EXPECT_EQ(emptyCompletes, 1);
    EXPECT_EQ(calls, 2);
}

TEST_F(TweenSequenceTest, NestedPausedSequencesRunWhereTheyAreAppended) {
    // A star-like fill: a 0-second call first, then tweens joined to it, handed out paused.
    Transform& star = Make("Star");
    auto makeFill = [&](int i) {
        Sequence fill = NewSequence();
        // The call has no length, so the joined tweens start at 0 as well. The fill lasts 0.5 s:
        // the scale takes 0.5 and the rotation two loops of 0.25.
        fill.Append(CallAfter(0.0f, Mark("filled" + std::to_string(i)), true))
            .Join(Scale(star, 2.0f, 0.5f).WithEase(Ease::Linear))
            .Join(LocalRotation(star, glm::vec3(0, 0, -30), 0.25f).WithLoops(2, LoopType::Yoyo));
        // The pause belongs to the fill as a sequence of its own. Once appended, it is run by the
        // outer sequence even though Play is never called on it.
        fill.Pause();
        return fill;
    };
    Sequence all = NewSequence();
    for (int i = 0; i < 2; ++i) all.Append(makeFill(i)).AppendInterval(0.5f);
    // Two rounds of a 0.5 s fill and a 0.5 s interval.
    EXPECT_FLOAT_EQ(all.Duration(), 2.0f);

    Step();
    EXPECT_EQ(events, (Events{"filled0@0.25"}));
    Step();  // 0.5: the first fill is over
    EXPECT_NEAR(star.LocalScale().x, 2.0f, 1e-5f);
    EXPECT_NEAR(star.LocalEulerAngles().z, 0.0f, 1e-3f);  // there and back again
    Step(2);  // 1.0: the second fill starts from where the first left off
    EXPECT_EQ(events, (Events{"filled0@0.25", "filled1@1.00"}));
    // The trailing interval counts too, so the sequence lives on until 2.0 s.
    Step(4);
    EXPECT_FALSE(all.IsActive());
}

// An item's handle stays valid after Append, but control passes to the sequence: the item reports
// its state, while pausing, rewinding and killing are done from outside.
TEST_F(TweenSequenceTest, KillingASequenceKillsItsItemsAndControlsGoThroughTheSequence) {
    Transform& a = Make("A");
    Tween inner = LocalPosition(a, {4, 0, 0}, 1.0f).WithEase(Ease::Linear);
    Sequence seq = NewSequence();
    seq.Append(inner);
    Step();
    EXPECT_TRUE(inner.IsActive());
    EXPECT_TRUE(inner.IsPlaying());

    inner.Pause();  // ignored: the sequence drives it
    EXPECT_TRUE(h.Log().Contains(LogLevel::Warning, "inside a sequence"));
    Step();
    EXPECT_FLOAT_EQ(a.LocalPosition().x, 2.0f);
    // The item is not counted apart from the sequence that holds it.
    EXPECT_EQ(Manager().ActiveCount(), 1);

    seq.Pause();
    EXPECT_FALSE(inner.IsPlaying());
    seq.Rewind();
    EXPECT_FLOAT_EQ(a.LocalPosition().x, 0.0f);
    // Restart also lifts the pause, so the next frame moves the item without a call to Play.
    seq.Restart();
    Step();
    EXPECT_FLOAT_EQ(a.LocalPosition().x, 1.0f);

    seq.Kill();
    EXPECT_FALSE(inner.IsActive());
    EXPECT_EQ(Manager().ActiveCount(), 0);
}

// Refused calls log a warning and leave both sides as they were, which the unchanged durations
// show.
TEST_F(TweenSequenceTest, RejectsItemsThatStartedAndChangesAfterItStarted) {
    Transform& a = Make("A");
    Tween running = LocalPosition(a, {4, 0, 0}, 1.0f);
    Step();
    Sequence seq = NewSequence();
    seq.Append(running);
    EXPECT_TRUE(h.Log().Contains(LogLevel::Warning, "has not started"));
    EXPECT_FLOAT_EQ(seq.Duration(), 0.0f);
    EXPECT_TRUE(running.IsPlaying());  // still its own

    Sequence later = NewSequence();
    later.AppendInterval(1.0f);
    // One frame is enough to start the sequence and close it to new items.
    Step();
    later.Append(LocalPosition(a, {0, 0, 0}, 1.0f));
    EXPECT_TRUE(h.Log().Contains(LogLevel::Warning, "already started"));
    EXPECT_FLOAT_EQ(later.Duration(), 1.0f);

    Sequence outer = NewSequence();
    Sequence inner = NewSequence();
    outer.Append(inner);
    inner.Append(outer);  // a cycle; and a nested sequence takes no more items anyway
    EXPECT_TRUE(h.Log().Contains(LogLevel::Warning, "inside another sequence"));
    EXPECT_FLOAT_EQ(inner.Duration(), 0.0f);
    // outer holds just the empty inner, has no length and so ends in its first frame.
    Step();
    EXPECT_FALSE(outer.IsActive());
}

TEST_F(TweenSequenceTest, CompleteRunsTheRestWithCallbacksAndKillWithCompletion) {
    Transform& a = Make("A");
    Transform& b = Make("B");
    Sequence seq = NewSequence();
    seq.Append(Move(a, {4, 0, 0}, 1.0f, "a")).AppendCallback(Mark("cb")).Append(Move(b, {4, 0, 0}, 1.0f, "b"));
    seq.OnComplete(Mark("seq.end")).OnKill(Mark("seq.kill"));
    Step();
    // The remaining 1.75 s run at once, in timeline order and with the same timestamp. b has not
    // begun yet, but still gets its start event before its end; the kill comes last.
    seq.Kill(true);
    EXPECT_EQ(a.LocalPosition().x, 4.0f);
    EXPECT_EQ(b.LocalPosition().x, 4.0f);
    const Events expected{"a.start@0.25", "a.end@0.25", "cb@0.25", "b.start@0.25", "b.end@0.25",
                          "seq.end@0.25", "seq.kill@0.25"};
    EXPECT_EQ(events, expected);
}

TEST_F(TweenSequenceTest, AnItemWhoseTargetIsDestroyedIsSkippedAndTheSequenceGoesOn) {
    GameObject& doomed = h.Create("Doomed");
    Transform& b = Make("B");
    Sequence seq = NewSequence();
    seq.Append(Move(doomed.GetTransform(), {4, 0, 0}, 1.0f, "doomed")).Join(Move(b, {4, 0, 0}, 1.0f, "b"));
    seq.OnComplete(Mark("seq.end"));
    Step();
    // The object goes at the end of the next frame. Its item then falls silent without an end
    // event, while the joined b still runs its full second and carries the sequence to its end.
    Destroy(&doomed);
    Step(3);
    EXPECT_EQ(events, (Events{"doomed.start@0.25", "b.start@0.25", "b.end@1.00", "seq.end@1.00"}));
}

}  // namespace
