#include <gtest/gtest.h>

#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "support/Harness.h"

using namespace engine;

namespace {

class Runner : public Behaviour {};

class CoroutineTest : public ::testing::Test {
protected:
    engine::testing::Harness h;
    Runner& runner = h.Create("runner").AddComponent<Runner>();
    std::vector<std::string> log;
};

}  // namespace

TEST_F(CoroutineTest, FirstStepRunsAtOnceAndNullYieldsResumeNextFrame) {
    auto co = [&]() -> Coroutine {
        log.push_back("step0");
        co_yield nullptr;
        log.push_back("step1:" + std::to_string(Time::FrameCount()));
        co_yield nullptr;
        log.push_back("step2:" + std::to_string(Time::FrameCount()));
    };
    h.Step();  // frame 1
    runner.StartCoroutine(co());
    EXPECT_EQ(log, (std::vector<std::string>{"step0"}));
    h.Step();
    h.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"step0", "step1:2", "step2:3"}));
}

TEST_F(CoroutineTest, WaitForSecondsFollowsScaledTimeAndRealtimeDoesNot) {
    double scaledAt = -1, realAt = -1;
    auto scaled = [&]() -> Coroutine {
        co_yield WaitForSeconds{1.0f};
        scaledAt = h.GetRuntime().GetTime().unscaledTime;
    };
    auto real = [&]() -> Coroutine {
        co_yield WaitForSecondsRealtime{1.0f};
        realAt = h.GetRuntime().GetTime().unscaledTime;
    };
    Time::SetTimeScale(0.5f);
    runner.StartCoroutine(scaled());
    runner.StartCoroutine(real());
    h.RunFor(1.1f, 0.1f);
    EXPECT_NEAR(realAt, 1.0, 1e-4);
    EXPECT_LT(scaledAt, 0);
    h.RunFor(1.0f, 0.1f);
    EXPECT_NEAR(scaledAt, 2.0, 1e-4);
}

TEST_F(CoroutineTest, NestedCoroutineRunsInsideAndParentContinuesAfterIt) {
    auto child = [&]() -> Coroutine {
        log.push_back("child0");
        co_yield nullptr;
        log.push_back("child1");
    };
    auto parent = [&]() -> Coroutine {
        log.push_back("parent0");
        co_yield child();
        log.push_back("parent1");
    };
    runner.StartCoroutine(parent());
    EXPECT_EQ(log, (std::vector<std::string>{"parent0", "child0"}));
    h.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"parent0", "child0", "child1", "parent1"}));
}

TEST_F(CoroutineTest, EndOfFrameResumesInTheSameFrameAfterLateUpdate) {
    long long frame = -1;
    auto co = [&]() -> Coroutine {
        co_yield WaitForEndOfFrame{};
        frame = Time::FrameCount();
    };
    h.Step();
    runner.StartCoroutine(co());
    EXPECT_EQ(frame, -1);
    h.Step();
    EXPECT_EQ(frame, 2);
}

TEST_F(CoroutineTest, WaitUntilAndWaitWhile) {
    bool flag = false;
    int done = 0;
    auto until = [&]() -> Coroutine {
        co_yield WaitUntil{[&] { return flag; }};
        ++done;
    };
    auto whilst = [&]() -> Coroutine {
        co_yield WaitWhile{[&] { return !flag; }};
        ++done;
    };
    runner.StartCoroutine(until());
    runner.StartCoroutine(whilst());
    h.Step(3);
    EXPECT_EQ(done, 0);
    flag = true;
    h.Step();
    EXPECT_EQ(done, 2);
}

TEST_F(CoroutineTest, StopByHandleByCoroutineAndFromInsideItsOwnStep) {
    int ticks = 0;
    auto forever = [&]() -> Coroutine {
        while (true) {
            ++ticks;
            co_yield nullptr;
        }
    };
    auto handle = runner.StartCoroutine(forever());
    Coroutine kept = forever();
    runner.StartCoroutine(kept);
    h.Step();
    EXPECT_EQ(ticks, 4);
    runner.StopCoroutine(handle);
    runner.StopCoroutine(handle);  // not running any more: nothing happens
    h.Step();
    EXPECT_EQ(ticks, 5);
    runner.StopCoroutine(kept);
    h.Step();
    EXPECT_EQ(ticks, 5);

    CoroutineHandle self;
    auto selfStopping = [&]() -> Coroutine {
        co_yield nullptr;
        runner.StopCoroutine(self);
        log.push_back("still runs to its next yield");
        co_yield nullptr;
        log.push_back("never");
    };
    self = runner.StartCoroutine(selfStopping());
    h.Step(3);
    EXPECT_EQ(log, (std::vector<std::string>{"still runs to its next yield"}));
    EXPECT_EQ(h.GetRuntime().Coroutines().RunningCount(), 0u);
}

