// The toolkit's start-up: its steps inside one call, the final step after the update time-out, the offline path,
// refusals, failures and a retry that goes on from the failed step.
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/net/Reachability.h"
#include "fixtures/ToolkitFakes.h"
#include "fixtures/ToolkitTestSupport.h"
#include "toolkit/ads/AdManager.h"
#include "toolkit/analytics/AnalyticsManager.h"
#include "toolkit/data/AnalyticsSettings.h"
#include "toolkit/data/SDKSettings.h"
#include "toolkit/monetization/MonetisationManager.h"
#include "toolkit/push_notifications/PushNotificationManager.h"
#include "toolkit/rate_us/NativeRateUs.h"
#include "toolkit/rate_us/RateUsManager.h"
#include "toolkit/remote_configs/RemoteConfigManager.h"
#include "toolkit/utils/MainThreadDispatcher.h"

using namespace toolkit;
using engine::LogLevel;

namespace {

// An initialiser that completes when told (from any thread, through the main-thread dispatcher).
class SlowInit : public ISDKInit {
public:
    // The returned task belongs to `done`, so it stays pending until a test calls
    // `done.SetResult()`, and `calls` shows whether a second start-up asked again.
    engine::Task<> InitializeAsync() override {
        ++calls;
        return done.GetTask();
    }
    // Start-up calls this once the initialiser's task has finished, so the stored id tells on
    // which thread start-up went on.
    void DebugInitilize() override { debugThread = std::this_thread::get_id(); }
    engine::TaskCompletionSource<> done;
    int calls = 0;
    std::thread::id debugThread;
};

// Holds the runtime harness and the two counters the tests read: `finished` for the continuation
// passed to Initilize, `initialized` for the Initialized event.
class Startup : public ::testing::Test {
protected:
    // The harness member is built before this body runs, so the dispatcher captures a runtime that
    // already exists. The network is forced on because an offline start takes another path and
    // would change both counters.
    Startup() {
        engine::Reachability::SetOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        MainThreadDispatcher::CaptureMainThread();
    }
    // The override is static state that outlives the fixture, so it is cleared here or the next
    // test would start with it.
    ~Startup() override { engine::Reachability::SetOverride(std::nullopt); }
    TorvexToolKit& T() { return TorvexToolKit::Instance(); }

