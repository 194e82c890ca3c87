// The remote-configuration providers and value getters, and the push listener: each provider's update reaches the
// remote-configuration manager, the DevToDev provider's handlers on the listener's static event, the Firebase
// provider's wait on its completion source, the game-analytics readiness wait, the getters' defaults, and the push
// events the push manager hears.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "toolkit/fixtures/ToolkitTestSupport.h"
#include "toolkit/push_notifications/PushNotificationManager.h"
#include "toolkit/remote_configs/RemoteConfigFactory.h"
#include "toolkit/remote_configs/RemoteConfigManager.h"
#include "toolkit/sdk/dummy/DummyRemoteConfig.h"
#include "VendorsTestSupport.h"
#include "vendors/devtodev/DevToDevPushNotificationListener.h"
#include "vendors/devtodev/DevToDevRemoteConfig.h"
#include "vendors/devtodev/DevToDevRemoteConfigListener.h"
#include "vendors/devtodev/DevToDevRemoteValue.h"
#include "vendors/firebase/FBIntValue.h"
#include "vendors/firebase/FirebaseRemoteConfig.h"
#include "vendors/firebase/FirebaseValues.h"
#include "vendors/gameanalytics/GameAnalyticsRemoteConfig.h"
#include "vendors/gameanalytics/GameAnalyticsValues.h"
#include "vendors/pellix/PellixConfigHelper.h"
#include "vendors/pellix/PellixRemoteConfig.h"
#include "vendors/pellix/PellixValues.h"

using namespace vendors;
using engine::LogLevel;
using engine::testing::HasLine;

