// The toolkit's facade and runtime module, its loading screens, and the engine's start-up hooks it relies on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "fixtures/ToolkitTestSupport.h"
#include "toolkit/infrastructure/ToolkitRuntime.h"
#include "toolkit/infrastructure/TorvexToolKit.h"
#include "toolkit/ui_elements/BasicLoadingScreen.h"

using namespace toolkit;

namespace {

// A check whose answer the test can change after handing it over: the facade and the test share
// the object, and the field is public.
struct FixedCheck : IReadyCheck {
    explicit FixedCheck(bool ready) : ready(ready) {}
    bool IsReady() const override { return ready; }
    bool ready;
};

TEST(TorvexToolKit, IsOnePerRuntimeAndReadyWhileItChecksNothing) {
    engine::testing::Harness h;
    TorvexToolKit& toolkit = TorvexToolKit::Instance();
    EXPECT_EQ(&toolkit, &TorvexToolKit::Instance());
    EXPECT_FALSE(toolkit.wasInitialized());
    EXPECT_TRUE(toolkit.IsAllSdkReady()) << "an empty list";

    auto pending = std::make_shared<FixedCheck>(false);
    // One ready and one pending check give false, so a single pending one is enough to hold the
    // whole answer back.
    TorvexToolKit::TestSeam::SetReadyChecks(toolkit, {std::make_shared<FixedCheck>(true), pending});
    EXPECT_FALSE(toolkit.IsAllSdkReady());
    // Flipped in place without setting the list again: the next call has to ask the checks anew
    // and may not keep its earlier false.
    pending->ready = true;
    EXPECT_TRUE(toolkit.IsAllSdkReady());

    // The first harness is still alive, so both facades exist at the same time and their addresses
    // cannot coincide by reuse. From here on Instance() answers for the newer runtime.
    engine::testing::Harness next;
    EXPECT_NE(&TorvexToolKit::Instance(), &toolkit) << "each runtime has a facade of its own";
}

// Something held by the toolkit's module that unsubscribes from the bus when destroyed.
struct BusUser {
    // The bus is kept as a reference and the destructor uses that same reference. This only works
    // while the bus outlives the object, which is the order of destruction the next test checks.
    BusUser() : bus(EventsObserver::Instance()) { bus.SubscribeToEvent("Win", this, &BusUser::OnWin); }
    ~BusUser() { bus.UnsubscribeFromEvent("Win", this, &BusUser::OnWin); }
    void OnWin(EventPayload*) {}
    EventsObserver& bus;
};

TEST(ToolkitRuntime, DestroysItsObjectsBeforeTheBus) {
    // Held by pointer so that the runtime can be torn down inside the test body, at a chosen
    // point.
    auto h = std::make_unique<engine::testing::Harness>();
    // The first Get creates the object inside the module; the handler count of 1 below confirms
    // that its constructor ran and subscribed.
    ToolkitRuntime::Current().Get<BusUser>();
    EXPECT_EQ(EventsObserver::Instance().HandlerCount("Win"), 1u);
    h.reset();  // under ASan a bus destroyed first would be a use after free
}

class LoadingScreens : public ::testing::Test {
protected:
    LoadingScreens() {
        auto& canvas = toolkittest::MakeCanvas(h);
        auto& label = toolkittest::MakeRect(h, "Text", canvas, {0, 0}, {300, 60});
        text = &label.AddComponent<engine::Text>();
        screen = &canvas.AddComponent<UIElements::BasicLoadingScreen>();
        // Set before the first Step, so that the screen already has its label when its first frame
        // runs.
        screen->loadingText = text;
        h.Step();
    }
    // The texts shown at each real-time tick of 0.2 s.
    std::vector<std::string> Ticks(int count) {
        std::vector<std::string> seen;
        for (int i = 0; i < count; ++i) {
            // Each round is 21 steps of 0.01 s, so it passes one 0.2 s tick: five rounds reach
            // 1.05 s, between the ticks at 1.0 and 1.2. The extra 0.01 s adds up, so a far longer
            // run could meet two ticks in one round.
            h.RunFor(0.21f, 0.01f);  // a little past each tick, as the clock's float steps drift
            seen.push_back(text->GetText());
        }
        return seen;
    }

