// The toolkit's bus: subscription order, delegate identity, snapshots, shared payloads, errors reaching the
// raiser, payload reads, and the event names.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "fixtures/ToolkitTestSupport.h"
#include "toolkit/events_observer/AdEventsNameCreator.h"
#include "toolkit/events_observer/ApplicationFocusHandler.h"
#include "toolkit/events_observer/EventsNameCreator.h"
#include "toolkit/events_observer/EventsObserver.h"
#include "toolkit/events_observer/ObservableEventKeys.h"

using namespace toolkit;

namespace {

// All listeners write to one log, so its order is the order of the calls. The second member
// function leaves a different mark, which lets a test tell two handlers of the same object apart.
struct Listener {
    std::vector<std::string>* log;
    std::string name;
    void OnEvent(EventPayload*) { log->push_back(name); }
    void OnOther(EventPayload*) { log->push_back(name + ".other"); }
};

class Bus : public ::testing::Test {
protected:
    engine::testing::Harness h;
    // Bound after the harness has been built, because Instance returns the bus of the current
    // runtime. The reference keeps pointing at this bus even while another harness is active.
    EventsObserver& bus = EventsObserver::Instance();
    std::vector<std::string> log;
};

TEST_F(Bus, IsOnePerRuntime) {
    EXPECT_EQ(&bus, &EventsObserver::Instance());
    bus.SubscribeToEvent("Start", [](EventPayload*) {});
    {
        engine::testing::Harness other;  // a later runtime gets a bus of its own
        EXPECT_NE(&EventsObserver::Instance(), &bus);
        EXPECT_FALSE(EventsObserver::Instance().HasEntry("Start"));
    }
}

// Removing an id that was never handed out for this name is harmless.
TEST_F(Bus, RaisingANameNobodySubscribedToDoesNothing) {
    bus.RaiseEvent("Nobody", EventPayload{});
    bus.UnsubscribeFromEvent("Nobody", engine::HandlerId{42});
    EXPECT_FALSE(bus.HasEntry("Nobody")) << "neither a raise nor a removal makes an entry";
}

// A handler is identified by its object together with its member function. Removal searches from
// the end: taking one a out of a, b, a leaves a, b, whereas removing the first match would leave
// b, a.
TEST_F(Bus, HandlersRunInSubscriptionOrderAndTwiceWhenAddedTwice) {
    Listener a{&log, "a"}, b{&log, "b"};
    bus.SubscribeToEvent("Win", &a, &Listener::OnEvent);
    bus.SubscribeToEvent("Win", &b, &Listener::OnEvent);
    bus.SubscribeToEvent("Win", &a, &Listener::OnEvent);
    bus.RaiseEvent("Win", nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a"}));

    // A newly made handler of the same object and member removes the one added last.
    log.clear();
    bus.UnsubscribeFromEvent("Win", &a, &Listener::OnEvent);
    bus.RaiseEvent("Win", nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));

    // Another member of the same object, or the same member of another object, is not equal.
    bus.UnsubscribeFromEvent("Win", &a, &Listener::OnOther);
    Listener c{&log, "c"};
    bus.UnsubscribeFromEvent("Win", &c, &Listener::OnEvent);
    log.clear();
    bus.RaiseEvent("Win", nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));

    // The bus outlives this function body and its handlers point at local listeners, so they are
    // removed before those go out of scope.
    bus.UnsubscribeFromEvent("Win", &a, &Listener::OnEvent);
    bus.UnsubscribeFromEvent("Win", &b, &Listener::OnEvent);
}