namespace {

// The recorder listens on the process-wide events observer, so it hears an update whichever
// provider object raised it. As a member of the derived fixture it is destroyed before the base
// fixture's harness.
class RemoteAdapters : public vendorstest::VendorTest {
protected:
    // Raises pile up here for the whole test. A test that goes through several providers has to
    // clear the list between them, and the others count cumulatively.
    toolkittest::BusRecorder updates{toolkit::EventsObserver::Instance(), {"RemoteConfigUpdated"}};
};

// The providers and the manager are never handed to each other; the observer is their only link. A
// fresh manager for each provider keeps an update from one provider from marking the manager of
// the next as updated.
TEST_F(RemoteAdapters, EveryProvidersUpdateReachesTheManagerWhoseSubscribersRunAtOnce) {
    DevToDevRemoteConfig devToDev;
    FirebaseRemoteConfig firebase;
    GameAnalyticsRemoteConfig gameAnalytics;
    PellixRemoteConfig pellix;
    for (toolkit::IRemoteConfig* provider : std::vector<toolkit::IRemoteConfig*>{&devToDev, &firebase, &gameAnalytics, &pellix}) {
        // The dynamic type's name goes into the failure message, since the loop body is the same
        // for the four providers.
        SCOPED_TRACE(typeid(*provider).name());
        toolkit::RemoteConfigManager manager(std::make_shared<toolkit::DummyRemoteConfig>(),
                                             std::make_shared<toolkit::DummyRemoteConfig>(),
                                             std::make_shared<toolkit::RemoteConfigFactory>());
        int updated = 0;
        manager.AddOnConfigUpdated([&] { ++updated; });
        // Without this the second provider would find the first one's two raises still listed and
        // end at four instead of two.
        updates.raised.clear();

        provider->RaiseEventConfigUpdated();
        // Read straight after the raise, with no step of the runtime between, so the subscriber
        // must have run inside RaiseEventConfigUpdated itself.
        EXPECT_EQ(updated, 1);
        EXPECT_TRUE(manager.IsConfigUpdated());
        provider->RaiseEventConfigUpdated();
        ASSERT_EQ(updates.raised.size(), 2u) << "once per call";
        // The event carries a payload object with nothing in it, not a null one; the null check
        // comes first so that a missing payload fails the test instead of crashing it.
        for (const auto& raise : updates.raised) EXPECT_TRUE(raise.payload && raise.payload->Empty());
        EXPECT_EQ(provider->GetConfigVersion(), "");
    }
}

// These three finish InitAsync within the call, so the loop can check the task at once. Firebase
// is handled after the loop because its task stays open until its completion source is settled.
TEST_F(RemoteAdapters, ProvidersReportTheirStart) {
    DevToDevRemoteConfig devToDev;
    GameAnalyticsRemoteConfig gameAnalytics;
    PellixRemoteConfig pellix;
    for (toolkit::IRemoteConfig* provider : std::vector<toolkit::IRemoteConfig*>{&devToDev, &gameAnalytics, &pellix}) {
        EXPECT_FALSE(provider->IsInitialized());
        EXPECT_TRUE(provider->InitAsync().IsCompletedSuccessfully());
        EXPECT_TRUE(provider->IsInitialized());
    }
    FirebaseRemoteConfig firebase;
    auto task = firebase.InitAsync();
    // The source exists only once InitAsync has been called, so this line cannot move above the
    // call.
    firebase.CompletionSource()->SetResult(true);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_FALSE(firebase.IsInitialized()) << "never, so the manager keeps serving local defaults from it";
    EXPECT_EQ(PellixConfigHelper::GetJsonObject(), nullptr) << "no document until the vendor fills it";
}

// InitAsync does not check for an earlier start: each call adds one more handler to the listener's
// static event. Two starts therefore give two handlers, and a single raise gives two updates.
TEST_F(RemoteAdapters, ADevToDevProviderInitialisedTwiceRaisesTwiceAndLeavesTheListenerWhenDestroyed) {
    {
        DevToDevRemoteConfig provider;
        provider.InitAsync();
        provider.InitAsync();
        DevToDevRemoteConfigListener::OnConfigUpdated.Raise();
        EXPECT_EQ(updates.raised.size(), 2u);
        EXPECT_EQ(DevToDevRemoteConfigListener::OnConfigUpdated.HandlerCount(), 2u);
    }
    EXPECT_EQ(DevToDevRemoteConfigListener::OnConfigUpdated.HandlerCount(), 0u) << "both handlers went with it";
    // The event outlives the provider, so a handler left behind would run on a destroyed object
    // here. The count staying at two shows that nothing answered.
    DevToDevRemoteConfigListener::OnConfigUpdated.Raise();
    EXPECT_EQ(updates.raised.size(), 2u);
}

// Covers both ways the wait can end: a result, even false, completes the start, while an exception
// faults it. Each InitAsync call puts a new source in place, so CompletionSource has to be asked
// for again after the second call.
TEST_F(RemoteAdapters, TheFirebaseStartWaitsForItsLatestSourceToCompleteOrFail) {
    FirebaseRemoteConfig provider;
    EXPECT_EQ(provider.CompletionSource(), nullptr);
    auto first = provider.InitAsync();
    auto* firstSource = provider.CompletionSource();
    ASSERT_NE(firstSource, nullptr);
    // Running the runtime on does not finish the task by itself; only the source does.
    h.Step(10);
    EXPECT_FALSE(first.IsDone()) << "until the vendor's fetch completes the source";
    firstSource->SetResult(false);
    EXPECT_TRUE(first.IsCompletedSuccessfully()) << "the fetch's result is not used";

    auto second = provider.InitAsync();
    EXPECT_FALSE(second.IsDone()) << "a new source replaces the finished one";
    // The exception is stored in the task rather than thrown here, and comes out when Result is
    // read.
    provider.CompletionSource()->TrySetException(std::make_exception_ptr(std::runtime_error("fetch failed")));
    ASSERT_TRUE(second.IsFaulted());
    EXPECT_THROW(second.Result(), std::runtime_error);
}

// A game-analytics provider whose vendor reports its readiness as the test says; counts the readings.
class ScriptedReadiness final : public GameAnalyticsRemoteConfig {
public:
    explicit ScriptedReadiness(bool ready) : _ready(ready) {}
    // The base class's wait calls this override, so the number of readings shows how often the
    // wait looped.
    bool IsConfigReady() override {
        ++readings;
        return _ready;
    }
    int readings = 0;

private:
    bool _ready;
};

TEST_F(RemoteAdapters, TheReadinessWaitEndsAfterOneSecondWhenReadyAndNeverWhenNot) {
    // The two runs below stop at 0.95 s and 1.05 s, either side of the one-second mark. If the
    // wait followed game time at half speed, 1.05 s would count as 0.525 s and the check would
    // still be open.
    h.GetRuntime().GetTime().timeScale = 0.5f;  // real time, not game time
    ScriptedReadiness ready(true);
    auto check = ready.CheckForConfigUpdate();
    h.RunFor(0.95f, 0.05f);
    EXPECT_FALSE(check.IsDone());
    h.RunFor(0.1f, 0.05f);
    EXPECT_TRUE(check.IsCompletedSuccessfully());
    EXPECT_EQ(ready.readings, 1) << "one reading, one wait";
    // CheckForConfigUpdate is the readiness wait followed by a single raise of the update event.
    EXPECT_EQ(updates.raised.size(), 1u) << "then the update";

    ScriptedReadiness notReady(false);
    auto wait = notReady.WaitUntilIsReady();
    h.RunFor(30.0f, 0.5f);
    EXPECT_FALSE(wait.IsDone());
    // One reading at the start and one after each of the 30 seconds make 31.
    EXPECT_EQ(notReady.readings, 31) << "it looks again after every second";
}

// The wait is still pending when its provider is destroyed. It has to notice this when it next
// wakes, within the 1.5 s run, and end with a cancellation instead of reading a dead object.
TEST_F(RemoteAdapters, AReadinessWaitWhoseProviderIsGoneEndsCancelled) {
    auto provider = std::make_unique<ScriptedReadiness>(false);
    auto wait = provider->WaitUntilIsReady();
    provider.reset();
    h.RunFor(1.5f, 0.5f);
    ASSERT_TRUE(wait.IsFaulted());
    EXPECT_THROW(wait.Result(), engine::OperationCanceledException);
}

// A structured value for the getters to pass through. Its own defaults, 3 and "ship", differ from
// the 9 and "saucer" handed in below, so a getter that answered with a default-constructed record
// would fail.
struct Record {
    int level = 3;
    std::string name = "ship";
    bool operator==(const Record&) const = default;
    static void Describe(engine::TypeBuilder<Record>& b) {
        b.Name("vendorstest::Record").Field("level", &Record::level).Field("name", &Record::name);
    }
};

TEST_F(RemoteAdapters, ValueGettersAnswerTheCallersDefault) {
    engine::TypeRegistry::Instance().Register<Record>();
    DevToDevBoolValue d1;
    DevToDevFloatValue d2;
    DevToDevIntValue d3;
    DevToDevStringValue d4;
    FBBoolValue f1;
    FBFloatValue f2;
    FBStringValue f3;
    FBIntValue f4;
    GABoolValue g1;
    GAFloatValue g2;
    GAIntValue g3;
    GAStringValue g4;
    PellixBoolValue p1;
    PellixFloatValue p2;
    PellixIntValue p3;
    PellixStringValue p4;
    for (toolkit::IRemoteConfigValueGetter* getter : std::vector<toolkit::IRemoteConfigValueGetter*>{
             &d1, &d2, &d3, &d4, &f1, &f2, &f3, &f4, &g1, &g2, &g3, &g4, &p1, &p2, &p3, &p4}) {
        SCOPED_TRACE(typeid(*getter).name());
        // The defaults asked for in this loop are not the zero values of their types, so an answer
        // of 0, an empty string or false cannot pass as the caller's default.
        EXPECT_EQ(getter->TryGetValue<float>("speed", 2.5f), 2.5f);
        EXPECT_EQ(getter->TryGetValue<std::string>("title", "Hunt"), "Hunt");
        EXPECT_TRUE(getter->TryGetValue<bool>("enabled", true));
        EXPECT_EQ(getter->TryGetValue<Record>("record", Record{9, "saucer"}), (Record{9, "saucer"}));
        // The Firebase integer getter is left out of the integer check because it really asks the
        // vendor: with no reader given it answers 0, not 7.
        if (getter != &f4) {
            EXPECT_EQ(getter->TryGetValue<int>("count", 7), 7);
        }
    }
    // The value passed to an individual read wins over one set earlier: 7 was set, yet the read
    // with 3 answers 3.
    d1.SetDefaultValue("count", std::any(7));  // taken by the vendor, not kept here
    EXPECT_EQ(d1.TryGetValue<int>("count", 3), 3);
}

// Turns "this call compiles" into a true or false value, so a type the getter refuses can be
// asserted instead of breaking the build. The call inside is never run.
template <class Getter, class T>
concept CanRead = requires(Getter g, T value) { g.template TryGetValue<T>(std::string(), value); };

TEST_F(RemoteAdapters, TheFirebaseIntegerGetterReadsTheVendorAndFallsBackToTheDefaultWhenTheReadFails) {
    static_assert(CanRead<FBIntValue, int>);
    static_assert(!CanRead<FBIntValue, float> && !CanRead<FBIntValue, std::string>, "integers only");

    EXPECT_EQ(FBIntValue().TryGetValue<int>("lives", 5), 0) << "the vendor's answer, not the default";
    std::vector<std::string> asked;
    // The reader function stands in for the vendor and notes each id, which lets the end of the
    // test prove that one call to the getter makes one read.
    FBIntValue reading([&](const std::string& id) {
        asked.push_back(id);
        return 12;
    });
    EXPECT_EQ(reading.TryGetValue<int>("lives", 5), 12);
    // The return type is spelled out because a body that only throws would otherwise be deduced as
    // void and would not fit a reader that returns an integer.
    FBIntValue failing([](const std::string& id) -> int { throw std::out_of_range("no key " + id); });
    EXPECT_EQ(failing.TryGetValue<int>("lives", 5), 5);
    EXPECT_EQ(asked, (std::vector<std::string>{"lives"}));
    EXPECT_TRUE(h.Log().Errors().empty()) << "the failed read is reported to the toolkit logger only";
}

// The listener and the manager share only the observer. The recorder checks what goes over it, and
// the log lines show that the manager heard it too.
TEST_F(RemoteAdapters, PushCallbacksBecomeThePushEventsThePushManagerHears) {
    toolkit::PushNotificationManager manager;
    toolkittest::BusRecorder push(toolkit::EventsObserver::Instance(),
                                  {"PushNotificationPushOpened", "PushNotificationPushReceived",
                                   "PushNotificationPushRegisteredSuccess", "PushNotificationPushRegisteredError"});
    DevToDevPushNotificationListener listener;

    // A failed registration still carries its token; the flag only picks which of the two
    // registration events is raised.
    listener.RaisePushRegistered(false, "token-1");
    ASSERT_EQ(push.Names(), (std::vector<std::string>{"PushNotificationPushRegisteredError"}));
    EXPECT_EQ(push.raised[0].payload->Get<std::string>("token"), "token-1");
    EXPECT_EQ(push.raised[0].payload->Count(), 1u);
    EXPECT_TRUE(HasLine(h.Log(), LogLevel::Info, "PushNotificationManager OnPushRegisteredError"));
    // This must stay ahead of the successful registration below, as the log keeps its lines for
    // the rest of the test.
    EXPECT_FALSE(h.Log().Contains("OnPushRegisteredSuccess"));

    listener.RaisePushRegistered(true, "token-2");
    listener.RaisePushOpened("open the shop");
    listener.RaisePushReceived("a new level");
    EXPECT_EQ(push.Names(), (std::vector<std::string>{"PushNotificationPushRegisteredError",
                                                      "PushNotificationPushRegisteredSuccess",
                                                      "PushNotificationPushOpened", "PushNotificationPushReceived"}));
    EXPECT_EQ(push.raised[1].payload->Get<std::string>("token"), "token-2");
    // Opened and received pushes carry their text under "message", whereas the registration events
    // use "token".
    EXPECT_EQ(push.raised[2].payload->Get<std::string>("message"), "open the shop");
    EXPECT_EQ(push.raised[3].payload->Get<std::string>("message"), "a new level");
    for (const char* line : {"PushNotificationManager OnPushRegisteredSuccess", "PushNotificationManager OnPushOpened",
                             "PushNotificationManager OnPushReceived"})
        EXPECT_TRUE(HasLine(h.Log(), LogLevel::Info, line)) << line;
}

}  // namespace
