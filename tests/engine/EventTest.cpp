/*
 * Checks the Event class through handlers that write to a log: which handler Remove takes, what a
 * running Raise sees of changes, how exceptions pass through, and how named events are listed
 * while they have handlers.
 */
#include <gtest/gtest.h>

#include "engine/core/Event.h"

using namespace engine;

namespace {
// Entries encode listener, method and value: id 2 raised with 5 gives 205 from On, and id 1 gives
// -105 from Other.
struct Listener {
    std::vector<int>* log;
    int id;
    void On(int v) { log->push_back(id * 100 + v); }
    void Other(int v) { log->push_back(-(id * 100 + v)); }
};
}  // namespace

TEST(EventTest, RemoveTakesOutTheLastEqualHandler) {
    std::vector<int> log;
    Listener a{&log, 1}, b{&log, 2};
    Event<int> e;
    e.Add(&a, &Listener::On);
    e.Add(&b, &Listener::On);
    e.Add(&a, &Listener::On);
    e.Add(&a, &Listener::Other);
    // Takes the third entry, not the first; removing the first would log 205, 105, -105.
    EXPECT_TRUE(e.Remove(&a, &Listener::On));
    e.Raise(5);
    EXPECT_EQ(log, (std::vector<int>{105, 205, -105}));
    EXPECT_FALSE(e.Remove(&b, &Listener::Other));
}

TEST(EventTest, RaiseRunsASnapshot) {
    Event<> e;
    std::vector<std::string> log;
    HandlerId second;
    e.Add([&] {
        log.push_back("first");
        // Second still runs in this raise, and "added" waits for the next.
        e.Remove(second);
        e.Add([&] { log.push_back("added"); });
    });
    second = e.Add([&] { log.push_back("second"); });
    e.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    log.clear();
    e.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "added"}));
}

TEST(EventTest, ThrowingHandlerStopsTheRaiseAndReachesTheRaiser) {
    Event<> e;
    int after = 0;
    e.Add([] { throw std::runtime_error("handler failed"); });
    e.Add([&] { ++after; });
    EXPECT_THROW(e.Raise(), std::runtime_error);
    EXPECT_EQ(after, 0);
}

TEST(EventTest, NamedEventsReportLeftoverHandlers) {
    static Event<int> named{"Test::OnSomething"};
    auto id = named.Add([](int) {});
    auto leaked = StaticEventsWithHandlers();
    EXPECT_NE(std::find(leaked.begin(), leaked.end(), "Test::OnSomething"), leaked.end());
    // The event is static, so a handler left here would stay listed.
    named.Remove(id);
    leaked = StaticEventsWithHandlers();
    EXPECT_EQ(std::find(leaked.begin(), leaked.end(), "Test::OnSomething"), leaked.end());
}
