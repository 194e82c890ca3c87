// The analytics manager: the exact ordered values of its events, the bus events it raises first and the ones it
// turns into analytics, the once-per-installation version event and the currency rules.
#include <gtest/gtest.h>

#include "engine/core/WallClock.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/net/Reachability.h"
#include "fixtures/ToolkitFakes.h"
#include "fixtures/ToolkitTestSupport.h"
#include "toolkit/analytics/AnalyticsManager.h"
#include "toolkit/analytics/CurrentBalanceEvent.h"
#include "toolkit/analytics/LevelUpEvent.h"

using namespace toolkit;
using Values = std::vector<std::pair<std::string, std::string>>;

namespace {

// Runs an analytics manager on real statistics and one recording tracker, so a test can compare
// the names and the ordered values that a tracker receives. The bus is the real one too: events
// raised on it reach the manager as they would in the game.
class Analytics : public ::testing::Test {
protected:
    Analytics() {
        engine::WallClock::SetForTesting(engine::WallClock::FromLocal(2026, 3, 1, 10, 0, 0));
        // Fixes the connection value at "1" whatever network the test machine has. Set before the
        // manager is made, so it never sees the machine's own state.
        engine::Reachability::SetOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        auto statistic = std::make_unique<GameStatistic>();
        stats = statistic.get();
        TorvexToolKit::TestSeam::Install(TorvexToolKit::Instance(), std::move(statistic));
        manager = std::make_shared<AnalyticsManager>(*stats, toolkittest::HolderOf(tracker));
        TorvexToolKit::TestSeam::Install(TorvexToolKit::Instance(), manager);
    }
    // The override is global and would carry over into later tests.
    ~Analytics() override { engine::Reachability::SetOverride(std::nullopt); }

    // Needs at least one tracked event: back() on an empty list is undefined. Compare the result
    // before sending the next event, which may move the list's storage.
    const toolkittest::Tracked& Last() { return tracker->tracked.back(); }

