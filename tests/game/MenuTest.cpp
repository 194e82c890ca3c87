// The main menu from its shipped template: its label, the level progress bar in both of its forms, and the
// start and store buttons, each taken once.
#include <gtest/gtest.h>

#include <limits>

#include <string>
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fixtures/screens/ScreenTestSupport.h"
#include "game/controllers/TimelineController.h"
#include "game/handlers/AdsDisplayManager.h"
#include "game/handlers/SaveManager.h"
#include "game/ui/LevelsProgressBar.h"

namespace {

using engine::GameObject;
using screentest::Get;
using Sound = game::SoundSettings::SoundType;

// Hidden is the answer for a segment that shows none of the other looks. No table row expects it,
// so such a segment fails its comparison.
enum class Look { Inactive, Current, Completed, Hidden };

// Each test runs on its own harness and opens its screens through Open. The destructor body runs
// before the members are destroyed, so the log can still be read there, and an error logged in any
// of these tests fails it.
class Menu : public ::testing::Test {
protected:
    ~Menu() override { EXPECT_TRUE(h.Log().Errors().empty()) << gametest::ErrorText(h.Log()); }

    // A screen from its template after its first frame, with `completed` levels saved before it woke.
    GameObject& Open(std::string_view key, int completed) {
        // The count is saved before the screen is instantiated, because the screen reads it as it
        // wakes. The step then gives it a first frame.
        game::SaveManager::Instance().SaveLevelsCompleted(completed);
        GameObject& screen = screentest::Instantiate("keyed/" + std::string(key));
        h.Step();
        return screen;
    }
    // Segments are numbered from 0, so the bar's five are Segment_0 to Segment_4.
    static GameObject& Segment(GameObject& screen, int j) {
        return Get(Get(screen, "Segments"), "Segment_" + std::to_string(j));
    }
    // The order of the checks matters. ActiveSelf ignores the parents, so a Current object can
    // report true under a switched-off Active one; testing Active first turns that case into
    // Hidden. Current is asked before Completed, so it wins if both are on.
    static Look LookOf(GameObject& segment) {
        if (Get(segment, "Inactive").ActiveSelf()) return Look::Inactive;
        if (!Get(segment, "Active").ActiveSelf()) return Look::Hidden;
        if (Get(segment, "Current").ActiveSelf()) return Look::Current;
        return Get(segment, "Completed").ActiveSelf() ? Look::Completed : Look::Hidden;
    }
    // Five segments make one group, whatever the number of levels completed.
    static std::vector<Look> Looks(GameObject& screen) {
        std::vector<Look> looks;
        for (int j = 0; j < 5; ++j) looks.push_back(LookOf(Segment(screen, j)));
        return looks;
    }
    static std::string LocationOf(GameObject& screen, std::string_view image) {
        return Get<engine::Image>(screen, image).GetSprite()->Name();
    }

