// The ad manager, limiter and cooldown: placement names, the persistent switches, the built-in ad's order of
// callbacks and events, the interstitial rules and the persisted overrides.
#include <gtest/gtest.h>

#include "engine/core/WallClock.h"
#include "engine/io/PlayerPrefs.h"
#include "fixtures/ToolkitFakes.h"
#include "fixtures/ToolkitTestSupport.h"
#include "toolkit/ads/AdManager.h"
#include "toolkit/ads/AdPlacementNameCreator.h"
#include "toolkit/ads/AdsLimiter.h"
#include "toolkit/monetization/MonetisationManager.h"
#include "toolkit/sdk/dummy/DummyAdsImplementation.h"
#include "toolkit/sdk/no_internet/NoInternetAds.h"

using namespace toolkit;
using engine::PlayerPrefs;
using engine::WallClock;

namespace {

// The table fixes the edge cases: the prefix counts wherever it stands in the id
// ("shop_ad_rewarded_x" is unchanged), the match is case-sensitive, another kind's prefix does not
// count, banners get none, and an empty id yields the bare prefix.
TEST(AdPlacementNames, PutTheKindsPrefixFirstUnlessItIsThere) {
    struct Case {
        const char* id;
        AdTypes type;
        const char* name;
    } cases[] = {{"VALUE", AdTypes::Rewarded, "ad_rewarded_VALUE"},
                 {"ad_rewarded_VALUE", AdTypes::Rewarded, "ad_rewarded_VALUE"},
                 {"shop_ad_rewarded_x", AdTypes::Rewarded, "shop_ad_rewarded_x"},
                 {"ad_interstitial_x", AdTypes::Rewarded, "ad_rewarded_ad_interstitial_x"},
                 {"before_level", AdTypes::Interstitial, "ad_interstitial_before_level"},
                 {"AD_REWARDED_x", AdTypes::Rewarded, "ad_rewarded_AD_REWARDED_x"},
                 {"top", AdTypes::Banner, "top"},
                 {"", AdTypes::Interstitial, "ad_interstitial_"}};
    for (const auto& c : cases) EXPECT_EQ(AdPlacementNameCreator::GetPlacementName(c.id, c.type), c.name) << c.id;
}

// The facade with statistics, scripted remote values, a consent manager on a fake, a limiter and an ad manager.
class Ads : public ::testing::Test {
protected:
    Ads() {
        WallClock::SetForTesting(WallClock::FromLocal(2026, 3, 1, 10, 0, 0));
        Build();
    }
    // Order matters: the consent manager and the ad manager take the statistics by reference, and
    // the ad manager also takes the limiter, so those are made first. Each raw pointer is taken
    // before the owning pointer is moved into the facade.
    void Build() {
        auto& facade = TorvexToolKit::Instance();
        auto statistic = std::make_unique<GameStatistic>();
        stats = statistic.get();
        TorvexToolKit::TestSeam::Install(facade, std::move(statistic));
        auto consentManager = std::make_unique<MonetisationManager>(consent, *stats);
        monetisation = consentManager.get();
        TorvexToolKit::TestSeam::Install(facade, std::move(consentManager));
        monetisation->SetImplementation(consent);
        auto madeLimiter = std::make_unique<AdsLimiter>(cooldown);
        limiter = madeLimiter.get();
        TorvexToolKit::TestSeam::Install(facade, std::move(madeLimiter));
        // Starts on the no-internet placeholders; a test that wants ads to show calls
        // UseBuiltInAds() itself.
        auto madeAds = std::make_shared<AdManager>(std::make_shared<NoInternet::NoInternetInterstitial>(),
                                                   std::make_shared<NoInternet::NoInternetRewarded>(), *limiter,
                                                   std::make_shared<NoInternet::NoInternetBanner>(), *stats);
        ads = madeAds.get();
        TorvexToolKit::TestSeam::Install(facade, madeAds);
    }
    // A relaunch: everything made again over the same store.
    void Restart() {
        // The old managers go before the new ones are built, and PlayerPrefs is left alone, so
        // what the new managers know of the past comes from the store. The fakes, the cooldown and
        // the built-in ads are fixture members and live on, but the new ad manager is back on
        // placeholders.
        TorvexToolKit::TestSeam::Clear(TorvexToolKit::Instance());
        remote = toolkittest::ScriptedRemote();
        Build();
    }
    // One object serves as all three ad kinds, so a test can ask it directly whether the banner is
    // visible.
    void UseBuiltInAds() { ads->SetImplementation(builtIn, builtIn, builtIn); }
    void Remote(const char* key, const char* value) {
        // Values are kept per type, and inters_uselvls is the one key routed to the booleans.
        // Another boolean key must be added to this condition, or it lands among the integers.
        remote.main->initialized = true;
        (std::string(key) == "inters_uselvls" ? remote.factory->plain.boolValue : remote.factory->plain.intValue)
            ->values[key] = value;
    }
    void Start(int level) {
        EventsObserver::Instance().RaiseEvent("Start", EventPayload{{"level_number", level},
                                                                    {"level_cycle_number", 0},
                                                                    {"level_index", level},
                                                                    {"level_type", "Regular"}});
    }
    void Seconds(float s) { h.RunFor(s, 0.05f); }

