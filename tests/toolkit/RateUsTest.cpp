// Rate-us: when the manager opens the popup, the star walk of the popup and its buttons, and the native review
// request of a five-star answer — the popup made from its shipped template and driven by pointer taps.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "engine/assets/Template.h"
#include "engine/io/PlayerPrefs.h"
#include "fixtures/ToolkitFakes.h"
#include "fixtures/ToolkitTestSupport.h"
#include "toolkit/data/SDKSettings.h"
#include "toolkit/rate_us/NativeRateUs.h"
#include "toolkit/rate_us/RateUsManager.h"
#include "toolkit/rate_us/RateUsView.h"

using namespace toolkit;

namespace {

// Looks only at root objects, which is where a popup's view sits. One that is already marked for
// destruction no longer counts as open, although it stays in its scene until a later frame.
int OpenPopups(engine::Runtime& runtime) {
    int n = 0;
    for (auto& scene : runtime.Scenes())
        for (auto& root : scene->RootObjects())
            if (root->GetComponent<RateUsView>() && !root->IsDestroyPending()) ++n;
    return n;
}

engine::Template& ShippedPopup() {
    return *engine::AssetDatabase::Current().Load<engine::Template>("resources/ToolkitDataFiles/RateUsView");
}

// One popup of the shipped template, shown with recording callbacks.
class Popup : public ::testing::Test {
protected:
    Popup() {
        // Set before the popup is made, so that it is laid out for the screen size that the taps
        // are later aimed at.
        engine::Screen::Set(540, 960);
        root = &engine::Instantiate(ShippedPopup());
        view = root->GetComponent<RateUsView>();
        // The callbacks write to the fixture: the star count goes into a list, so a second
        // submission would be seen, and closing is counted.
        view->Show([this](int stars) { submitted.push_back(stars); }, [this] { ++closed; });
        h.RunFor(0.6f);  // the panel scales in
    }
    engine::GameObject& Find(const std::string& path) { return root->GetTransform().Find(path)->GetGameObject(); }
    engine::GameObject& Star(int n) { return Find("ViewHolder/Stars/Star" + std::to_string(n)); }
    // Reads how full a star is from the x scale of its inner image: 0 is empty, 1 is full, and the
    // bounce goes above 1 for a moment. Stars are numbered from 1 here, while CurrentStarIndex
    // counts from 0.
    float Fill(int n) { return Find("ViewHolder/Stars/Star" + std::to_string(n) + "/Filled").GetTransform().LocalScale().x; }
    engine::Button& Ok() { return *Find("ViewHolder/OK").GetComponent<engine::Button>(); }
    // Goes through the pointer at the object's place on the screen and not through its handler, so
    // a disabled button is tested as a player would meet it.
    void Tap(engine::GameObject& o) { toolkittest::TapAt(h, engine::InputSimulator::ScreenPointOf(o)); }
    // Steps until the walk ends, noting each star's largest fill scale on the way.
    std::array<float, 5> Walk() {
        std::array<float, 5> peak{};
        // The limit of 600 frames keeps a walk that never ends from hanging the test; the check
        // after the loop then reports it.
        for (int frames = 0; frames < 600 && !view->FillFinished(); ++frames) {
            h.Step();
            // The peak is kept because a star settles at 1 after its bounce, so the final scale
            // could not tell the bounce to 1.1 from the one to 1.25.
            for (int i = 0; i < 5; ++i) peak[static_cast<std::size_t>(i)] = std::max(peak[static_cast<std::size_t>(i)], Fill(i + 1));
        }
        EXPECT_TRUE(view->FillFinished());
        return peak;
    }