    // Declared before the modules that are built from it, and so destroyed after them.
    engine::testing::Harness h;
    screentest::Modules modules{h};
};

// One-letter names keep the rows below readable as pictures of the bar. D is Completed, since C is
// taken by Current.
constexpr Look I = Look::Inactive, C = Look::Current, D = Look::Completed;

// The completed count divided by 5 gives the group, and its remainder the place in it. With 3
// saved, the menu shows three completed segments and the fourth as current. With 19, group 3 has
// its last segment current, and the next picture wraps round to the street. The result screen adds
// the level just won: 4 saved gives five completed segments, still with the first group's
// pictures.
TEST_F(Menu, TheBarShowsWhereTheLevelStandsInItsGroupOfFive) {
    const struct {
        const char* screen;
        int completed;  // saved before the screen opens
        std::vector<Look> looks;
        const char* current;
        const char* next;
    } cases[] = {
        {"MainScreen", 0, {C, I, I, I, I}, "LocationStreet", "LocationPark"},
        {"MainScreen", 3, {D, D, D, C, I}, "LocationStreet", "LocationPark"},
        {"MainScreen", 5, {C, I, I, I, I}, "LocationPark", "LocationMall"},  // a new group, new pictures
        {"MainScreen", 19, {D, D, D, D, C}, "LocationPort", "LocationStreet"},
        // The result screen counts the won level first and shows it as reached.
        {"ResultScreen", 0, {D, I, I, I, I}, "LocationStreet", "LocationPark"},
        {"ResultScreen", 3, {D, D, D, D, I}, "LocationStreet", "LocationPark"},
        {"ResultScreen", 4, {D, D, D, D, D}, "LocationStreet", "LocationPark"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " after " + std::to_string(c.completed));
        GameObject& screen = Open(c.screen, c.completed);
        EXPECT_EQ(Looks(screen), c.looks);
        EXPECT_EQ(LocationOf(screen, "CurrentLocation"), c.current);
        EXPECT_EQ(LocationOf(screen, "NextLocation"), c.next);
        // Removal is finished by the next frame, so the following row opens its screen without the
        // old one beside it.
        engine::Destroy(screen);
        h.Step();
    }
}

// The fill takes 1.6 s divided by the segments left in the group: 0.32 s for the first level (k =
// 0) and the full 1.6 s for the fifth (k = 4).
TEST_F(Menu, TheFillRunsToTheCurrentLevelSlowerTheLaterItIsInTheGroup) {
    for (int k : {0, 4}) {
        SCOPED_TRACE(k);
        GameObject& screen = Open("MainScreen", k);
        auto& bar = Get<game::LevelsProgressBar>(screen, "LevelsProgressBar");
        auto& fill = Get<engine::Image>(screen, "Fill");
        const float duration = 1.6f / static_cast<float>(5 - k);
        h.RunFor(0.95f);
        EXPECT_EQ(fill.FillAmount(), 0.0f) << "it waits a second";
        // The first 0.05 s completes the second of waiting, and half of the duration then lands in
        // the middle of the fill, where it must lie strictly between empty and its target.
        h.RunFor(0.05f + duration * 0.5f);
        EXPECT_GT(fill.FillAmount(), 0.0f);
        EXPECT_LT(fill.FillAmount(), bar.SegmentTarget(k));
        // The other half of the duration, with 0.05 s to spare for frame rounding, after which the
        // fill must rest exactly on the target.
        h.RunFor(duration * 0.5f + 0.05f);
        EXPECT_FLOAT_EQ(fill.FillAmount(), bar.SegmentTarget(k));
        EXPECT_FALSE(Get(screen, "Border").ActiveSelf()) << "the edge marker goes when the fill ends";
        // The particles may already be playing or may start a little after the fill ends, so up to
        // half a second more is allowed.
        EXPECT_TRUE(
            Get<engine::ParticleSystem>(Segment(screen, k), "Particles").IsPlaying() ||
            h.RunUntil(
                [&] { return Get<engine::ParticleSystem>(Segment(screen, k), "Particles").IsPlaying(); },
                0.5f))
            << "the current level pops with particles";
        // Empty for k = 0; for k = 4 it checks that the four segments the fill has passed are
        // fully opaque.
        for (int j = 0; j < k; ++j)
            EXPECT_EQ(Get<engine::CanvasGroup>(Segment(screen, j), "Active").Alpha(), 1.0f) << "passed " << j;
        engine::Destroy(screen);
        h.Step();
    }
}

// With 2 levels saved, segments 0 and 1 are the earlier ones and segment 2 is the level just won.
// The fill therefore starts at the target of segment 1 and runs only the last stretch.
TEST_F(Menu, OnTheResultScreenTheEarlierLevelsPopAtOnceAndTheFillStartsAtTheLastOne) {
    GameObject& screen = Open("ResultScreen", 2);  // the third win of the group
    auto& bar = Get<game::LevelsProgressBar>(screen, "LevelsProgressBar");
    auto& fill = Get<engine::Image>(screen, "Fill");
    h.RunFor(0.12f);  // the pops are instant; only the reached look fades in, over 0.1 s
    for (int j = 0; j < 2; ++j) {
        EXPECT_EQ(Get<engine::CanvasGroup>(Segment(screen, j), "Active").Alpha(), 1.0f);
        EXPECT_EQ(Get(Segment(screen, j), "Active").GetTransform().LocalScale(), glm::vec3(1.0f))
            << "settled";
    }
    // The won level's segment is still transparent, as its pop comes with the fill and not with
    // the earlier ones.
    EXPECT_EQ(Get<engine::CanvasGroup>(Segment(screen, 2), "Active").Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(fill.FillAmount(), bar.SegmentTarget(1));
    // One second of waiting, then the fill: this screen divides 1.3 s, not the menu's 1.6 s, by
    // the 3 segments left, which gives about 0.43 s. The last 0.05 s is margin.
    h.RunFor(1.0f + 1.3f / 3.0f + 0.05f);
    EXPECT_FLOAT_EQ(fill.FillAmount(), bar.SegmentTarget(2));
    EXPECT_TRUE(h.RunUntil(
        [&] { return Get<engine::ParticleSystem>(Segment(screen, 2), "Particles").IsPlaying(); }, 0.5f))
        << "the won level pops as the current one";
}

// Six levels completed means the seventh is next, hence the label. The second tap on the start
// area and the tap on the store button are still delivered, so it is the menu itself that ignores
// them.
TEST_F(Menu, NamesTheLevelAndStartsItOnTheFirstTapOnly) {
    GameObject& screen = Open("MainScreen", 6);
    EXPECT_EQ(Get<engine::Text>(screen, "LevelText").GetText(), "Level 7");
    int starts = 0, stores = 0;
    // The subscriptions come after the counters they capture by reference, so they are destroyed
    // before them.
    gametest::Subscription<> started{game::TimelineController::OnGameStart, [&] { ++starts; }};
    gametest::Subscription<> store{game::AdsDisplayManager::OnStoreEnter, [&] { ++stores; }};
    screentest::Sounds sounds;

    ASSERT_TRUE(screentest::Tap(h, Get(screen, "StartArea")));
    ASSERT_TRUE(screentest::Tap(h, Get(screen, "StartArea")));
    EXPECT_EQ(starts, 1);
    // Two taps but one click sound: the ignored tap is silent too.
    EXPECT_EQ(sounds.played, std::vector<Sound>{Sound::ButtonClick});
    ASSERT_TRUE(screentest::Tap(h, Get(screen, "StoreButton")));
    EXPECT_EQ(stores, 0) << "the level has begun";
}

// A damaged level count still names a level, and starting it counts on without overflowing.
TEST_F(Menu, ADamagedLevelCountStillNamesALevelAndStartsIt) {
    struct Case {
        int stored;
        const char* shown;
    };
    // The largest int is shown as it stands, because adding one would overflow, while a negative
    // count is shown as the first level.
    for (const Case& c : {Case{std::numeric_limits<int>::max(), "Level 2147483647"}, Case{-3, "Level 1"}}) {
        SCOPED_TRACE(c.stored);
        GameObject& screen = Open("MainScreen", c.stored);
        EXPECT_EQ(Get<engine::Text>(screen, "LevelText").GetText(), c.shown);
        int starts = 0;
        gametest::Subscription<> started{game::TimelineController::OnGameStart, [&] { ++starts; }};
        ASSERT_TRUE(screentest::Tap(h, Get(screen, "StartArea")));
        EXPECT_EQ(starts, 1);
        engine::Destroy(screen);
        h.Step();
    }
}

// The reverse of the start case: the first store tap wins, and neither a second one nor a tap on
// the start area raises anything afterwards.
TEST_F(Menu, OnceTheStoreIsAskedForTheMenuTakesNoMoreTaps) {
    GameObject& screen = Open("MainScreen", 0);
    int starts = 0, stores = 0;
    gametest::Subscription<> started{game::TimelineController::OnGameStart, [&] { ++starts; }};
    gametest::Subscription<> store{game::AdsDisplayManager::OnStoreEnter, [&] { ++stores; }};
    std::vector<std::string> entered;
    gametest::Subscription<const std::string&> active{game::SceneLoadController::OnSetActiveScene,
                                                      [&](const std::string& s) { entered.push_back(s); }};

    ASSERT_TRUE(screentest::Tap(h, Get(screen, "StoreButton")));
    ASSERT_TRUE(screentest::Tap(h, Get(screen, "StoreButton")));
    ASSERT_TRUE(screentest::Tap(h, Get(screen, "StartArea")));
    EXPECT_EQ(stores, 1);
    EXPECT_EQ(starts, 0);
    // The scene becomes active some frames after the tap, so the test waits for the first name to
    // arrive before comparing the list.
    ASSERT_TRUE(h.RunUntil([&] { return !entered.empty(); }));
    EXPECT_EQ(entered, std::vector<std::string>{"Store"});
}

}  // namespace