    engine::testing::Harness h;
    engine::Text* text = nullptr;
    UIElements::BasicLoadingScreen* screen = nullptr;
};

TEST_F(LoadingScreens, CycleTheirDotsOnRealTimeAndSurviveSceneLoads) {
    EXPECT_TRUE(h.GetRuntime().IsDontDestroyOnLoad(*screen->GetGameObject().GetScene()));
    engine::Time::SetTimeScale(0.0f);  // the animation runs on real time
    screen->Show();
    EXPECT_EQ(text->GetText(), "Loading");
    // The text has four states, and tick n shows n modulo 4 dots: the fourth tick is back to none
    // and the fifth starts over with one.
    EXPECT_EQ(Ticks(5), (std::vector<std::string>{"Loading.", "Loading..", "Loading...", "Loading", "Loading."}));
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(LoadingScreens, ShownTwiceRunTwoAnimationsUntilHidden) {
    screen->Show();
    h.RunFor(0.1f, 0.01f);
    screen->Show();  // half a tick later: the second animation restarts the text
    EXPECT_EQ(text->GetText(), "Loading");
    // Counted from the first Show, this is 0.21 s: just past the first animation's tick at 0.2 s
    // and before the second one's at 0.3 s.
    h.RunFor(0.11f, 0.01f);
    EXPECT_EQ(text->GetText(), "Loading.") << "the first animation's tick";
    // Now at 0.31 s. Each animation keeps its own count of dots, so the second one's first tick
    // writes one dot; a shared count would show two.
    h.RunFor(0.1f, 0.01f);
    EXPECT_EQ(text->GetText(), "Loading.") << "the second one's";

    // The reference turns empty once the object is destroyed, so it can still be tested after the
    // Step below, when a raw pointer could not.
    engine::Ref<engine::GameObject> object(&screen->GetGameObject());
    screen->Hide();
    EXPECT_TRUE(object->IsDestroyPending()) << "removed in the same call";
    h.Step();
    EXPECT_FALSE(object);
    EXPECT_TRUE(h.Log().Errors().empty());
}

// A type whose start-up hooks note when they ran.
std::vector<std::string> g_order;
// An empty type that exists only to carry the hooks in the type registry.
struct StartupProbe {};

TEST(StartupHooks, RunOncePerRuntimeAroundItsFirstScene) {
    auto& registry = engine::TypeRegistry::Instance();
    // The registry is obtained without a runtime and filled before either harness is made, so both
    // runs below find the same hooks.
    registry.Register<StartupProbe>([](engine::TypeBuilder<StartupProbe>& b) {
        b.Name("toolkittest::StartupProbe")
            .OnStartup(engine::StartupStage::BeforeFirstScene, [] { g_order.push_back("before"); })
            .OnStartup(engine::StartupStage::AfterFirstScene, [] { g_order.push_back("after"); });
    });
    for (int run = 0; run < 2; ++run) {
        // Cleared before the harness is made and not after, so that nothing noted while the
        // runtime starts is lost.
        g_order.clear();
        engine::testing::Harness h;
        engine::AssetDatabase::SetRoot(toolkittest::FixtureRoot());
        engine::SceneManager::Current().OnSceneLoaded.Add(
            [](engine::Scene&, engine::LoadSceneMode) { g_order.push_back("loaded"); });
        // Two loads tell the hooks apart from the load event: only the first scene has "before"
        // and "after" around it, while the additive one adds just "loaded".
        engine::SceneManager::Current().LoadSceneAsync("Empty");
        engine::SceneManager::Current().LoadSceneAsync("Empty", engine::LoadSceneMode::Additive);
        h.Step(8);
        EXPECT_EQ(g_order, (std::vector<std::string>{"before", "loaded", "after", "loaded"})) << "run " << run;
    }
    // Registers the type again without hooks. The registry outlives this test, and runtimes made
    // by later tests would otherwise go on writing to the list.
    registry.Register<StartupProbe>([](engine::TypeBuilder<StartupProbe>& b) { b.Name("toolkittest::StartupProbe"); });
}

}  // namespace
