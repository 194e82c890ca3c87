// The thread-safe event: delegate semantics as engine::Event, and no change lost when threads add and remove at
// once while another raises.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/ConcurrentEvent.h"

using namespace engine;

namespace {

struct Listener {
    std::vector<int>* log;
    int id;
    void On(int v) { log->push_back(id * 100 + v); }
    void Other(int v) { log->push_back(-(id * 100 + v)); }
};

TEST(ConcurrentEvent, KeepsTheDelegateSemanticsOfAnEvent) {
    std::vector<int> log;
    Listener a{&log, 1}, b{&log, 2};
    ConcurrentEvent<int> e;
    e.Add(&a, &Listener::On);
    e.Add(&b, &Listener::On);
    e.Add(&a, &Listener::On);
    e.Add(&a, &Listener::Other);
    EXPECT_TRUE(e.Remove(&a, &Listener::On)) << "the last equal handler goes";
    EXPECT_FALSE(e.Remove(&b, &Listener::Other));
    e.Raise(5);
    EXPECT_EQ(log, (std::vector<int>{105, 205, -105}));

    // A raise runs the list as it was when it began.
    ConcurrentEvent<> snapshot;
    std::vector<std::string> order;
    HandlerId second;
    snapshot.Add([&] {
        order.push_back("first");
        snapshot.Remove(second);
        snapshot.Add([&] { order.push_back("added"); });
    });
    second = snapshot.Add([&] { order.push_back("second"); });
    snapshot.Raise();
    snapshot.Raise();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "first", "added"}));

    // A handler that throws ends the raise, and the raiser gets the error.
    ConcurrentEvent<> throwing;
    int after = 0;
    throwing.Add([] { throw std::runtime_error("handler failed"); });
    throwing.Add([&] { ++after; });
    EXPECT_THROW(throwing.Raise(), std::runtime_error);
    EXPECT_EQ(after, 0);
    throwing.Clear();
    EXPECT_TRUE(throwing.Empty());
}

TEST(ConcurrentEvent, NamedEventsReportLeftoverHandlers) {
    static ConcurrentEvent<int> named{"Test::OnConcurrentSomething"};
    const HandlerId id = named.Add([](int) {});
    auto leaked = StaticEventsWithHandlers();
    EXPECT_NE(std::find(leaked.begin(), leaked.end(), "Test::OnConcurrentSomething"), leaked.end());
    EXPECT_TRUE(named.Remove(id));
    leaked = StaticEventsWithHandlers();
    EXPECT_EQ(std::find(leaked.begin(), leaked.end(), "Test::OnConcurrentSomething"), leaked.end());
}

TEST(ConcurrentEvent, LosesNoChangeWhenThreadsAddAndRemoveWhileAnotherRaises) {
    constexpr int kThreads = 4;
    constexpr int kRounds = 400;
    ConcurrentEvent<> e;
    std::atomic<int> kept{0};
    const HandlerId permanent = e.Add([&] { kept.fetch_add(1, std::memory_order_relaxed); });

    std::atomic<bool> stop{false};
    std::atomic<long> raises{0};
    std::thread raiser([&] {
        while (!stop.load()) {
            e.Raise();
            raises.fetch_add(1);
        }
    });
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t)
        workers.emplace_back([&] {
            std::vector<HandlerId> mine;
            for (int i = 0; i < kRounds; ++i) {
                mine.push_back(e.Add([] {}));
                if (i % 2 == 1) {  // every second one is taken out again
                    EXPECT_TRUE(e.Remove(mine.back()));
                    mine.pop_back();
                }
            }
        });
    for (auto& w : workers) w.join();
    stop = true;
    raiser.join();

    EXPECT_EQ(e.HandlerCount(), 1u + kThreads * kRounds / 2) << "every add and remove took effect exactly once";
    EXPECT_EQ(kept.load(), raises.load()) << "the handler that stayed ran in every raise";
    EXPECT_TRUE(e.Remove(permanent));
}

}  // namespace
