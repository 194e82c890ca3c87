// The debug console: the remote-configuration gate, the panel's commands and the options object on the panel.
#include <gtest/gtest.h>

#include "engine/debug_console/DebugConsolePackage.h"
#include "engine/scene/SceneManager.h"
#include "fixtures/ToolkitFakes.h"
#include "fixtures/ToolkitTestSupport.h"
#include "toolkit/debug_console/DebugConsole.h"
#include "toolkit/debug_console/DebugConsoleHandler.h"
#include "toolkit/debug_console/DebugConsoleOptions.h"
#include "toolkit/debug_console_launcher/DebugConsoleLauncher.h"

using namespace toolkit;
using engine::debug_console::DebugConsolePackage;

namespace {

// Scripts the remote flag that decides whether the console may start. The flag and the update
// event are separate steps, so a test can change the value without telling the gate.
class Console : public ::testing::Test {
protected:
    // The value is scripted as text, and the remote counts as initialized for false as well as for
    // true.
    void IsDebug(bool on) {
        remote.main->initialized = true;
        remote.factory->plain.boolValue->values["IsDebug"] = on ? "true" : "false";
    }
    void Update() { EventsObserver::Instance().RaiseEvent("RemoteConfigUpdated", EventPayload{}); }

    engine::testing::Harness h;
    toolkittest::ScriptedRemote remote;
    DebugConsolePackage& package = DebugConsolePackage::Current();
};

// The flag is not yet true at Init, so the gate subscribes and waits for updates. That is the
// second handler; an update that does not find the flag true starts nothing.
TEST_F(Console, NeverStartsWhileIsDebugIsFalse) {
    DebugConsoleHandler::Instance().Init();
    EXPECT_EQ(EventsObserver::Instance().HandlerCount("RemoteConfigUpdated"), 2u) << "the manager's, then the gate's";
    Update();
    EXPECT_FALSE(package.IsStarted());
    EXPECT_FALSE(DebugConsole::IsInitialized());
}

TEST_F(Console, StartsAtOnceWhenIsDebugIsTrueWithoutSubscribing) {
    IsDebug(true);
    DebugConsoleHandler::Instance().Init();
    EXPECT_TRUE(package.IsStarted());
    // One handler means that the gate did not subscribe: it starts the console directly and has no
    // update to wait for.
    EXPECT_EQ(EventsObserver::Instance().HandlerCount("RemoteConfigUpdated"), 1u);
}

// The gate stays subscribed after it has started the console. The first update starts the package,
// and the second tries again and is only counted as ignored, hence 1.
TEST_F(Console, EachUpdateThatFindsIsDebugStartsItAgainAndThePackageIgnoresTheRepeat) {
    DebugConsoleHandler::Instance().Init();
    IsDebug(true);
    Update();
    Update();
    EXPECT_TRUE(package.IsStarted());
    EXPECT_EQ(package.IgnoredStarts(), 1);
}

// Follows a command from the panel entry through the options object and the console to the
// handler's events. Calling a command before the console has been started with a handler throws.
TEST_F(Console, PanelCommandsBecomeTheHandlersEventsAndLoadLevelPassesTheInput) {
    EXPECT_THROW(DebugConsole::CompleteLevel(), DebugConsoleError) << "before Init";
    // Starts the console directly, without the remote flag, and then creates the options that
    // supply the panel's entries.
    EditorImplementation().Start(DebugConsoleHandler::Instance());
    DebugConsoleOptions::OnStartup();
    std::vector<std::string> heard;
    engine::testing::Listen a(DebugConsoleHandler::OnCompleteLevel, [&] { heard.push_back("complete"); });
    engine::testing::Listen b(DebugConsoleHandler::OnFailLevel, [&] { heard.push_back("fail"); });
    engine::testing::Listen c(DebugConsoleHandler::OnNextLevelClick, [&] { heard.push_back("next"); });
    engine::testing::Listen d(DebugConsoleHandler::OnShowMediationDebugger, [&] { heard.push_back("mediation"); });
    // The level arrives as text inside a std::any. It is not turned into a number, and casting to
    // any other type would throw.
    engine::testing::Listen e(DebugConsoleHandler::OnLevelClick, [&](const std::any& level) {
        heard.push_back("level:" + std::any_cast<std::string>(level));
    });
    // LoadLevel runs here before the input has been set and again after it is set to 12. This
    // gives the two level entries at the end of the expected list.
    for (const char* entry : {"CompleteLevel", "FailLevel", "LoadNextLevel", "ShowMediationDebugger", "LoadLevel"})
        EXPECT_TRUE(package.Invoke(entry)) << entry;
    EXPECT_TRUE(package.SetText("InputValue", "12"));
    EXPECT_TRUE(package.Invoke("LoadLevel"));
    EXPECT_EQ(heard, (std::vector<std::string>{"complete", "fail", "next", "mediation", "level:", "level:12"}));
    EXPECT_EQ(package.GetText("InputValue"), "12");
    EXPECT_FALSE(package.Invoke("InputValue")) << "a property is no command";
}

TEST_F(Console, TheOptionsJoinThePanelAfterTheFirstSceneByCategory) {
    engine::AssetDatabase::SetRoot(toolkittest::FixtureRoot());
    engine::SceneManager::Current().LoadSceneAsync("Empty");
    // Loading is asynchronous, so a few frames have to pass before the options exist. Nothing
    // creates them by hand here, unlike in the test above.
    h.Step(4);
    ASSERT_NE(DebugConsoleOptions::Current(), nullptr);
    std::vector<std::string> layout;
    for (const auto& category : package.Panel()) {
        std::string line = category.name + ":";
        for (const auto& entry : category.entries) line += " " + entry.name;
        layout.push_back(line);
    }
    EXPECT_EQ(layout, (std::vector<std::string>{"apploving_settings: ShowMediationDebugger", "load_next_level: LoadNextLevel",
                                                "current_level: CompleteLevel FailLevel", "load_level: LoadLevel InputValue"}));
    EXPECT_FALSE(package.IsStarted()) << "registered whether or not the console started";

    std::vector<std::string> changed;
    DebugConsoleOptions& options = *DebugConsoleOptions::Current();
    // Two separate events tell of a property change. The second is recorded with a prefix, so the
    // final list shows that one notification reaches both, and in which order.
    options.PropertyChanged.Add([&](const void* sender, const std::string& name) {
        EXPECT_EQ(sender, &options);
        changed.push_back(name);
    });
    options.PropertyChangedEvent().Add([&](const void*, const std::string& name) { changed.push_back("i:" + name); });
    package.SetText("InputValue", "3");
    EXPECT_TRUE(changed.empty()) << "setting the input notifies nothing";
    options.OnPropertyChanged("InputValue");
    EXPECT_EQ(changed, (std::vector<std::string>{"InputValue", "i:InputValue"}));
}

}  // namespace