// A name without an entry and a name whose list has become empty are different states, though
// raising either calls nothing. HasEntry therefore does not tell whether anyone is listening;
// HandlerCount does.
TEST_F(Bus, AnEmptiedNameCallsNothingAndCanBeSubscribedAgain) {
    Listener a{&log, "a"};
    bus.SubscribeToEvent("Fail", &a, &Listener::OnEvent);
    bus.UnsubscribeFromEvent("Fail", &a, &Listener::OnEvent);
    bus.RaiseEvent("Fail", nullptr);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(bus.HasEntry("Fail")) << "entries are never removed";
    EXPECT_EQ(bus.HandlerCount("Fail"), 0u);

    bus.SubscribeToEvent("Fail", &a, &Listener::OnEvent);
    bus.RaiseEvent("Fail", nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    bus.UnsubscribeFromEvent("Fail", &a, &Listener::OnEvent);
}

// A raise works on a snapshot of the list. In the first one, adder appends late and removes
// second, yet the calls are adder, second. The changes show in the next raise: adder, late.
TEST_F(Bus, ARaiseRunsTheListAsItStoodWhenItBegan) {
    Listener late{&log, "late"};
    // Declared ahead of the first handler, which captures it by reference. It is filled in by the
    // second subscription, before any raise can run that handler.
    engine::HandlerId second;
    bool added = false;
    auto adder = bus.SubscribeToEvent("Start", [&](EventPayload*) {
        log.push_back("adder");
        // The exchange lets the subscription happen only once; without it the second raise would
        // add late again and the final count would not be 0.
        if (!std::exchange(added, true)) bus.SubscribeToEvent("Start", &late, &Listener::OnEvent);
        bus.UnsubscribeFromEvent("Start", second);  // still runs in this raise
    });
    second = bus.SubscribeToEvent("Start", [&](EventPayload*) { log.push_back("second"); });
    bus.RaiseEvent("Start", nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"adder", "second"}));

    log.clear();
    bus.RaiseEvent("Start", nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"adder", "late"}));
    bus.UnsubscribeFromEvent("Start", adder);
    bus.UnsubscribeFromEvent("Start", &late, &Listener::OnEvent);
    EXPECT_EQ(bus.HandlerCount("Start"), 0u);
}

// The caller owns the payload and the bus passes on its address, so a change made by one handler
// is seen by later handlers, even in later raises of the same object. Three names are raised but
// RewardedHidden has no subscriber, so the address is seen twice.
TEST_F(Bus, EveryHandlerOfARaiseSharesOnePayloadAndAnAbsentOneStaysAbsent) {
    EventPayload payload{{"ad_placement", "ad_rewarded_TEST"}, {"ad_watch_result", 9}};
    std::vector<const EventPayload*> seen;
    auto first = bus.SubscribeToEvent("RewardedShown", [&](EventPayload* p) {
        seen.push_back(p);
        // The value is stored as std::string because the later handler reads it with that exact
        // type.
        p->Set("ad_placement", std::string("changed"));
    });
    auto third = bus.SubscribeToEvent("RewardedAvailabilityStatus", [&](EventPayload* p) {
        seen.push_back(p);
        EXPECT_EQ(p->Get<std::string>("ad_placement"), "changed") << "a change made by the first event's handler";
    });
    bus.RaiseEvent("RewardedShown", &payload);
    bus.RaiseEvent("RewardedHidden", &payload);
    bus.RaiseEvent("RewardedAvailabilityStatus", &payload);
    EXPECT_EQ(seen, (std::vector<const EventPayload*>{&payload, &payload}));
    // Setting an existing key keeps its position, so the key is still the first entry and is not
    // moved to the end.
    EXPECT_EQ(payload.Entries().front().first, "ad_placement") << "overwritten in place";

    // A null payload arrives as null and is not replaced by an empty one, so a handler that reads
    // values has to check the pointer first.
    bool sawNull = false;
    auto native = bus.SubscribeToEvent("RequestNativeShow", [&](EventPayload* p) { sawNull = p == nullptr; });
    bus.RaiseEvent("RequestNativeShow", nullptr);
    EXPECT_TRUE(sawNull);

    bus.UnsubscribeFromEvent("RewardedShown", first);
    bus.UnsubscribeFromEvent("RewardedAvailabilityStatus", third);
    bus.UnsubscribeFromEvent("RequestNativeShow", native);
}

// The bus does not catch: handlers before the failing one have run, those after it are skipped,
// and the exception leaves RaiseEvent with its own type. The subscriptions stay and still have to
// be removed.
TEST_F(Bus, AThrowingHandlerStopsTheRaiseAndTheErrorReachesTheRaiser) {
    Listener before{&log, "before"}, after{&log, "after"};
    bus.SubscribeToEvent("Win", &before, &Listener::OnEvent);
    auto thrower = bus.SubscribeToEvent("Win", [](EventPayload*) { throw std::runtime_error("handler failed"); });
    bus.SubscribeToEvent("Win", &after, &Listener::OnEvent);
    try {
        bus.RaiseEvent("Win", EventPayload{});
        FAIL() << "the raiser sees the error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "handler failed");
    }
    EXPECT_EQ(log, (std::vector<std::string>{"before"}));
    bus.UnsubscribeFromEvent("Win", &before, &Listener::OnEvent);
    bus.UnsubscribeFromEvent("Win", thrower);
    bus.UnsubscribeFromEvent("Win", &after, &Listener::OnEvent);
}