    engine::testing::Harness h;
    engine::GameObject* root = nullptr;
    RateUsView* view = nullptr;
    std::vector<int> submitted;
    int closed = 0;
};

TEST_F(Popup, OpensAboveTheGameWithOkDisabledUntilAStarIsTapped) {
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_TRUE(h.GetRuntime().IsDontDestroyOnLoad(*root->GetScene()));
    EXPECT_GT(root->GetComponent<engine::Canvas>()->SortingOrder(), 20) << "above the game's screens";
    EXPECT_FLOAT_EQ(Find("ViewHolder").GetTransform().LocalScale().x, 1.0f);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(Fill(i), 0.0f);
    EXPECT_FALSE(Ok().Interactable());
    Tap(Find("ViewHolder/OK"));
    // Leaves time for a late submission, so the empty list is not just the result of looking too
    // early.
    h.RunFor(0.5f);
    EXPECT_TRUE(submitted.empty());
}

TEST_F(Popup, WalksTheStarsToTheTappedOneAndBack) {
    Tap(Star(3));
    // The button is enabled by the tap itself, before the stars have finished filling.
    EXPECT_TRUE(Ok().Interactable());
    auto peak = Walk();
    EXPECT_NEAR(peak[0], 1.1f, 0.02f) << "filled";
    EXPECT_NEAR(peak[1], 1.1f, 0.02f);
    EXPECT_NEAR(peak[2], 1.25f, 0.02f) << "the last one's larger bounce";
    // The peak shows that star 4 was never touched on the way, which its final scale alone would
    // not prove.
    EXPECT_EQ(peak[3], 0.0f);
    // Star 3 has index 2, as the index counts from 0.
    EXPECT_EQ(view->CurrentStarIndex(), 2);

    // The walk goes backwards from star 3, emptying 3 and 2. Star 1 is already full but becomes
    // the last one, so it gets the larger bounce.
    Tap(Star(1));
    peak = Walk();
    EXPECT_EQ(Fill(3), 0.0f) << "emptied";
    EXPECT_EQ(Fill(2), 0.0f);
    EXPECT_NEAR(peak[0], 1.25f, 0.02f) << "the first star bounces as the last";
    EXPECT_FLOAT_EQ(Fill(1), 1.0f);

    Tap(Find("ViewHolder/OK"));
    h.RunFor(0.3f);  // the button's press animation, there and back
    EXPECT_EQ(submitted, (std::vector<int>{1}));
    EXPECT_NEAR(Find("ViewHolder/OK").GetTransform().LocalScale().x, 1.0f, 1e-4f) << "back at rest";
    // The popup destroys itself after closing, which leaves the raw pointer dangling; this
    // reference turns empty instead and can still be tested.
    engine::Ref<engine::GameObject> alive(root);
    h.RunFor(0.6f);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(alive) << "gone after its closing animation";
}

TEST_F(Popup, ATapDuringAWalkOnlyEnablesOk) {
    Tap(Star(4));
    Tap(Star(2));  // while stars 1 to 4 still fill
    // Runs the walk to its end. The second tap neither redirects it nor queues another one, so it
    // stops at star 4, index 3.
    Walk();
    EXPECT_EQ(view->CurrentStarIndex(), 3) << "the walk kept going to star 4";
    EXPECT_GT(Fill(4), 0.0f);
}

TEST_F(Popup, OkDuringTheWalkSubmitsTheCountItEndsOn) {
    Tap(Star(5));
    Tap(Find("ViewHolder/OK"));
    // As long as the wait after OK in the test above, where it was enough for a submission. The
    // list being empty here is therefore due to the walk and not to the button's animation.
    h.RunFor(0.3f);
    EXPECT_TRUE(submitted.empty()) << "waits for the walk";
    // The submission comes with the end of the walk and carries the number of the star it ended
    // on, without another tap.
    Walk();
    EXPECT_EQ(submitted, (std::vector<int>{5}));
    engine::Ref<engine::GameObject> alive(root);
    h.RunFor(1.0f);
    EXPECT_FALSE(alive);
    // Checked again once the popup is gone: closing must not submit a second time.
    EXPECT_EQ(submitted.size(), 1u);
}

TEST_F(Popup, CloseNeverSubmits) {
    // A star is chosen and OK is enabled, so there is an answer that could be submitted. Close
    // drops it and still calls the closing callback.
    Tap(Star(5));
    Walk();
    Tap(Find("ViewHolder/Close"));
    h.RunFor(1.0f);
    EXPECT_TRUE(submitted.empty());
    EXPECT_EQ(closed, 1);
}

// The manager over the shipped settings, with game statistics and the native review on a fake.
class RateUs : public ::testing::Test {
protected:
    // Called by each test and not by the constructor, so that a test can change the settings
    // first. The statistic comes first because the manager is built on a reference to it.
    void Build() {
        auto& facade = TorvexToolKit::Instance();
        auto statistic = std::make_unique<GameStatistic>();
        // The plain pointer is taken before the move, since ownership then goes to the facade and
        // the local pointer is left empty. The manager below is handled in the same way.
        stats = statistic.get();
        TorvexToolKit::TestSeam::Install(facade, std::move(statistic));
        auto native = std::make_shared<NativeRateUs>(nullptr);
        native->SetImplementation(review);
        TorvexToolKit::TestSeam::Install(facade, native);
        auto made = std::make_unique<RateUsManager>(Settings(), *stats);
        manager = made.get();
        TorvexToolKit::TestSeam::Install(facade, std::move(made));
    }
    // Gives the loaded settings object itself, so a change made through it stays in force until
    // the settings are released.
    RateUsSettings& Settings() { return SDKSettings::Require().rateUsSettings(); }
    // Plays one level. The payload says level 1 each time, so the popups at levels 7 and 14 below
    // can only follow from the number of starts, not from the level number.
    void Level(const char* end = "Win") {
        auto& bus = EventsObserver::Instance();
        bus.RaiseEvent("Start", EventPayload{{"level_number", 1}, {"level_cycle_number", 0}, {"level_index", 1},
                                             {"level_type", "Regular"}});
        bus.RaiseEvent(end, EventPayload{});
    }

