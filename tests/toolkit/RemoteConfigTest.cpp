// Remote configuration: which getter answers a lookup, records as JSON text, the values' local defaults, and the
// update notice with its 30-second real-time time-out.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "fixtures/ToolkitFakes.h"
#include "fixtures/ToolkitTestSupport.h"
#include "toolkit/remote_configs/RemoteConfigFactory.h"
#include "toolkit/remote_configs/RemoteConfigValues.h"

using namespace toolkit;
using engine::LogLevel;

namespace {

// A registered record for values that travel as JSON text.
struct Offer {
    // These initialisers fill whatever a JSON text leaves out: `{"coins":3}` is read back as {3,
    // "daily"}. Changing one changes what the record test expects.
    int coins = 10;
    std::string title = "daily";
    bool operator==(const Offer&) const = default;
    // The names given to Field are the keys looked for in the JSON text, so "coins" here has to
    // match the key used in the record test.
    static void Describe(engine::TypeBuilder<Offer>& b) {
        b.Name("toolkittest::Offer").Field("coins", &Offer::coins).Field("title", &Offer::title);
    }
};

// GoogleTest builds a new fixture for each test, so scripted values and recorded lookups start
// empty every time. The harness is declared first and therefore outlives the scripted remote that
// is built after it.
class Remote : public ::testing::Test {
protected:
    Remote() { engine::TypeRegistry::Instance().Register<Offer>(); }
    RemoteConfigManager& M() { return *remote.manager; }

