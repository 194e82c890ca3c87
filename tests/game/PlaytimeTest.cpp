// The play-time overlay of its shipped template: which stored times a start clears, one row per scene made
// active with the time spent there adding up over visits, and the saves on leaving, pausing and quitting.
#include <gtest/gtest.h>

#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "fixtures/screens/ScreenTestSupport.h"
#include "game/modules/PlaytimeStatistic.h"

namespace {

using engine::PlayerPrefs;
using game::PlaytimeStatistic;
using game::SceneLoadController;

// Fractions are cut off, not rounded: 59.9 stays at 59 seconds, and 125.7 gives 2 minutes and 5
// seconds. Minutes do not roll over into hours, so 3725 seconds is 62 minutes and 5 seconds.
TEST(PlaytimeText, ShowsWholeMinutesAndSeconds) {
    EXPECT_EQ(PlaytimeStatistic::TimeText(0), "0m 0s");
    EXPECT_EQ(PlaytimeStatistic::TimeText(59.9f), "0m 59s");
    EXPECT_EQ(PlaytimeStatistic::TimeText(60), "1m 0s");
    EXPECT_EQ(PlaytimeStatistic::TimeText(125.7f), "2m 5s");
    EXPECT_EQ(PlaytimeStatistic::TimeText(3725), "62m 5s");
}

// The overlay is built by Create and not by the fixture itself, so a test can first store the
// times that the overlay finds at its start. Until then both pointers are null.
class Playtime : public ::testing::Test {
protected:
    ~Playtime() override { EXPECT_TRUE(h.Log().Errors().empty()) << gametest::ErrorText(h.Log()); }

    void Create() {
        overlay = &screentest::Instantiate("templates/PlaytimeOverlay");
        statistic = overlay->GetComponent<PlaytimeStatistic>();
        h.Step();
    }
    // A scene made active; its row is made from a keyed template, a frame or more later.
    void Enter(const std::string& scene) {
        // Only the event is raised; no scene is loaded. A failed assertion here leaves this helper
        // but not the test that called it.
        SceneLoadController::OnSetActiveScene.Raise(scene);
        ASSERT_TRUE(h.RunUntil([&] { return statistic->Note(scene) != nullptr; }));
        h.Step();
    }
    // Needs an earlier Enter for the same scene, since the row is dereferenced without a check.
    std::string Row(const std::string& scene) {
        return screentest::Get<engine::Text>(statistic->Note(scene)->GetGameObject(), "Value").GetText();
    }
    // The default of -1 tells a time that was never stored from a stored zero.
    static float Stored(const std::string& scene) {
        return PlayerPrefs::GetFloat("ScenePlaytime_" + scene, -1);
    }

    engine::testing::Harness h;
    engine::GameObject* overlay = nullptr;
    PlaytimeStatistic* statistic = nullptr;
};

// Thirty levels counted from 0 end at Level_29, so Level_29 and Level_30 stand on either side of
// the limit.
TEST_F(Playtime, AStartClearsTheStoresAndTheFirstThirtyLevelsTimesOnly) {
    for (const char* scene : {"Store", "Level_0", "Level_29", "Level_30", "BackgroundScene"})
        PlayerPrefs::SetFloat(std::string("ScenePlaytime_") + scene, 42);
    Create();
    EXPECT_FALSE(PlayerPrefs::HasKey("ScenePlaytime_Store"));
    EXPECT_FALSE(PlayerPrefs::HasKey("ScenePlaytime_Level_0"));
    EXPECT_FALSE(PlayerPrefs::HasKey("ScenePlaytime_Level_29"));
    EXPECT_EQ(Stored("Level_30"), 42);
    EXPECT_EQ(Stored("BackgroundScene"), 42);
}

// Level_3 is visited for 10 s and then 5 s, so its row ends at 15 s. Level_31 starts from 100
// stored seconds, and 5 more make 105, shown as 1m 45s.
TEST_F(Playtime, EachSceneGetsOneRowAndItsVisitsAddUp) {
    PlayerPrefs::SetFloat("ScenePlaytime_Level_31", 100);
    Create();
    Enter("Level_3");
    h.RunFor(10.0f);
    EXPECT_EQ(Row("Level_3"), "0m 10s");
    SceneLoadController::OnSceneUnloaded.Raise("Level_3");
    EXPECT_NEAR(Stored("Level_3"), 10.0f, 0.1f);

    Enter("Level_31");
    h.RunFor(5.0f);
    EXPECT_EQ(Row("Level_31"), "1m 45s") << "a scene past the cleared ones goes on from its stored time";
    SceneLoadController::OnSceneUnloaded.Raise("Level_31");

    Enter("Level_3");
    h.RunFor(5.0f);
    EXPECT_EQ(statistic->NoteCount(), 2u) << "a scene seen again keeps its row";
    EXPECT_EQ(Row("Level_3"), "0m 15s");
    // The total follows the runtime's whole clock, so it also covers time outside any visit.
    EXPECT_EQ(screentest::Get<engine::Text>(*overlay, "Total").GetText(),
              PlaytimeStatistic::TimeText(static_cast<float>(h.GetRuntime().GetTime().time)));
}

// The pause and the loss of focus both come 5 s into the visit, and 3 s more follow. The store
// must hold 8 s; adding the whole visit on top of the 5 s already saved would give 13.
TEST_F(Playtime, PausingMidVisitAndLeavingStoresTheVisitOnce) {
    Create();
    Enter("Level_2");
    h.RunFor(5.0f);
    h.GetRuntime().SendApplicationPause(true);
    h.GetRuntime().SendApplicationPause(false);
    h.GetRuntime().SendApplicationFocus(false);
    h.RunFor(3.0f);
    SceneLoadController::OnSceneUnloaded.Raise("Level_2");
    EXPECT_NEAR(Stored("Level_2"), 8.0f, 0.1f);
}

// Leaving the nameless scene writes a key that is only the prefix. The active scene is never
// unloaded here, so its 2 s can only come from the save on quitting.
TEST_F(Playtime, TheFirstLoadLeavesANamelessSceneAndQuittingSavesTheActiveOne) {
    Create();
    SceneLoadController::OnSceneUnloaded.Raise("");  // the first persistent load leaves no scene
    EXPECT_TRUE(PlayerPrefs::HasKey("ScenePlaytime_"));
    Enter("TestScene");
    h.RunFor(2.0f);
    h.GetRuntime().SendApplicationQuit();
    EXPECT_NEAR(Stored("TestScene"), 2.0f, 0.1f);
}

}  // namespace