    engine::testing::Harness h;
    int finished = 0;
    int initialized = 0;
};

// Checks the two halves of start-up: everything up to wasInitialized happens before Initilize
// returns, while the continuation waits for the final step about thirty seconds later.
TEST_F(Startup, RunsEveryStepInsideTheCallAndTheFinalStepAtThirtySeconds) {
    auto id = T().Initialized.Add([&] { ++initialized; });
    // With no initialisers or managers yet the answer is true, so a true result alone doesn't
    // prove that start-up has run; wasInitialized does.
    EXPECT_TRUE(T().IsAllSdkReady()) << "nothing to check before start-up";
    T().Initilize([&] { ++finished; });
    EXPECT_TRUE(T().wasInitialized());
    EXPECT_EQ(initialized, 1);
    ASSERT_NE(T().adManager(), nullptr);
    EXPECT_TRUE(T().adManager()->IsReady());
    EXPECT_TRUE(T().analyticsManager()->IsReady());
    EXPECT_TRUE(T().nativeRateUs()->IsReady());
    EXPECT_TRUE(T().IsAllSdkReady());
    EXPECT_TRUE(T().remoteConfigManager()->IsRemoteInitialized()) << "the built-in providers are installed";
    // This check has to come before the read below, because SDKSettings::Instance() loads the
    // asset again.
    EXPECT_FALSE(engine::AssetDatabase::Current().IsLoaded(SDKSettings::kPath)) << "settings released at the end";
    EXPECT_NE(SDKSettings::Instance(), nullptr) << "and loaded again on the next read";
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(h.Log().Errors().empty()) << engine::testing::ErrorText(h.Log());

    // The step of 100 makes a stray continuation stand out: finished would read 101 instead of 1
    // in the checks below.
    T().Initilize([&] { finished += 100; });  // while the final step is pending: nothing
    // Scaled time stands still from here on, so the wait passes only if it is counted in unscaled
    // time. A paused game must not hold the final step back.
    engine::Time::SetTimeScale(0.0f);
    // 29.5 seconds stop just short of the 30 second mark and the next 1.0 goes past it to 30.5, so
    // the two checks bracket the moment of the final step.
    h.RunFor(29.5f, 0.5f);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsAbGroupEventSent"), 0);
    h.RunFor(1.0f, 0.5f);
    EXPECT_EQ(finished, 1) << "the final step, once";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsAbGroupEventSent"), 1) << "the version event went out";
    // Start-up is complete now, and a further call must neither run its continuation nor raise
    // Initialized again, even after another 40 seconds.
    T().Initilize([&] { finished += 100; });
    h.RunFor(40.0f, 0.5f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(initialized, 1);
    // The time scale is global, so it goes back to 1 before the next test.
    engine::Time::SetTimeScale(1.0f);
    // The handler captures this fixture, while the event belongs to the toolkit's single instance,
    // so it is taken off before the fixture goes away.
    T().Initialized.Remove(id);
}

// autoShowConsent makes the final step ask for consent; the prompt is observed through the
// ConsentShown event on the bus and not through a view.
TEST_F(Startup, TheFinalStepOffersTheConsentPromptWhenTheSettingsSaySo) {
    toolkittest::AssetTree tree(h);
    // The whole folder is copied first and the one settings file written after it, so the written
    // text replaces the copy while the other assets stay usable. Use() comes last, once the tree
    // is complete.
    tree.CopyFolder("resources/ToolkitDataFiles")
        .Write("resources/ToolkitDataFiles/SdkKeySettings.json", R"({"type": "toolkit::SDKSettings",
            "_adsSettings": {}, "_rateUsSettings": {"asset": "resources/ToolkitDataFiles/RateUsSettings"},
            "_monetizationSettings": {"autoShowConsent": true}, "_loadingScreenSettings": {}})")
        .Use();
    // The recorder subscribes before start-up, so an event raised too early or twice would also be
    // counted and break the size check.
    toolkittest::BusRecorder shown(EventsObserver::Instance(), {"ConsentShown"});
    T().Initilize();

    // Half a second past the 30 second wait is enough to reach the final step.
    h.RunFor(30.5f, 0.5f);
    ASSERT_EQ(shown.raised.size(), 1u);
    EXPECT_EQ(shown.raised[0].payload->Get<std::string>("consent_placement"), "application_start");
    EXPECT_EQ(shown.raised[0].payload->Get<std::string>("consent_type"), "default");
}

// Offline, both signals come twice: finished goes to 1 inside the call and to 2 at the final step,
// and initialized is already 2 when the call returns. Code hooked to either must bear being run
// again.
TEST_F(Startup, OfflineAtStartRunsTheContinuationAndInitializedTwice) {
    engine::Reachability::SetOverride(engine::NetworkReachability::NotReachable);
    auto id = T().Initialized.Add([&] { ++initialized; });
    T().Initilize([&] { ++finished; });
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(initialized, 2);
    EXPECT_TRUE(T().adManager()->IsReady()) << "start-up went on all the same";
    h.RunFor(30.5f, 0.5f);
    EXPECT_EQ(finished, 2);
    T().Initialized.Remove(id);
}

// Shows the build order of the managers through a failure: the game statistic exists, while the
// rate-us manager that needs the missing settings and those after it stay null.
TEST_F(Startup, SettingsWithoutRateUsStopAtTheFirstManager) {
    toolkittest::AssetTree tree(h);
    tree.Write("resources/ToolkitDataFiles/SdkKeySettings.json",
               R"({"type": "toolkit::SDKSettings", "_adsSettings": {}, "_loadingScreenSettings": {}})")
        .Use();
    T().Initilize([&] { ++finished; });
    EXPECT_NE(T().gameStatistic(), nullptr);
    EXPECT_EQ(T().rateUsManager(), nullptr);
    EXPECT_EQ(T().remoteConfigManager(), nullptr);
    EXPECT_EQ(T().adManager(), nullptr);
    EXPECT_FALSE(T().wasInitialized());
    // The exception doesn't leave Initilize; it ends up in the log, so a caller sees the failure
    // only there and in wasInitialized().
    EXPECT_TRUE(h.Log().Contains(LogLevel::Exception, "rateUsSettings is missing")) << engine::testing::ErrorText(h.Log());
    // 31 seconds are past the final step's wait, so a zero count shows that the failed start-up
    // left no final step pending.
    h.RunFor(31.0f, 0.5f);
    EXPECT_EQ(finished, 0);
}

// Start-up is suspended at an unfinished initialiser, and the test looks at the toolkit before,
// during and after that wait.
TEST_F(Startup, ASlowInitialiserHoldsStartUpAndItResumesOnTheMainThread) {
    auto slow = std::make_shared<SlowInit>();
    // The initialiser must be in place before Initilize, which calls it inside the same call.
    TorvexToolKit::TestSeam::SetSdkInits(T(), {slow});
    T().Initilize([&] { ++finished; });
    EXPECT_FALSE(T().wasInitialized());
    ASSERT_NE(T().MonetizationManager(), nullptr) << "every manager exists before the initialisers";
    EXPECT_FALSE(T().IsAllSdkReady()) << "the ready checks wait for their implementations";
    EXPECT_FALSE(T().adManager()->IsReady());

    // A call count of 1 shows that the second request didn't start the initialisers again.
    T().Initilize([&] { finished += 100; });  // refused while start-up waits
    EXPECT_EQ(slow->calls, 1);

    // The worker only posts the action. SetResult itself runs on the main thread during the next
    // Step, so the code waiting on the task goes on there too. Joining first makes sure the action
    // is queued before that frame.
    std::thread worker([&] { MainThreadDispatcher::ContinueOnMainThread([&] { slow->done.SetResult(); }); });
    worker.join();
    h.Step();
    EXPECT_EQ(slow->debugThread, std::this_thread::get_id());
    EXPECT_TRUE(T().wasInitialized());
    EXPECT_TRUE(T().IsAllSdkReady());
    EXPECT_TRUE(TorvexToolKit::TestSeam::Push(T())->IsReady());
    // The result must be 1; a continuation kept from the refused call would make it 101.
    h.RunFor(30.5f, 0.5f);
    EXPECT_EQ(finished, 1) << "the refused call's continuation never runs";
}

// The first attempt fails on the analytics settings, the file is repaired, and the second attempt
// must reuse what the first one built instead of starting over.
TEST_F(Startup, ARetryGoesOnFromTheFailedStepAndCountsTheLaunchOnce) {
    toolkittest::AssetTree tree(h);
    // The written settings list only an IOS platform, and the lookup of the GooglePlay entry is
    // what fails.
    tree.CopyFolder("resources/ToolkitDataFiles")
        .Write("resources/ToolkitDataFiles/AnalyticsSettings.json",
               R"({"type": "toolkit::AnalyticsSettings", "_platformsData": {"Datas": [{"Platform": "IOS"}]}})")
        .Use();
    // With 2 stored, this start-up makes it 3. If the retry counted again, the stored value would
    // be 4.
    engine::PlayerPrefs::SetInt("LaunchCount", 2);  // the third launch: the rate-us popup would open
    T().Initilize([&] { ++finished; });
    EXPECT_FALSE(T().wasInitialized());
    EXPECT_TRUE(h.Log().Contains(LogLevel::Exception, "_platformsData has no GooglePlay entry"));
    // The pointers are kept so that the retry can be checked for identity: a rebuilt manager would
    // be a different object.
    GameStatistic* stats = T().gameStatistic();
    AdManager* ads = T().adManager();
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats->LaunchCount(), 3);

    tree.Copy("resources/ToolkitDataFiles/AnalyticsSettings.json");
    // Putting the file back isn't enough, because the settings already loaded would still be used.
    // Releasing the instance makes the next read load the repaired file.
    AnalyticsSettings::ReleaseInstance();
    // The two continuations add different amounts, so the final value tells which ran: 10 is the
    // retry alone, 1 the failed call alone and 11 both.
    T().Initilize([&] { finished += 10; });
    EXPECT_TRUE(T().wasInitialized());
    EXPECT_EQ(T().gameStatistic(), stats) << "nothing built twice";
    EXPECT_EQ(T().adManager(), ads);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LaunchCount"), 3) << "the launch counts once";
    int popups = 0;
    // The comparison adds 1 for each root object with the popup's name. The search covers the
    // DontDestroyOnLoad scene, where the popup lives.
    for (auto& root : h.GetRuntime().DontDestroyOnLoadScene().RootObjects()) popups += root->Name() == "RateUsPopup(Clone)";
    EXPECT_EQ(popups, 1) << "the popup opened once";
    h.RunFor(30.5f, 0.5f);
    EXPECT_EQ(finished, 10) << "the retry's continuation";
}

}  // namespace
