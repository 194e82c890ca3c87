// The ad and native-review adapters: nothing available, no callback, no bus event; the ad SDK's banner remembers its
// state.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "toolkit/fixtures/ToolkitTestSupport.h"
#include "VendorsTestSupport.h"
#include "vendors/applovin/ApplovingAds.h"
#include "vendors/googleplay/GooglePlayRateUs.h"
#include "vendors/ios/IOSRateUs.h"
#include "vendors/sabrik/SabrikAds.h"
#include "vendors/sabrik/SabrikRateUs.h"

using namespace vendors;
using toolkit::AdTypes;

namespace {

// The recorder is a member, so it listens from before the adapter is built until the test ends and
// would catch an event at any point.
class Adapters : public vendorstest::VendorTest {
protected:
    // Every ad result event a working adapter would raise.
    toolkittest::BusRecorder adEvents{toolkit::EventsObserver::Instance(),
                                      {"RewardedShown", "RewardedHidden", "RewardedAvailabilityStatus",
                                       "InterstitialShown", "InterstitialHidden", "InterstitialAvailabilityStatus"}};
    // Counts both callbacks of ShowRewarded together, because neither of them may run.
    int callbacks = 0;
    // The ten frames give a callback or event that an adapter might delay the time to arrive, so
    // the checks afterwards cover more than the call itself.
    void ShowEverything(toolkit::IRewardedAd& rewarded, toolkit::IInterstial& interstitial) {
        rewarded.ShowRewarded("shop", [this] { ++callbacks; }, [this] { ++callbacks; });
        interstitial.ShowInterstitial("level_end");
        h.Step(10);
    }
};

// The requests have no outcome, but the banner keeps a flag: ShowBanner turns both
// IsBannerAvailable and IsBannerVisible on, and HideBanner turns both off again.
TEST_F(Adapters, TheAdSdkShowsNoAdAndItsBannerFollowsShowAndHide) {
    ApplovingAds ads;
    EXPECT_FALSE(ads.IsRewardedVideoReady());
    EXPECT_FALSE(ads.IsRewardedAvailable("shop"));
    EXPECT_FALSE(ads.IsInterAvailable("level_end"));
    for (AdTypes type : {AdTypes::Banner, AdTypes::Interstitial, AdTypes::Rewarded}) EXPECT_FALSE(ads.IsAdAvaliable(type));

    // Read before the first ShowBanner, so the true answer afterwards is known to come from that
    // call.
    EXPECT_FALSE(ads.IsBannerAvailable("bottom"));
    ads.ShowBanner();
    EXPECT_TRUE(ads.IsBannerAvailable("bottom"));
    EXPECT_TRUE(ads.IsBannerVisible());
    ads.HideBanner();
    EXPECT_FALSE(ads.IsBannerAvailable("bottom"));
    EXPECT_FALSE(ads.IsBannerVisible());

    // One object serves as both arguments because it implements the rewarded and the interstitial
    // interface.
    ShowEverything(ads, ads);
    EXPECT_EQ(callbacks, 0);
    EXPECT_TRUE(adEvents.raised.empty());
}

// Differs from the adapter above in its banner: nothing is remembered, so IsBannerVisible stays
// false straight after ShowBanner.
TEST_F(Adapters, TheWrapperAnswersFalseEverywhereAndNeverCallsBack) {
    SabrikAds ads;
    EXPECT_FALSE(ads.IsRewardedVideoReady());
    EXPECT_FALSE(ads.IsRewardedAvailable("shop"));
    EXPECT_FALSE(ads.IsInterAvailable("level_end"));
    EXPECT_FALSE(ads.IsBannerAvailable("bottom"));
    for (AdTypes type : {AdTypes::Banner, AdTypes::Interstitial, AdTypes::Rewarded, AdTypes::Consent})
        EXPECT_FALSE(ads.IsAdAvaliable(type, "default"));

    ads.ShowBanner();
    EXPECT_FALSE(ads.IsBannerVisible()) << "no banner shows";
    ads.HideBanner();
    EXPECT_FALSE(ads.IsBannerVisible());

    ShowEverything(ads, ads);
    EXPECT_EQ(callbacks, 0);
    EXPECT_TRUE(adEvents.raised.empty());
}

// The three adapters are called through the common interface, one after another, and a single
// frame must be enough for anything they started to end.
TEST_F(Adapters, NativeReviewsDoNothingAndLeaveNoStepBehind) {
    GooglePlayRateUs googlePlay;
    IOSRateUs ios;
    SabrikRateUs sabrik;
    for (toolkit::IRateUs* review : std::vector<toolkit::IRateUs*>{&googlePlay, &ios, &sabrik}) review->ShowRateUS();
    h.Step();
    // A count above zero would mean a coroutine is still waiting for a frame, which would keep
    // running after the review request.
    EXPECT_EQ(h.GetRuntime().Tasks().SuspendedFrameCount(), 0u) << "the store's review step has finished";
    EXPECT_TRUE(h.Log().Errors().empty()) << engine::testing::ErrorText(h.Log());
}

}  // namespace
