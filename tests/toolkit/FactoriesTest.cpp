// The factories and the built-in and no-internet implementations they hand out; push notifications.
#include <gtest/gtest.h>

#include <set>

#include "fixtures/ToolkitFakes.h"
#include "fixtures/ToolkitTestSupport.h"
#include "toolkit/data/AnalyticsSettings.h"
#include "toolkit/data/SDKSettings.h"
#include "toolkit/data/SettingsErrors.h"
#include "toolkit/push_notifications/PushNotificationManager.h"
#include "toolkit/sdk/AnalyticsImplementationFactory.h"
#include "toolkit/sdk/ImplementationsFactory.h"
#include "toolkit/sdk/dummy/DummyAdsImplementation.h"
#include "toolkit/sdk/dummy/DummyConsent.h"
#include "toolkit/sdk/dummy/DummyEventTracker.h"
#include "toolkit/sdk/dummy/DummyRemoteConfig.h"
#include "toolkit/sdk/no_internet/NoInternetTracker.h"

using namespace toolkit;

namespace {

using Lists = std::vector<const AnalyticsTrackersHolder::List*>;
// Returns the addresses of the holder's own 18 lists, not copies, so the holder has to outlive the
// result. The tracker-list tests below learn about a list only through this function; one that is
// left out here is neither counted nor checked by them.
Lists AllLists(const AnalyticsTrackersHolder& h) {
    return {&h.AbGroupVersionTrackers, &h.LevelStartTrackers, &h.LevelCompleteTrackers, &h.LevelFailTrackers,
            &h.DesignEventsTrackers, &h.HardCurrencyTrackers, &h.SoftCurrencyTrackers, &h.CurrentBalanceTrackers,
            &h.RewardButtonAppearTrackers, &h.TutorialStepTrackers, &h.TutorialCompleteTrackers,
            &h.StageCompleteTrackers, &h.StageFailTrackers, &h.StageStartTrackers, &h.ExtraLevelCompleteTrackers,
            &h.ExtraLevelFailTrackers, &h.ExtraLevelStartTrackers, &h.LevelUpTrackers};
}

TEST(Factories, HandBackTheOfferedObjectSoOneAdServesAllThreeKinds) {
    engine::testing::Harness h;
    auto inter = ImplementationsFactory::CreateInterstitialImplementation();
    ASSERT_NE(std::dynamic_pointer_cast<DummyAdsImplementation>(inter), nullptr);
    // The factories take the offered object as an IToolkitObject and hand it back as an ad
    // interface. Casting both sides to this one base lets the comparisons below test for the same
    // object across unrelated interfaces.
    auto offered = std::dynamic_pointer_cast<IToolkitObject>(inter);
    EXPECT_EQ(std::dynamic_pointer_cast<IToolkitObject>(ImplementationsFactory::CreateRewardedImplementation(offered)), offered);
    EXPECT_EQ(std::dynamic_pointer_cast<IToolkitObject>(ImplementationsFactory::CreateBannerImplementation(offered)), offered);
    auto review = std::make_shared<toolkittest::FakeRateUs>();
    EXPECT_EQ(ImplementationsFactory::CreateRateUsImplementation(review), review);
    // The offered object is used only if it has the wanted interface. The dummy ad is no review
    // implementation, so the factory falls back to making one instead of returning null.
    EXPECT_NE(ImplementationsFactory::CreateRateUsImplementation(offered), nullptr) << "an ad is no review: a new one";
    // Both results live until the end of the full expression, so two different pointers really
    // mean two objects and not one address used twice.
    EXPECT_NE(ImplementationsFactory::CreateRemoteConfigImplementation(),
              ImplementationsFactory::CreateRemoteConfigImplementationForABTesting());
    EXPECT_EQ(ImplementationsFactory::CreateSDKinits().size(), 1u);
    EXPECT_NE(std::dynamic_pointer_cast<DummyConsent>(ImplementationsFactory::CreateConsentImplementation(nullptr)), nullptr);
}

TEST(Factories, TheAdFactoriesNeedTheAdsSettings) {
    engine::testing::Harness h;
    toolkittest::AssetTree tree(h);
    // The settings file can be loaded but names no ads settings, which is a different failure from
    // having no settings file at all. The end of the test covers that second case.
    tree.Write("resources/ToolkitDataFiles/SdkKeySettings.json", R"({"type": "toolkit::SDKSettings"})").Use();
    EXPECT_THROW(ImplementationsFactory::CreateInterstitialImplementation(), ToolkitSettingsError);
    // A plain EXPECT_THROW would check only the type. The message is checked too, since it has to
    // name both the asset and the missing field, and ADD_FAILURE catches the path on which nothing
    // is thrown.
    try {
        ImplementationsFactory::CreateRewardedImplementation();
        ADD_FAILURE();
    } catch (const ToolkitSettingsError& e) {
        EXPECT_STREQ(e.what(), "ToolkitDataFiles/SdkKeySettings: adsSettings is missing");
    }
    EXPECT_NE(ImplementationsFactory::CreateBannerImplementation(), nullptr) << "banners do not check";
    engine::AssetDatabase::SetRoot("/nonexistent");
    // Drops the instance loaded from the earlier root, so the next call has to load again from a
    // folder that does not exist. A kept instance would still lack its ads settings and throw the
    // same type, and the case without a file would go untested.
    SDKSettings::ReleaseInstance();
    EXPECT_THROW(ImplementationsFactory::CreateInterstitialImplementation(), ToolkitSettingsError);
}

TEST(BuiltInAds, RaiseSixEventsForTwoShowsAndShowBannersSilently) {
    engine::testing::Harness h;
    // Listens to the events of both ad kinds, so that the totals below also show that a rewarded
    // ad raises no interstitial event and the other way round. Each show raises three: two
    // rewarded shows give 6, and the interstitial makes it 9.
    toolkittest::BusRecorder heard(EventsObserver::Instance(), {"InterstitialShown", "InterstitialHidden",
                                                                "InterstitialAvailabilityStatus", "RewardedShown",
                                                                "RewardedHidden", "RewardedAvailabilityStatus"});
    DummyAdsImplementation ad;
    ad.ShowRewarded("ad_rewarded_x", nullptr, nullptr);
    ad.ShowRewarded("ad_rewarded_x", nullptr, nullptr);
    EXPECT_EQ(heard.raised.size(), 6u);
    ad.ShowInterstitial("ad_interstitial_y");
    EXPECT_EQ(heard.Names().back(), "InterstitialAvailabilityStatus");
    // The availability event comes last and carries the placement given to the show call, not that
    // of the earlier rewarded ads.
    EXPECT_EQ(heard.raised.back().payload->Get<std::string>("ad_placement"), "ad_interstitial_y");
    EXPECT_FALSE(ad.IsBannerVisible());
    ad.ShowBanner();
    EXPECT_TRUE(ad.IsBannerVisible());
    ad.HideBanner();
    EXPECT_FALSE(ad.IsBannerVisible());
    EXPECT_EQ(heard.raised.size(), 9u) << "banners raise nothing";

    int calls = 0;
    // The callback in the last place throws. With the counter still at 0 and the event total still
    // at 9, neither the other callback nor any recorded event can have come before it, and the
    // exception reaches the caller.
    EXPECT_THROW(ad.ShowRewarded("x", [&] { ++calls; }, [] { throw std::runtime_error("closed failed"); }), std::runtime_error);
    EXPECT_EQ(calls, 0) << "a throwing callback stops the sequence";
    EXPECT_EQ(heard.raised.size(), 9u);
}

TEST(BuiltInServices, AnswerAsBuiltIn) {
    engine::testing::Harness h;
    DummyConsent consent;
    std::vector<std::string> agreed;
    // The handler holds a reference to the local list, which is destroyed before the consent
    // object because it is declared after it. Its id is kept so that the handler can be removed at
    // the end of this part.
    auto id = consent.OnAgree().Add([&](const std::string& p) { agreed.push_back(p); });
    EXPECT_FALSE(consent.IsConsentApplyed());
    consent.ApplyConsent("settings");
    EXPECT_TRUE(consent.IsConsentApplyed());
    EXPECT_EQ(agreed, (std::vector<std::string>{"settings"}));
    consent.DeclineConsent("settings");
    EXPECT_FALSE(consent.IsConsentApplyed());
    EXPECT_FALSE(DummyConsent().IsConsentApplyed()) << "a new launch starts not applied";
    consent.OnAgree().Remove(id);

    DummyRemoteConfig remote;
    EXPECT_FALSE(remote.IsInitialized());
    // The task is already complete when it is returned, so no frame has to be stepped before the
    // state is checked.
    EXPECT_TRUE(remote.InitAsync().IsCompletedSuccessfully());
    EXPECT_TRUE(remote.IsInitialized());
    EXPECT_EQ(remote.GetConfigVersion(), "");
    // With no remote values to look in, the caller's own default of 4 comes back.
    EXPECT_EQ(remote.TryGetValue<int>("inters_cd", 4), 4);
    EXPECT_TRUE(h.Log().Entries().empty()) << "built-ins write nothing";
}

TEST(TrackerLists, HoldOneDummyTrackerOfTheirOwnWhateverTheIds) {
    engine::testing::Harness h;
    auto holder = AnalyticsImplementationFactory::CreateTrackersList(AnalyticsSettings::Require());
    // A tracker shared by two lists would collapse into one entry here, so 18 distinct pointers
    // from 18 lists of one mean that no list shares its tracker.
    std::set<const ITracker*> distinct;
    for (const auto* list : AllLists(*holder)) {
        // Has to be an ASSERT: calling front() on an empty list is undefined, so the loop must not
        // go on.
        ASSERT_EQ(list->size(), 1u);
        EXPECT_NE(dynamic_cast<DummyEventTracker*>(list->front().get()), nullptr);
        distinct.insert(list->front().get());
    }
    EXPECT_EQ(distinct.size(), 18u);
    // No ids and no registered trackers still give one tracker, so a caller never gets an empty
    // list in this case.
    EXPECT_EQ(AnalyticsImplementationFactory::CreateTrackersFromSettings({}, {}).size(), 1u);
}

TEST(TrackerLists, MatchRegisteredTrackersByTheirTypeName) {
    engine::testing::Harness h;
    auto dummy = std::make_shared<DummyEventTracker>();
    auto offline = std::make_shared<NoInternetTracker>();
    // Its type is named by none of the ids asked for below, so its place in the registry must
    // neither match nor disturb the lookup.
    auto unregistered = std::make_shared<toolkittest::RecordingTracker>();
    const AnalyticsImplementationFactory::Trackers registry{dummy, offline, unregistered};
    // The ids are deliberately in another order than the registry. The result follows the ids, and
    // the repeated id gives the same registered object a second time, not a copy.
    auto list = AnalyticsImplementationFactory::CreateTrackersFromSettings(
        {TrackersEnum::NoInternetTracker, TrackersEnum::DummyEventTracker, TrackersEnum::NoInternetTracker}, registry);
    EXPECT_EQ(list, (AnalyticsImplementationFactory::Trackers{offline, dummy, offline})) << "repeated ids repeat";
    // This id matches nothing in the registry, so the fallback applies. It is a new dummy even
    // though the registry already holds one that could have been reused.
    auto none = AnalyticsImplementationFactory::CreateTrackersFromSettings({TrackersEnum::GALevelStartTracker}, registry);
    ASSERT_EQ(none.size(), 1u);
    EXPECT_NE(none[0], dummy) << "a new DummyEventTracker of its own";
    // The registry was only an argument of the calls above; the factory's own list stays empty.
    EXPECT_TRUE(AnalyticsImplementationFactory::TrackersImplementations().empty());
}

TEST(TrackerLists, TheNoInternetHolderFillsFifteenLists) {
    NoInternetTrackersHolder holder;
    int filled = 0;
    std::set<const ITracker*> distinct;
    for (const auto* list : AllLists(holder)) {
        // The bool counts as 0 or 1. Lists may be empty here, unlike in the dummy holder, so the
        // trackers are gathered with a loop and not with front().
        filled += !list->empty();
        for (auto& t : *list) distinct.insert(t.get());
    }
    EXPECT_EQ(filled, 15);
    EXPECT_EQ(distinct.size(), 15u);
    // Names the three empty lists, because the total of 15 alone would also hold if one of them
    // were filled and another list lost its tracker.
    EXPECT_TRUE(holder.AbGroupVersionTrackers.empty() && holder.CurrentBalanceTrackers.empty() &&
                holder.LevelUpTrackers.empty());
}

TEST(PushNotifications, AreReadyAfterInitAndLogEachEventWithoutItsPayload) {
    engine::testing::Harness h;
    PushNotificationManager push;
    // Construction alone does not make the manager ready; Init does.
    EXPECT_FALSE(push.IsReady());
    push.Init();
    EXPECT_TRUE(push.IsReady());
    auto& bus = EventsObserver::Instance();
    // A null payload has to pass through the handler as well as a filled one.
    bus.RaiseEvent("PushNotificationPushOpened", nullptr);
    bus.RaiseEvent("PushNotificationPushReceived", EventPayload{{"message", "secret message"}});
    bus.RaiseEvent("PushNotificationPushRegisteredSuccess", EventPayload{{"token", "tok-123"}});
    bus.RaiseEvent("PushNotificationPushRegisteredError", EventPayload{{"token", "tok-123"}});
    std::vector<std::string> lines;
    for (auto& e : h.Log().Entries()) lines.push_back(e.text);
    // The whole log is compared, not searched for parts, so a message or token text added to a
    // line would fail the test, and so would any extra line.
    EXPECT_EQ(lines, (std::vector<std::string>{"PushNotificationManager OnPushOpened", "PushNotificationManager OnPushReceived",
                                               "PushNotificationManager OnPushRegisteredSuccess",
                                               "PushNotificationManager OnPushRegisteredError"}));
    EXPECT_NE(PushNotificationFactory::CreatePushNotificationService(), PushNotificationFactory::CreatePushNotificationService());
}

}  // namespace