    engine::testing::Harness h;
    std::shared_ptr<toolkittest::FakeRateUs> review = std::make_shared<toolkittest::FakeRateUs>();
    GameStatistic* stats = nullptr;
    RateUsManager* manager = nullptr;
};

TEST_F(RateUs, OpensAtTheEndOfTheFirstLevelThenEverySeventh) {
    Build();
    EXPECT_TRUE(h.Log().Contains("RateUsManager: RateUsSettings (toolkit::RateUsSettings)"));
    EXPECT_EQ(OpenPopups(h.GetRuntime()), 0) << "first launch";
    std::vector<int> opensAt;
    for (int level = 1; level <= 14; ++level) {
        // Popups are not closed between levels, so an opening shows as a higher count and not as a
        // count of 1.
        const int before = OpenPopups(h.GetRuntime());
        // Odd levels end in a win and even ones in a fail, so level 7 opens the popup through one
        // event and level 14 through the other.
        Level(level % 2 ? "Win" : "Fail");
        if (OpenPopups(h.GetRuntime()) > before) opensAt.push_back(level);
    }
    EXPECT_EQ(opensAt, (std::vector<int>{1, 7, 14}));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("rate_us_first_level_show"), 1);
    EXPECT_TRUE(manager->IsFirstLevelShowed());
}

TEST_F(RateUs, FollowsItsSwitches) {
    struct Case {
        bool firstLevel;
        int every;
        bool enabled;
        std::vector<int> opensAt;
    } cases[] = {{false, 7, true, {7}}, {true, 0, true, {1}}, {true, 7, false, {}}};
    for (const auto& c : cases) {
        Settings().FirstLevelAutoShow = c.firstLevel;
        Settings().NLevelToShow = c.every;
        Settings().IsEnabled = c.enabled;
        // Takes away the manager and statistic of the round before. Otherwise the old manager
        // would still hear the level events and open popups with the new one.
        TorvexToolKit::TestSeam::Clear(TorvexToolKit::Instance());
        Build();
        std::vector<int> opensAt;
        for (int level = 1; level <= 8; ++level) {
            const int before = OpenPopups(h.GetRuntime());
            Level();
            if (OpenPopups(h.GetRuntime()) > before) opensAt.push_back(level);
        }
        EXPECT_EQ(opensAt, c.opensAt) << c.firstLevel << " " << c.every << " " << c.enabled;
        h.Step();  // the popups' destruction of this round
        // Destroying only marks an object and leaves the list of roots unchanged, so the loop can
        // run on over it. The Step after it carries out the removal, and the next round starts
        // without popups.
        for (auto& scene : h.GetRuntime().Scenes())
            for (auto& r : scene->RootObjects())
                if (r->GetComponent<RateUsView>()) engine::Destroy(*r);
        h.Step();
    }
    // The switches were changed on the shared settings object, so it is dropped here for the tests
    // that follow.
    SDKSettings::ReleaseInstance();
}