    engine::testing::Harness h;
    toolkittest::ScriptedRemote remote;
};

TEST_F(Remote, AnUninitialisedMainProviderAsksNoGetter) {
    // Only the A/B provider is ready, and a stored "9" is waiting in the plain getter. Getting 3
    // back shows that the main provider's readiness is a condition for every lookup, whatever the
    // A/B provider's state.
    remote.ab->initialized = true;
    remote.factory->plain.intValue->values["inters_level"] = "9";
    EXPECT_EQ(M().TryGetValue<int>("inters_level", 3), 3);
    EXPECT_EQ(RemoteConfigValues::ab_testing(), "none");
    EXPECT_FALSE(RemoteConfigValues::IsDebug());
    // The sum covers both getter sets after three lookups, so the defaults came back without a
    // getter being called, not from a getter that found nothing.
    EXPECT_EQ(remote.factory->plain.AskedCount() + remote.factory->ab.AskedCount(), 0u);
    EXPECT_EQ(M().GetConfigVersion(), "");
}

TEST_F(Remote, TheMainProviderAloneAnswersThroughThePlainGetters) {
    remote.main->initialized = true;
    remote.factory->plain.intValue->values["inters_level"] = "9";
    remote.factory->plain.boolValue->values["inters_level_IsAB"] = "true";  // never read: A/B is not ready
    // The local default for this key is 3, so 9 can only have come from the getter, which turned
    // the text "9" into an int.
    EXPECT_EQ(RemoteConfigValues::inters_level(), 9);
    EXPECT_EQ(RemoteConfigValues::inters_cd(), 1) << "a key the getter lacks keeps its default";
    EXPECT_TRUE(remote.factory->plain.boolValue->asked.empty());
    EXPECT_EQ(remote.factory->ab.AskedCount(), 0u);
}

TEST_F(Remote, BothProvidersAndAnABSwitchReadTheKeyFromTheABGetters) {
    // Each source of inters_cd holds a different number: 4 in the plain getter, 8 in the A/B
    // getter and 1 as the local default. The result therefore tells which source answered.
    remote.main->initialized = remote.ab->initialized = true;
    remote.factory->plain.boolValue->values["inters_cd_IsAB"] = "true";
    remote.factory->plain.intValue->values["inters_cd"] = "4";
    remote.factory->ab.intValue->values["inters_cd"] = "8";
    remote.factory->plain.intValue->values["inters_cd_rv"] = "5";
    // The 50 is a decoy. No "inters_cd_rv_IsAB" value exists, so the switch counts as off and the
    // plain 5 wins even though the A/B getter has an entry.
    remote.factory->ab.intValue->values["inters_cd_rv"] = "50";
    EXPECT_EQ(RemoteConfigValues::inters_cd(), 8);
    EXPECT_EQ(RemoteConfigValues::inters_cd_rv(), 5) << "no switch for this key";
    // The comparison is order-sensitive and exact: one switch lookup per key, in call order,
    // including the key whose switch has no value.
    EXPECT_EQ(remote.factory->plain.boolValue->asked,
              (std::vector<std::string>{"inters_cd_IsAB", "inters_cd_rv_IsAB"}))
        << "the switch is read from the plain boolean getter";
}

TEST_F(Remote, ARecordTravelsAsJsonTextAndBadTextGivesTheDefault) {
    remote.main->initialized = remote.ab->initialized = true;
    // Both fields differ from Offer's own initialisers (10, "daily"), so a default-constructed
    // record cannot pass for the fallback.
    const Offer fallback{25, "weekend"};
    EXPECT_EQ(M().TryGetValue<Offer>("offer", fallback), fallback) << "the default goes out as text and comes back";
    EXPECT_EQ(remote.factory->plain.stringValue->asked, (std::vector<std::string>{"offer"}));

    remote.factory->plain.stringValue->values["offer"] = R"({"coins":3})";
    // The title is "daily" and not "weekend": once the text parses, missing fields come from
    // Offer's initialisers, and the fallback is not merged in.
    EXPECT_EQ(M().TryGetValue<Offer>("offer", fallback), (Offer{3, "daily"}));

    // The switch sends the third lookup to the A/B string getter, which holds broken text. The
    // plain getter still has `{"coins":3}`, so receiving the fallback also shows that the plain
    // value is not tried as a second choice.
    remote.factory->plain.boolValue->values["offer_IsAB"] = "true";
    remote.factory->ab.stringValue->values["offer"] = "{not json";
    EXPECT_EQ(M().TryGetValue<Offer>("offer", fallback), fallback);
    EXPECT_EQ(remote.factory->ab.stringValue->asked, (std::vector<std::string>{"offer"}));
    // One error for the whole test means the two earlier lookups logged none. ASSERT stops the
    // test here if the list is empty, before its first entry is read.
    ASSERT_EQ(h.Log().Errors().size(), 1u);
    EXPECT_NE(h.Log().Errors()[0].text.find("'offer'"), std::string::npos) << h.Log().Errors()[0].text;
}

TEST_F(Remote, TheBuiltInFactoryGivesDefaultsForEveryKey) {
    auto main = std::make_shared<toolkittest::ScriptedRemoteConfig>();
    auto ab = std::make_shared<toolkittest::ScriptedRemoteConfig>();
    auto manager = std::make_unique<RemoteConfigManager>(main, ab, std::make_shared<RemoteConfigFactory>());
    EXPECT_EQ(main->initCalls, 1) << "both providers start at construction";
    EXPECT_EQ(ab->initCalls, 1);
    // The RemoteConfigValues getters take no manager, so the new one must be installed in the
    // toolkit before they are called. Ownership goes with the move; `main` and `ab` are shared and
    // stay readable.
    TorvexToolKit::TestSeam::Install(TorvexToolKit::Instance(), std::move(manager));
    EXPECT_EQ(RemoteConfigValues::inters_cd(), 1);
    EXPECT_EQ(RemoteConfigValues::inters_cd_rv(), 1);
    EXPECT_EQ(RemoteConfigValues::inters_level(), 3);
    EXPECT_EQ(RemoteConfigValues::inters_seconds(), 1);
    EXPECT_TRUE(RemoteConfigValues::inters_uselvls());
    EXPECT_EQ(RemoteConfigValues::bright_launch_session(), 1);
    EXPECT_EQ(RemoteConfigValues::bright_ad_modifier(), 5);
    EXPECT_EQ(RemoteConfigValues::bright_show_cd(), 0);
    EXPECT_EQ(RemoteConfigValues::bright_ad_multiplier(), 2);
    EXPECT_EQ(RemoteConfigValues::bright_show_level_cycle(), 3);
    EXPECT_EQ(RemoteConfigValues::ab_testing(), "none");
    EXPECT_FALSE(RemoteConfigValues::IsDebug());
}

TEST(RemoteValues, AreAnErrorBeforeTheToolkitBuiltItsManager) {
    // A bare harness is used because the Remote fixture brings a manager with it. Without a
    // manager a getter throws and does not fall back to its default of 1.
    engine::testing::Harness h;
    EXPECT_THROW(RemoteConfigValues::inters_cd(), std::logic_error);
}

TEST_F(Remote, InstallsNewProvidersAndTellsTheBusWhenBothStarted) {
    toolkittest::BusRecorder inited(EventsObserver::Instance(), {"RemoteConfigInited"});
    auto main = std::make_shared<toolkittest::ScriptedRemoteConfig>();
    auto ab = std::make_shared<toolkittest::ScriptedRemoteConfig>();
    // This holds the main provider's start open until SetResult is called below, which lets the
    // test look at the state between the two starts.
    main->pending.emplace();
    auto task = M().SetImplementationAndInitAsync(main, ab);
    EXPECT_TRUE(M().IsRemoteInitialized() == false && !task.IsDone());
    // The ready flag is set by hand while the start is still pending. The answer 6 differs from
    // the default 3, so the lookup has already reached the new main provider.
    main->initialized = true;
    remote.factory->plain.intValue->values["inters_level"] = "6";
    EXPECT_EQ(RemoteConfigValues::inters_level(), 6) << "lookups use the new providers before anything is awaited";
    EXPECT_EQ(ab->initCalls, 0) << "the A/B provider starts after the main one";
    // Completing the main start runs the rest of the task at once: the A/B provider starts, the
    // task finishes and the event is raised, with no frame stepped in between.
    main->pending->SetResult();
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(ab->initCalls, 1);
    EXPECT_EQ(inited.raised.size(), 1u);
}

TEST_F(Remote, AFailingProviderIsLoggedAndRemoteConfigInitedNotRaised) {
    toolkittest::BusRecorder inited(EventsObserver::Instance(), {"RemoteConfigInited"});
    auto main = std::make_shared<toolkittest::ScriptedRemoteConfig>();
    main->failInit = true;
    auto ab = std::make_shared<toolkittest::ScriptedRemoteConfig>();
    auto task = M().SetImplementationAndInitAsync(main, ab);
    // The provider's failure ends the task and goes to the log. The A/B provider, which comes
    // second, is then not started.
    EXPECT_TRUE(task.IsDone());
    EXPECT_TRUE(inited.raised.empty());
    EXPECT_EQ(ab->initCalls, 0);
    EXPECT_TRUE(h.Log().Contains(LogLevel::Error, "failed to initialise: no network"));
    // Lookups go by the provider's ready flag and not by how its start ended, so setting the flag
    // after the failure is enough to get 2 in place of the default 1.
    main->initialized = true;
    remote.factory->plain.intValue->values["inters_cd"] = "2";
    EXPECT_EQ(RemoteConfigValues::inters_cd(), 2) << "the providers stay installed";
}

// ---- the update notice ----

TEST_F(Remote, TellsItsHandlersAtExactlyThirtySecondsOfRealTime) {
    int calls = 0;
    // At scale 0 game time stands still, so a wait counted in game time would not end. The scale
    // is static and is put back to 1 at the end of the test.
    engine::Time::SetTimeScale(0.0f);  // real time, not game time
    // The countdown starts when a handler is added, not when the manager is built.
    M().AddOnConfigUpdated([&] { ++calls; });
    // 29.9 seconds in steps of 0.1 leave the wait one step short; the single step that follows
    // reaches 30.0.
    h.RunFor(29.9f, 0.1f);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(M().IsConfigUpdated());
    h.Step(1, 0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(M().IsConfigUpdated());
    EXPECT_TRUE(engine::testing::HasLine(h.Log(), LogLevel::Info, "RaiseConfigUpdate"));
    h.RunFor(60.0f, 0.5f);
    EXPECT_EQ(calls, 1);

    int late = 0;
    // A handler added after the time-out has fired arms nothing, and the bus event raised next is
    // ignored as well. This differs from a handler added after a bus update, which arms a new
    // wait.
    M().AddOnConfigUpdated([&] { ++late; });  // after the time-out: never called
    EventsObserver::Instance().RaiseEvent("RemoteConfigUpdated", EventPayload{});
    h.RunFor(40.0f, 0.5f);
    EXPECT_EQ(late, 0);
    EXPECT_EQ(calls, 1);
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(Remote, ABusUpdateTellsAtOnceAndCancelsTheTimeOut) {
    int calls = 0;
    M().AddOnConfigUpdated([&] { ++calls; });
    // Five seconds are well short of thirty, so the call counted below comes from the bus event
    // and not from the time-out.
    h.RunFor(5.0f, 0.1f);
    EventsObserver::Instance().RaiseEvent("RemoteConfigUpdated", EventPayload{});
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(M().IsTimeoutArmed());
    EventsObserver::Instance().RaiseEvent("RemoteConfigUpdated", EventPayload{});  // ignored
    // This takes the clock to 45 seconds, past the 30 at which the cancelled wait would have
    // ended.
    h.RunFor(40.0f, 0.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(h.GetRuntime().Tasks().SuspendedFrameCount(), 0u) << "nothing left waiting";
}

TEST_F(Remote, AnUpdateBeforeAnyHandlerLeavesTheFirstHandlerTheFullWait) {
    // With no handler present the update only sets the flag. A handler added later is not called
    // at once: it is still waiting at 29.5 seconds and has run by 30.5.
    EventsObserver::Instance().RaiseEvent("RemoteConfigUpdated", EventPayload{});
    EXPECT_TRUE(M().IsConfigUpdated());
    int calls = 0;
    M().AddOnConfigUpdated([&] { ++calls; });
    h.RunFor(29.5f, 0.5f);
    EXPECT_EQ(calls, 0);
    h.RunFor(1.0f, 0.5f);
    EXPECT_EQ(calls, 1);
}

TEST_F(Remote, AHandlerAddedAfterABusUpdateArmsANewTimeOutForEveryone) {
    int first = 0, second = 0;
    M().AddOnConfigUpdated([&] { ++first; });
    EventsObserver::Instance().RaiseEvent("RemoteConfigUpdated", EventPayload{});
    EXPECT_EQ(first, 1);
    auto id = M().AddOnConfigUpdated([&] { ++second; });
    EXPECT_TRUE(M().IsTimeoutArmed());
    // The new wait calls the whole handler list and not just the newcomer: `first` goes from 1 to
    // 2 and `second` from 0 to 1.
    h.RunFor(30.5f, 0.5f);
    EXPECT_EQ(first, 2) << "the earlier handler runs again";
    EXPECT_EQ(second, 1);
    M().RemoveOnConfigUpdated(id);
}

TEST(RemoteConfigManagerLifetime, RemovesItsBusHandlerAndPendingTimeOutWhenDestroyed) {
    engine::testing::Harness h;
    auto main = std::make_shared<toolkittest::ScriptedRemoteConfig>();
    int calls = 0;
    {
        // The inner block ends the manager's life while the harness and the bus still exist, so
        // both can be examined afterwards.
        RemoteConfigManager manager(main, main, std::make_shared<RemoteConfigFactory>());
        manager.AddOnConfigUpdated([&] { ++calls; });
        EXPECT_EQ(EventsObserver::Instance().HandlerCount("RemoteConfigUpdated"), 1u);
    }
    EXPECT_EQ(EventsObserver::Instance().HandlerCount("RemoteConfigUpdated"), 0u);
    // Running past 30 seconds would expose a wait that had outlived its manager, since it would
    // still raise `calls`.
    h.RunFor(31.0f, 0.5f);
    EXPECT_EQ(calls, 0);
}

}  // namespace