    // Declared first, so the runtime exists before the other members are made and outlives them.
    engine::testing::Harness h;
    toolkittest::ScriptedRemote remote;
    std::shared_ptr<toolkittest::FakeConsent> consent = std::make_shared<toolkittest::FakeConsent>();
    std::shared_ptr<DummyAdsImplementation> builtIn = std::make_shared<DummyAdsImplementation>();
    InterstitialAdCooldown cooldown;
    // Borrowed pointers to objects handed to the facade. Build() sets them again, so a copy taken
    // before Restart() must not be used after it.
    GameStatistic* stats = nullptr;
    MonetisationManager* monetisation = nullptr;
    AdsLimiter* limiter = nullptr;
    AdManager* ads = nullptr;
};

TEST_F(Ads, TheBuiltInRewardedAdClosesThenCompletesBeforeTheCallReturns) {
    UseBuiltInAds();
    EXPECT_TRUE(ads->IsReady());
    toolkittest::BusRecorder heard(EventsObserver::Instance(),
                                   {"RewardedRequest", "RewardedShown", "RewardedHidden", "RewardedAvailabilityStatus"});
    std::vector<std::string> order;
    // No frame is stepped in this test: the callbacks and events all happen inside this call.
    ads->ShowRewardedAd("VALUE", [&] { order.push_back("completed"); }, [&] {
        order.push_back("closed");
        // The one event heard by now is RewardedRequest, which goes out before the ad shows.
        EXPECT_EQ(heard.raised.size(), 1u) << "the callbacks come before the result events";
    });
    EXPECT_EQ(order, (std::vector<std::string>{"closed", "completed"}));
    EXPECT_EQ(heard.Names(),
              (std::vector<std::string>{"RewardedRequest", "RewardedShown", "RewardedHidden", "RewardedAvailabilityStatus"}));
    EXPECT_EQ(heard.raised[0].payload->Get<std::string>("ad_placement"), "ad_rewarded_VALUE");
    // Subscribers to the three results see the same object, so a change made by one would be
    // visible to the later ones.
    EXPECT_EQ(heard.raised[1].address, heard.raised[3].address) << "one payload for the three results";
    EXPECT_EQ(heard.raised[2].payload->Get<AdActionsEnum>("ad_watch_result"), AdActionsEnum::Watched);
    EXPECT_TRUE(heard.raised[3].payload->Get<bool>("ad_availability_status"));
}

TEST_F(Ads, TheRewardedSwitchPersistsAndOffCallsAndRaisesNothing) {
    EXPECT_TRUE(ads->IsRewardedEnabled()) << "an absent key reads as on";
    UseBuiltInAds();
    ads->ChangeAdAvailability(AdTypes::Rewarded, false);
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(PlayerPrefs::GetInt("ads_rewarded_enabled", -1), 0);
    Restart();
    // Without this the placeholders would be in use, and the silence checked below would not prove
    // that the switch works.
    UseBuiltInAds();
    EXPECT_FALSE(ads->IsRewardedEnabled()) << "kept over a restart";
    toolkittest::BusRecorder heard(EventsObserver::Instance(), {"RewardedRequest", "RewardedShown"});
    int calls = 0;
    ads->ShowRewardedAd("VALUE", [&] { ++calls; }, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(heard.raised.empty());
    EXPECT_FALSE(ads->IsAdAvailable(AdTypes::Rewarded, "VALUE"));
    ads->ChangeAdAvailability(AdTypes::Rewarded, true);
    EXPECT_TRUE(ads->IsAdAvailable(AdTypes::Rewarded, "VALUE"));
    EXPECT_FALSE(ads->IsAdAvailable(AdTypes::Consent, "VALUE"));
}

// Not even the closed callback runs, so a caller that waits for it before going on would wait
// forever.
TEST_F(Ads, NoInternetPlaceholdersCallNoCallback) {
    int calls = 0;
    ads->ShowRewardedAd("VALUE", [&] { ++calls; }, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(ads->IsRewardedVideoReady());
    EXPECT_FALSE(ads->IsReady());
}

TEST_F(Ads, TheLevelRuleNeedsAStartAtTheMinimumLevel) {
    // With the cooldown over, the refusals below can come only from the level rule.
    Seconds(2.0f);  // past the first cooldown
    EXPECT_FALSE(limiter->CanShowInter()) << "level 0 below inters_level 3";
    Start(2);
    EXPECT_FALSE(limiter->CanShowInter());
    Start(3);
    EXPECT_TRUE(limiter->CanShowInter());
    // The level is sent as text here. It is not converted to a number; the type mismatch throws
    // through RaiseEvent to whoever raised the event.
    EXPECT_THROW(EventsObserver::Instance().RaiseEvent("Start", EventPayload{{"level_number", "3"}}), PayloadError);
}

TEST_F(Ads, TheCooldownNeedsStrictlyMoreWholeSecondsThanItsLength) {
    // Meets the level rule, so the cooldown alone decides the results below.
    Start(3);
    // Right after construction: the last ad "closed" inters_cd (1) s ago, so 1 whole second more is still inside.
    EXPECT_FALSE(limiter->CanShowInter());
    // 1 s at construction plus 1.05 s makes 2 whole seconds, more than the cooldown of 1. The
    // extra 0.05 keeps the check off the boundary.
    Seconds(1.05f);
    EXPECT_TRUE(limiter->CanShowInter());

    UseBuiltInAds();
    ads->ShowRewardedAd("VALUE");  // rewarded closed: inters_cd_rv, 4 here
    Remote("inters_cd_rv", "4");
    Remote("inters_level", "3");
    Seconds(4.0f);
    EXPECT_FALSE(limiter->IsInterOffCD()) << "4 whole seconds equal the cooldown";
    Seconds(1.0f);
    EXPECT_TRUE(limiter->IsInterOffCD());

    ads->ShowInterstitialAd("before_level");  // interstitial closed: InterstitialAdCooldown, 1 with no consent
    // 1 whole second equals the cooldown of 1 and is still inside it; the next one makes 2 and
    // ends it.
    Seconds(1.0f);
    EXPECT_FALSE(limiter->IsInterOffCD());
    Seconds(1.0f);
    EXPECT_TRUE(limiter->IsInterOffCD());
}

// The cooldown object holds no link to the consent manager. It looks it up through the facade at
// each read, which is why the value changes here without a rebuild.
TEST_F(Ads, TheInterstitialCooldownFollowsConsent) {
    EXPECT_EQ(cooldown.Value(), 1) << "not applied";
    consent->applied = true;
    EXPECT_EQ(cooldown.Value(), 6) << "applied before this run: 1 + 5";
    // The consent stays applied, yet the doubling replaces the added 5: the result is 2, not 6 or
    // 12.
    consent->agree.Raise("settings");  // the first agreement on the device
    EXPECT_EQ(cooldown.Value(), 2) << "applied in this run: 1 x 2";

    // Installing an empty pointer takes the consent manager out of the facade, so the monetisation
    // pointer must not be used from here on.
    TorvexToolKit::TestSeam::Install(TorvexToolKit::Instance(), std::unique_ptr<MonetisationManager>());
    EXPECT_EQ(cooldown.Value(), 1) << "no consent manager yet reads as not applied";
}

TEST_F(Ads, ThePlayedTimeRuleCountsWholeSecondsAndKeepsTheFraction) {
    // Turns the level rule off, so no Start event is needed in this test.
    Remote("inters_uselvls", "false");
    Remote("inters_seconds", "3");
    Seconds(1.6f);
    // CanShowInter() does the counting itself, so it has to run before playedTime is read.
    EXPECT_FALSE(limiter->CanShowInter());  // 1 s counted, 0.6 kept
    EXPECT_EQ(PlayerPrefs::GetInt("playedTime"), 1);
    // 0.6 kept plus 1.6 is 2.2: 2 more are counted, 3 in all, and 0.2 is kept.
    Seconds(1.6f);
    EXPECT_TRUE(limiter->CanShowInter()) << "3.2 s in all: 3 counted reach inters_seconds";
    EXPECT_EQ(PlayerPrefs::GetInt("playedTime"), 3) << "no fraction lost between reads";
    ads->ChangeAdAvailability(AdTypes::Interstitial, false);
    ads->ShowInterstitialAd("x");  // switched off: the limiter still counts first
    // 0.2 kept plus 0.9 is 1.1, so one more second is counted. 0.9 alone would add none, which
    // shows that the fraction also survived the call before.
    Seconds(0.9f);
    ads->ShowInterstitialAd("x");
    EXPECT_EQ(PlayerPrefs::GetInt("playedTime"), 4);
}

TEST_F(Ads, AnOverrideOfOnlyTheMinimumLevelSurvivesARestart) {
    limiter->OverrideInterSettingsLevels(5);
    // The text is compared whole, so the field names and their order are part of the stored
    // format. -1 marks a field that is not overridden.
    EXPECT_EQ(PlayerPrefs::GetString("interOverrideSettings"),
              R"({"minLevel":5,"minPlayedTime":-1,"inters_cd":-1,"inters_cd_rv":-1})");
    Restart();
    ASSERT_TRUE(limiter->IsInterOverride());
    EXPECT_EQ(limiter->Override().minLevel, 5);
    Seconds(2.0f);
    // Level 4 would pass the usual minimum of 3, so this refusal comes from the restored override.
    Start(4);
    EXPECT_FALSE(limiter->CanShowInter());
    Start(5);
    EXPECT_TRUE(limiter->CanShowInter()) << "inters_cd still comes from remote configuration";
    limiter->ResetInterOverride();
    EXPECT_FALSE(PlayerPrefs::HasKey("interOverrideSettings"));
}

TEST_F(Ads, CorruptOverrideTextIsLoggedAndDroppedAndMissingFieldsReadMinusOne) {
    // Stored text is read when a limiter is built, hence the restart after each change of the key.
    PlayerPrefs::SetString("interOverrideSettings", "{minLevel:");
    Restart();
    EXPECT_FALSE(limiter->IsInterOverride());
    // Dropping the key means that the next launch does not meet the bad text again.
    EXPECT_FALSE(PlayerPrefs::HasKey("interOverrideSettings"));
    EXPECT_EQ(h.Log().Errors().size(), 1u);

    PlayerPrefs::SetString("interOverrideSettings", R"({"minPlayedTime":0})");
    Restart();
    ASSERT_TRUE(limiter->IsInterOverride());
    EXPECT_EQ(limiter->Override().minLevel, -1);
    EXPECT_EQ(limiter->Override().inters_cd, -1);
    Seconds(2.0f);
    // No Start was raised, so the level rule would refuse; the overridden played-time minimum is
    // what lets the ad through.
    EXPECT_TRUE(limiter->CanShowInter()) << "a played-time minimum of 0";
}

TEST_F(Ads, TheBannerOverrideHidesBannersAndPersists) {
    UseBuiltInAds();
    ads->ShowBanner();
    EXPECT_TRUE(builtIn->IsBannerVisible());
    // Acts on a banner that is already up, with no further call to the ad manager.
    limiter->OverrideBannerSettings();
    EXPECT_FALSE(builtIn->IsBannerVisible());
    Restart();
    UseBuiltInAds();
    EXPECT_FALSE(limiter->CanShowBanner());
    // The built-in ads survived the restart with their banner hidden; it stays hidden because the
    // new limiter read the override back.
    ads->ShowBanner();
    EXPECT_FALSE(builtIn->IsBannerVisible());
    limiter->ResetBannerOverride();
    // Lifting the override brings the banner up without another ShowBanner().
    EXPECT_TRUE(builtIn->IsBannerVisible());
}

}  // namespace