    engine::testing::Harness h;
    toolkittest::ScriptedRemote remote;
    std::shared_ptr<toolkittest::RecordingTracker> tracker = std::make_shared<toolkittest::RecordingTracker>();
    GameStatistic* stats = nullptr;
    std::shared_ptr<AnalyticsManager> manager;
};

TEST_F(Analytics, LevelStartRaisesStartFirstThenSendsItsValuesInOrder) {
    // The remote configuration's version is what the events send as ab_id; the tests that script
    // none expect an empty string.
    remote.main->version = "v7";
    remote.main->initialized = true;
    // Starts as true so that the check below also fails if the Start handler never runs.
    bool trackedBeforeStart = true;
    // The handler captures locals by reference, so it has to be unsubscribed before the test
    // returns.
    auto id = EventsObserver::Instance().SubscribeToEvent("Start", [&](EventPayload* p) {
        trackedBeforeStart = !tracker->tracked.empty();
        EXPECT_EQ(p->Get<std::string>("level_type"), "main");
    });
    manager->SendLevelStart(4, 1, 2, "main");
    EXPECT_FALSE(trackedBeforeStart);
    ASSERT_EQ(tracker->Names(), (std::vector<std::string>{"level_start"}));
    // The arguments are level 4, cycle 1, index 2. The name is built from the number and the type,
    // "4_level_main". With no level started before, the previous number reads 1, not 3.
    EXPECT_EQ(Last().values, (Values{{"ab_id", "v7"},
                                     {"level_number", "4"},
                                     {"level_name", "4_level_main"},
                                     {"level_count", "1"},
                                     {"level_type", "main"},
                                     {"level_cycle_number", "1"},
                                     {"level_index", "2"},
                                     {"level_previous_number", "1"}}));
    EventsObserver::Instance().UnsubscribeFromEvent("Start", id);
}

TEST_F(Analytics, LevelFinishCarriesTheLevelsTimeAndResult) {
    manager->SendLevelStart(4, 1, 2, "main");
    // 127 frames of 0.1 s; level_time drops the fraction, so 12.7 is sent as "12".
    h.RunFor(12.7f, 0.1f);
    toolkittest::BusRecorder win(EventsObserver::Instance(), {"Win", "Fail"});
    // Takes no arguments: the level's number, type, cycle and index are the ones given to
    // SendLevelStart, so a start must come first.
    manager->SendLevelCompleted();
    ASSERT_EQ(win.raised.size(), 1u);
    EXPECT_EQ(win.raised[0].payload->Get<int>("level_number"), 4);
    EXPECT_EQ(win.raised[0].payload->Get<std::string>("level_type"), "main");
    EXPECT_EQ(Last().name, "level_finish");
    EXPECT_EQ(Last().values, (Values{{"ab_id", ""},
                                     {"level_number", "4"},
                                     {"level_name", "4_level_main"},
                                     {"level_count", "1"},
                                     {"level_type", "main"},
                                     {"level_cycle_number", "1"},
                                     {"level_index", "2"},
                                     {"level_time", "12"},
                                     {"result", "Win"}}));

    auto failList = std::make_shared<toolkittest::RecordingTracker>();
    auto holder = toolkittest::HolderOf(tracker);
    // Only the fail list is replaced, so an event arriving in failList proves that a lost level
    // uses its own list and that SetTrackers takes effect on a running manager.
    holder->LevelFailTrackers = {failList};
    manager->SetTrackers(holder);
    // Sent after the win with no new start; the manager does not check that the level is still
    // open.
    manager->SendLevelFailed();
    ASSERT_EQ(failList->tracked.size(), 1u);
    EXPECT_EQ(failList->tracked[0].values.back(), (std::pair<std::string, std::string>{"result", "Lose"}));
    EXPECT_EQ(win.Names(), (std::vector<std::string>{"Win", "Fail"}));
}

TEST_F(Analytics, TurnsTheThreeAdResultEventsIntoVideoAdEvents) {
    // One payload carries the keys of all three events, as the ad manager sends it, and each
    // conversion picks the ones it needs.
    EventPayload shared{{"ad_placement", "ad_rewarded_VALUE"}, {"ad_availability_status", true},
                        {"ad_watch_result", AdActionsEnum::Watched}};
    auto& bus = EventsObserver::Instance();
    bus.RaiseEvent("RewardedShown", &shared);
    bus.RaiseEvent("RewardedHidden", &shared);
    bus.RaiseEvent("RewardedAvailabilityStatus", &shared);
    ASSERT_EQ(tracker->Names(), (std::vector<std::string>{"video_ads_started", "video_ads_watch", "video_ads_available"}));
    EXPECT_EQ(tracker->tracked[0].values, (Values{{"ab_id", ""},
                                                  {"ad_type", "Rewarded"},
                                                  {"ad_placement", "ad_rewarded_VALUE"},
                                                  {"result", "start"},
                                                  {"connection", "1"}}));
    // The watch event alone has a level number, placed before the connection. The result is at
    // index 3 in all three events, which the checks below rely on.
    EXPECT_EQ(tracker->tracked[1].values, (Values{{"ab_id", ""},
                                                  {"ad_type", "Rewarded"},
                                                  {"ad_placement", "ad_rewarded_VALUE"},
                                                  {"result", "Watched"},
                                                  {"level_number", "1"},
                                                  {"connection", "1"}}));
    EXPECT_EQ(tracker->tracked[2].values[3], (std::pair<std::string, std::string>{"result", "success"}));

    engine::Reachability::SetOverride(engine::NetworkReachability::NotReachable);
    // Without this step the next event would still carry the connection "1" of the frame before.
    h.Step();  // the connection state is read once per frame
    bus.RaiseEvent("InterstitialHidden", EventPayload{{"ad_placement", "ad_interstitial_x"}});
    EXPECT_EQ(Last().values[1].second, "Interstitial");
    EXPECT_EQ(Last().values[3].second, "Watched") << "an absent watch result reads as Watched";
    EXPECT_EQ(Last().values.back(), (std::pair<std::string, std::string>{"connection", "0"}));
    bus.RaiseEvent("InterstitialAvailabilityStatus",
                   EventPayload{{"ad_placement", "p"}, {"ad_availability_status", false}});
    EXPECT_EQ(Last().values[3].second, "not_available");
    // An absent watch result has a fallback, but an absent placement has none: the error passes
    // through RaiseEvent to the raiser.
    EXPECT_THROW(bus.RaiseEvent("InterstitialShown", EventPayload{}), PayloadError) << "the placement is required";
}

TEST_F(Analytics, ConsentEventsListTheirKeysInTheirOwnOrders) {
    auto& bus = EventsObserver::Instance();
    // Six steps of 0.5 s give the playtime of "3" expected below.
    h.RunFor(3.0f, 0.5f);
    // The payload names the placement first while the analytics event lists the type first: the
    // order belongs to the event, not to the payload.
    bus.RaiseEvent("ConsentShown", EventPayload{{"consent_placement", "settings"}, {"consent_type", "default"}});
    EXPECT_EQ(Last().values, (Values{{"ab_id", ""},
                                     {"consent_type", "default"},
                                     {"consent_placement", "settings"},
                                     {"playtime", "3"},
                                     {"level_number", "1"},
                                     {"level_count", "0"}}));
    for (const char* answer : {"Agreed", "Declined", "Closed"}) {
        // Here both orders are the other way round: the payload has the type first, and the three
        // answers list the placement first.
        bus.RaiseEvent(std::string("Consent") + answer,
                       EventPayload{{"consent_type", "custom"}, {"consent_placement", "before_level"}});
        // The first letter picks the expected name: A for agreed, D for declined, otherwise
        // closed.
        EXPECT_EQ(Last().name, std::string("consent_") + (answer[0] == 'A' ? "agreed" : answer[0] == 'D' ? "declined" : "closed"));
        EXPECT_EQ(Last().values[1], (std::pair<std::string, std::string>{"consent_placement", "before_level"}));
        EXPECT_EQ(Last().values[2], (std::pair<std::string, std::string>{"consent_type", "custom"}));
        EXPECT_EQ(Last().values.size(), 6u) << "no connection value";
    }
}

TEST_F(Analytics, CurrencyEventsSkipAZeroChangeAndCarryTheirOptionalParts) {
    // The change is 0 and the initial amount 100; it is the change that decides whether an event
    // is sent.
    manager->SendSoftCurrencyTransition(CurrencyAnalyticsData("shop", "Coins", 0, 100, CurrencyTransactionType::Income));
    manager->SendHardCurrencyTransition(CurrencyAnalyticsData("shop", "Gems", 0, 100, CurrencyTransactionType::Income));
    EXPECT_TRUE(tracker->tracked.empty());

    // The sign is the caller's: -5 goes out as "-5" next to the transition type and is not derived
    // from it.
    CurrencyAnalyticsData spent("shop", "Coins", -5, 100, CurrencyTransactionType::Outcome);
    spent.ForVirtualCurrencyPayment(VirtualCurrencyPaymentData("blaster_2", "skin", 1, 5, "Coins"))
        .ForCurrencyAccrual(CurrencyAccrualData("alien", 5, "level", CurrencyAccrualType::Earned));
    manager->SendSoftCurrencyTransition(spent);
    EXPECT_EQ(Last().name, "soft_currency_transition");
    // The seven basic values come first, then five for the payment and four for the accrual. The
    // last two groups are there because the calls above attached them.
    EXPECT_EQ(Last().values, (Values{{"ab_id", ""},
                                     {"currency_type", "Soft"},
                                     {"currency_name", "Coins"},
                                     {"currency_change_value", "-5"},
                                     {"currency_initial_amount", "100"},
                                     {"currency_placement", "shop"},
                                     {"currency_transition_type", "Outcome"},
                                     {"inapp_id", "blaster_2"},
                                     {"inapp_type", "skin"},
                                     {"purchase_amount", "1"},
                                     {"price", "5"},
                                     {"currency", "Coins"},
                                     {"accrual_name", "alien"},
                                     {"accrual_amount", "5"},
                                     {"accrual_source", "level"},
                                     {"accrual_type", "Earned"}}));
    // An initial amount of 0 does not suppress the event, since the change is 3.
    manager->SendHardCurrencyTransition(CurrencyAnalyticsData("wheel", "Gems", 3, 0, CurrencyTransactionType::Income));
    EXPECT_EQ(Last().name, "hard_currency_transition");
    EXPECT_EQ(Last().values[1].second, "Hard");
}

TEST_F(Analytics, OtherEventsAndCustomValues) {
    manager->SendTutorialCompleted();
    // An event with no values of its own still carries ab_id, always in first place.
    EXPECT_EQ(Last().values, (Values{{"ab_id", ""}}));
    manager->SendTutorialStep("intro", "2");
    EXPECT_EQ(Last().values, (Values{{"ab_id", ""}, {"tutorial_name", "intro"}, {"tutorial_step", "2"}}));
    manager->SendStageFail("boss", 3);
    EXPECT_EQ(Last().name, "stage_fail");
    manager->SendExtraLevelStart("bonus", 2);
    EXPECT_EQ(Last().values[2], (std::pair<std::string, std::string>{"extra_level_number", "2"}));
    manager->SendRewardButtonAppear("VALUE");
    EXPECT_EQ(Last().name, "reward_button_appear");

    // The manager adds ab_id itself, so the custom values name it a second time. The same value is
    // merged into one entry; a different one is a conflict and throws.
    manager->SendDesignEvent("custom", {{"ab_id", ""}, {"k", "v"}});
    EXPECT_EQ(Last().values, (Values{{"ab_id", ""}, {"k", "v"}})) << "an equal ab_id is accepted once";
    EXPECT_THROW(manager->SendDesignEvent("custom", {{"ab_id", "other"}}), AnalyticsError);

    // Runs inside the tracker while the event is being sent. A failing ASSERT leaves only this
    // lambda, not the test.
    tracker->onTrack = [](const DesignEvent& e) {
        auto* balance = dynamic_cast<const CurrentBalanceEvent*>(&e);
        ASSERT_NE(balance, nullptr) << "trackers see the event's own kind";
        EXPECT_EQ(balance->ValuesOfCurrency.Entries(), (Values{{"Coins", "40"}}));
    };
    manager->SendCurrentBalance({{"Coins", "40"}});
    EXPECT_EQ(Last().name, "CurrentBalance");
    // The balance is not among the plain values; a tracker gets at it by casting to the event's
    // concrete type, as the hook above does.
    EXPECT_EQ(Last().values, (Values{{"ab_id", ""}}));
    // Replaces the earlier hook, which would fail on a LevelUpEvent.
    tracker->onTrack = [](const DesignEvent& e) {
        auto* up = dynamic_cast<const LevelUpEvent*>(&e);
        ASSERT_NE(up, nullptr);
        EXPECT_EQ(up->Level, 5);
        EXPECT_EQ(up->Balance.Entries().size(), 1u);
    };
    manager->SendLevelUp(5, {{"Coins", "10"}});
    EXPECT_EQ(Last().name, "LevelUp");
}

TEST_F(Analytics, ATrackerErrorStopsTheListAndReachesTheCaller) {
    auto second = std::make_shared<toolkittest::RecordingTracker>();
    auto holder = std::make_shared<AnalyticsTrackersHolder>();
    // The failing tracker has to come first, since trackers are called in list order.
    holder->TutorialCompleteTrackers = {tracker, second};
    manager->SetTrackers(holder);
    // One filled list is enough to be ready; a holder with none is not, as the lifetime test
    // shows.
    EXPECT_TRUE(manager->IsReady());
    tracker->throwNext = true;
    EXPECT_THROW(manager->SendTutorialCompleted(), std::runtime_error);
    EXPECT_TRUE(second->tracked.empty());
}

TEST(AnalyticsVersionEvent, GoesOutOncePerInstallationAndAgainAfterAFailure) {
    engine::testing::Harness h;
    toolkittest::Runs runs(h.DataFolder() / "device");
    // Plays one launch: all objects are new, and only the files in the shared device folder carry
    // over. The tracked events are returned as a copy, because the tracker dies with the launch.
    auto sendOnce = [&](bool trackerThrows) {
        runs.Start();
        toolkittest::ScriptedRemote remote;
        GameStatistic stats;
        auto tracker = std::make_shared<toolkittest::RecordingTracker>();
        tracker->throwNext = trackerThrows;
        AnalyticsManager manager(stats, toolkittest::HolderOf(tracker));
        if (trackerThrows)
            EXPECT_THROW(manager.SendConfigVersionEvent(), std::runtime_error);
        else
            manager.SendConfigVersionEvent();
        // After a failure this call sends the event; after a success it must add nothing.
        manager.SendConfigVersionEvent();  // a second call in the same run
        runs.Step();
        return tracker->tracked;
    };
    // The throwing attempt leaves no record, so the single entry is the retry. Had the failure
    // been marked as sent, there would be none.
    auto first = sendOnce(true);
    EXPECT_EQ(first.size(), 1u) << "the failed run retried within the run";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsAbGroupEventSent"), 1);
    // The tracker works this time, so an empty list can only come from the flag stored by the
    // launch before.
    auto third = sendOnce(false);
    EXPECT_TRUE(third.empty()) << "sent once per installation";
}

TEST(AnalyticsVersionEvent, SendsOnlyAbIdToItsListOnTheFirstRun) {
    engine::testing::Harness h;
    toolkittest::ScriptedRemote remote;
    GameStatistic stats;
    auto tracker = std::make_shared<toolkittest::RecordingTracker>();
    auto holder = std::make_shared<AnalyticsTrackersHolder>();
    // Only this list is filled, so the event can have come through no other.
    holder->AbGroupVersionTrackers = {tracker};
    AnalyticsManager manager(stats, holder);
    manager.SendConfigVersionEvent();
    ASSERT_EQ(tracker->tracked.size(), 1u);
    EXPECT_EQ(tracker->tracked[0].name, "ab_id");
    EXPECT_EQ(tracker->tracked[0].values, (Values{{"ab_id", ""}}));
}

// The bus is a singleton that outlives the manager; a handler left behind would later be called on
// a destroyed object.
TEST(AnalyticsLifetime, RemovesItsTenBusHandlersWhenDestroyed) {
    engine::testing::Harness h;
    GameStatistic stats;
    auto& bus = EventsObserver::Instance();
    {
        AnalyticsManager manager(stats, std::make_shared<AnalyticsTrackersHolder>());
        // Shows that the handlers were there, so that the zeros after the block mean removal and
        // not a missing subscription.
        EXPECT_EQ(bus.HandlerCount("ConsentClosed"), 1u);
        EXPECT_FALSE(manager.IsReady());
    }
    for (const char* name : {"InterstitialShown", "InterstitialHidden", "InterstitialAvailabilityStatus", "RewardedShown",
                             "RewardedHidden", "RewardedAvailabilityStatus", "ConsentShown", "ConsentAgreed",
                             "ConsentDeclined", "ConsentClosed"})
        EXPECT_EQ(bus.HandlerCount(name), 0u) << name;
}

}  // namespace