TEST(RateUsLaunches, OpenThePopupAtStartUpOnTheThirdLaunch) {
    engine::testing::Harness h;
    toolkittest::Runs runs(h.DataFolder() / "device");
    std::vector<int> popups;
    for (int launch = 1; launch <= 3; ++launch) {
        auto& runtime = runs.Start();
        // Declared before the manager, which works on a reference to it, and so destroyed after
        // it.
        GameStatistic stats;
        RateUsManager manager(SDKSettings::Require().rateUsSettings(), stats);
        // Counted before any frame is stepped, so the popup of the third launch has to come from
        // the manager's constructor.
        popups.push_back(OpenPopups(runtime));
        runs.Step();
    }
    EXPECT_EQ(popups, (std::vector<int>{0, 0, 1}));
}

TEST_F(RateUs, FiveStarsAskForTheNativeReviewOnceFourNever) {
    Build();
    toolkittest::BusRecorder native(EventsObserver::Instance(), {"RequestNativeShow"});
    engine::Screen::Set(540, 960);
    auto answer = [&](int stars, const char* button) {
        manager->ShowRateUs();
        h.RunFor(0.6f);
        engine::GameObject* popup = nullptr;
        // Popups from earlier answers may still be waiting for destruction, so only one that is
        // not marked is taken.
        for (auto& r : h.GetRuntime().DontDestroyOnLoadScene().RootObjects())
            if (r->GetComponent<RateUsView>() && !r->IsDestroyPending()) popup = r.get();
        // A failed ASSERT leaves only this lambda, not the whole test. It keeps the taps below
        // from using a null popup.
        ASSERT_NE(popup, nullptr);
        auto tap = [&](const std::string& path) {
            toolkittest::TapAt(h, engine::InputSimulator::ScreenPointOf(popup->GetTransform().Find(path)->GetGameObject()));
        };
        tap("ViewHolder/Stars/Star" + std::to_string(stars));
        // Long enough for a walk over five stars, so that the button is tapped with the final
        // count in place.
        h.RunFor(2.0f);
        tap(std::string("ViewHolder/") + button);
        // Covers the submission and the closing animation, so the next answer begins with a popup
        // of its own.
        h.RunFor(1.0f);
    };
    answer(5, "OK");
    EXPECT_EQ(native.raised.size(), 1u);
    EXPECT_FALSE(native.raised[0].payload.has_value()) << "no payload";
    EXPECT_EQ(review->shown, 1);
    answer(4, "OK");
    // Five stars were chosen but never submitted. With the answer of four before it, this has to
    // leave both counts at 1.
    answer(5, "Close");
    EXPECT_EQ(native.raised.size(), 1u);
    EXPECT_EQ(review->shown, 1);
    EXPECT_TRUE(h.Log().Errors().empty()) << engine::testing::ErrorText(h.Log());
}

TEST_F(RateUs, SettingsWithoutATemplateLogAnErrorAndOpenNothing) {
    // Changed before Build, so the manager is made from settings that already lack the template.
    Settings().ViewPrefab = nullptr;
    Build();
    manager->ShowRateUs();
    EXPECT_EQ(OpenPopups(h.GetRuntime()), 0);
    EXPECT_TRUE(h.Log().Contains(engine::LogLevel::Error, "no ViewPrefab"));
    SDKSettings::ReleaseInstance();
    engine::AssetDatabase::Current().Release("ToolkitDataFiles/RateUsSettings");  // the authored template again
}

TEST(NativeRateUs, ReadyOnceItHasAnImplementationAndRemovesItsHandler) {
    engine::testing::Harness h;
    auto review = std::make_shared<toolkittest::FakeRateUs>();
    {
        NativeRateUs native(nullptr);
        EXPECT_FALSE(native.IsReady());
        // The handler is subscribed from construction on, so a request can arrive before there is
        // an implementation; it is dropped and not kept for later, as the single show below
        // proves.
        EventsObserver::Instance().RaiseEvent("RequestNativeShow", nullptr);  // no implementation: nothing
        native.SetImplementation(review);
        EXPECT_TRUE(native.IsReady());
        EventsObserver::Instance().RaiseEvent("RequestNativeShow", nullptr);
        EXPECT_EQ(review->shown, 1);
    }
    // Checked after the inner block has destroyed the object, while the bus is still alive. A
    // handler left behind would be called on a destroyed object by the next request.
    EXPECT_EQ(EventsObserver::Instance().HandlerCount("RequestNativeShow"), 0u);
}

}  // namespace