// Get throws when the key is missing, the type differs or the value is null, while TryGet answers
// a wrong type with a null pointer. The entry holding an empty std::any still counts, which is why
// Count is 4.
TEST(EventPayload, ReadsTypedValuesAndNamesTheKeyOfABadRead) {
    EventPayload p{{"level_number", 4}, {"level_type", "Regular"}, {"ad_availability_status", true}, {"none", std::any{}}};
    EXPECT_EQ(p.Get<int>("level_number"), 4);
    EXPECT_EQ(p.Get<std::string>("level_type"), "Regular") << "text is boxed as std::string";
    EXPECT_TRUE(p.Get<bool>("ad_availability_status"));
    EXPECT_EQ(p.TryGet<int>("level_type"), nullptr);
    ASSERT_EQ(p.Count(), 4u);
    EXPECT_EQ(p.Entries()[1].first, "level_type");

    // Only fragments of the messages are compared. The wrong-type case stops after "std::" because
    // standard libraries spell the full name of the string type differently.
    struct Case {
        const char* key;
        const char* fragment;
    } cases[] = {{"level_index", "no key 'level_index'"},
                 {"level_type", "'level_type' is std::"},
                 {"none", "'none' is null"}};
    for (const auto& c : cases) {
        try {
            (void)p.Get<int>(c.key);
            // Records the failure and carries on, so the other cases are still tried.
            ADD_FAILURE() << c.key;
        } catch (const PayloadError& e) {
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
        }
    }
    // Require turns an absent payload into an error, and hands back the very same object, not a
    // copy, when there is one.
    EXPECT_THROW(EventPayload::Require(nullptr, "Start"), PayloadError);
    EXPECT_EQ(&EventPayload::Require(&p, "Start"), &p);
}

// An event name is the enum member names joined without a separator, so renaming a member changes
// the name that subscribers have to use. Nothing is shortened: PushNotification followed by
// PushRegisteredError keeps both occurrences of Push. Two numeric enum values are pinned as well.
TEST(EventNames, AreMemberNamesBackToBack) {
    EXPECT_EQ(EventsNameCreator::GetName(AdTypes::Rewarded, AdActionsEnum::AvailabilityStatus), "RewardedAvailabilityStatus");
    EXPECT_EQ(EventsNameCreator::GetName(AdTypes::Interstitial, AdActionsEnum::Hidden), "InterstitialHidden");
    EXPECT_EQ(EventsNameCreator::GetName(AdTypes::Rewarded, AdActionsEnum::Request), "RewardedRequest");
    EXPECT_EQ(EventsNameCreator::GetName(AdTypes::Consent, MonetizationActionsEnum::Agreed), "ConsentAgreed");
    EXPECT_EQ(EventsNameCreator::GetName(GameLoopEnum::RemoteConfigUpdated), "RemoteConfigUpdated");
    EXPECT_EQ(EventsNameCreator::GetName(GameLoopEnum::PushNotification, PushActionsEnum::PushRegisteredError),
              "PushNotificationPushRegisteredError");
    EXPECT_EQ(AdEventsNameCreator::GetName(AdTypes::Banner, AdActionsEnum::ButtonAppeared), "BannerButtonAppeared");
    EXPECT_EQ(AdEventsNameCreator::GetName(GameLoopEnum::Start), "Start");
    EXPECT_EQ(NameOf(RateUsEnum::RequestNativeShow), "RequestNativeShow");
    EXPECT_EQ(static_cast<int>(AdTypes::Consent), 4);
    EXPECT_EQ(static_cast<int>(AdActionsEnum::Watched), 9);
    EXPECT_EQ(engine::EnumToString(AdActionsEnum::RewardRecieved), "RewardRecieved");
    EXPECT_EQ(ObservableEventKeys::AdRewardCollected, "ad_reward_result");
}

// Pausing and resuming are raised with a payload that is present but empty, so a handler gets a
// valid pointer with nothing to read. The component's object is kept across scene loads, which
// lets it go on reporting after a scene change.
TEST_F(Bus, ApplicationPauseAndResumeBecomeBusEvents) {
    toolkittest::BusRecorder heard(bus, {"ApplicationPause", "ApplicationResume"});
    auto& holder = h.Create("FocusHandler");
    holder.AddComponent<ApplicationFocusHandler>();
    EXPECT_TRUE(h.GetRuntime().IsDontDestroyOnLoad(*holder.GetScene()));
    h.GetRuntime().SendApplicationPause(true);
    h.GetRuntime().SendApplicationPause(false);
    ASSERT_EQ(heard.Names(), (std::vector<std::string>{"ApplicationPause", "ApplicationResume"}));
    ASSERT_TRUE(heard.raised[0].payload.has_value());
    EXPECT_TRUE(heard.raised[0].payload->Empty());
    EXPECT_NE(heard.raised[0].address, nullptr);
}

}  // namespace