TEST_F(CoroutineTest, DeactivatingTheObjectStopsItsCoroutinesAndInactiveOnesCannotStart) {
    int ticks = 0;
    auto forever = [&]() -> Coroutine {
        while (true) {
            ++ticks;
            co_yield nullptr;
        }
    };
    runner.StartCoroutine(forever());
    runner.GetGameObject().SetActive(false);
    runner.GetGameObject().SetActive(true);
    h.Step(2);
    EXPECT_EQ(ticks, 1);
    runner.GetGameObject().SetActive(false);
    EXPECT_FALSE(runner.StartCoroutine(forever()));
    EXPECT_TRUE(h.Log().Contains(LogLevel::Error, "inactive"));
}

TEST_F(CoroutineTest, ThrowingCoroutineIsLoggedAndEnds) {
    auto bad = [&]() -> Coroutine {
        co_yield nullptr;
        throw std::runtime_error("coroutine failed");
    };
    runner.StartCoroutine(bad());
    h.Step();
    EXPECT_TRUE(h.Log().Contains(LogLevel::Exception, "coroutine failed"));
    EXPECT_EQ(h.GetRuntime().Coroutines().RunningCount(), 0u);
}

// ---- tasks ----

namespace {
Task<int> Answer(std::vector<std::string>& log) {
    log.push_back("before");
    co_await Delay(100);
    log.push_back("after");
    co_return 42;
}

Task<void> Awaits(std::vector<std::string>& log, int& result) {
    result = co_await Answer(log);
    log.push_back("awaited");
}

Task<void> Fails() {
    co_await NextFrame();
    throw std::runtime_error("task failed");
}
}  // namespace

TEST_F(CoroutineTest, TaskRunsToItsFirstAwaitAndResumesOnTheSteppedClock) {
    int result = 0;
    auto t = Awaits(log, result);
    EXPECT_EQ(log, (std::vector<std::string>{"before"}));
    h.RunFor(0.05f, 0.01f);
    EXPECT_FALSE(t.IsDone());
    h.RunFor(0.06f, 0.01f);
    EXPECT_TRUE(t.IsCompletedSuccessfully());
    EXPECT_EQ(result, 42);
    EXPECT_EQ(log, (std::vector<std::string>{"before", "after", "awaited"}));
}

TEST_F(CoroutineTest, TaskErrorReachesTheAwaiterAndForgottenErrorsAreLogged) {
    auto awaiting = [&]() -> Task<void> {
        try {
            co_await Fails();
        } catch (const std::exception& e) {
            log.push_back(e.what());
        }
    };
    auto t = awaiting();
    Fails().Forget();
    h.Step(2);
    EXPECT_TRUE(t.IsDone());
    EXPECT_EQ(log, (std::vector<std::string>{"task failed"}));
    EXPECT_EQ(h.Log().Count(LogLevel::Exception), 1);
}

TEST_F(CoroutineTest, CancellationEndsADelayWithOperationCanceled) {
    CancellationTokenSource cts;
    cts.CancelAfter(50);
    auto t = Delay(10000, cts.Token());
    h.RunFor(0.1f, 0.01f);
    ASSERT_TRUE(t.IsDone());
    EXPECT_THROW(t.Result(), OperationCanceledException);
}

TEST_F(CoroutineTest, CompletionSourceWhenAllAndTimeScaleForDelays) {
    TaskCompletionSource<int> tcs;
    auto reader = [&]() -> Task<int> { co_return co_await tcs.GetTask() + 1; };
    auto r = reader();
    EXPECT_FALSE(r.IsDone());
    tcs.SetResult(1);
    EXPECT_EQ(r.Result(), 2);

    Time::SetTimeScale(0);
    auto game = Delay(100);
    auto real = DelayRealtime(100);
    auto both = WhenAll({game, real});
    h.RunFor(0.2f, 0.01f);
    EXPECT_FALSE(game.IsDone());
    EXPECT_TRUE(real.IsDone());
    Time::SetTimeScale(1);
    h.RunFor(0.2f, 0.01f);
    EXPECT_TRUE(both.IsCompletedSuccessfully());
}

TEST_F(CoroutineTest, CoroutineCanWaitForATask) {
    TaskCompletionSource<void> tcs;
    auto co = [&]() -> Coroutine {
        co_yield tcs.GetTask();
        log.push_back("task done");
    };
    runner.StartCoroutine(co());
    h.Step(2);
    EXPECT_TRUE(log.empty());
    tcs.SetResult();
    h.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"task done"}));
}

TEST(TaskShutdownTest, SuspendedTasksAreDestroyedWithTheirRuntime) {
    auto alive = std::make_shared<int>(0);
    std::weak_ptr<int> watch = alive;
    {
        engine::testing::Harness h;
        auto waiter = [](std::shared_ptr<int> keep) -> Task<void> {
            co_await Delay(1000000);
            ++*keep;
        };
        waiter(std::move(alive)).Forget();
        h.Step();
        EXPECT_FALSE(watch.expired());
    }
    EXPECT_TRUE(watch.expired());  // the frame and what it held are gone: no leak
}
