// The settings panel of the shipped main menu: it slides open and shut, and its sound switch persists and
// shows the matching icon.
#include <gtest/gtest.h>

#include <optional>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "fixtures/screens/ScreenTestSupport.h"
#include "game/modules/SettingsModule.h"

namespace {

using engine::GameObject;
using screentest::Get;

class Settings : public ::testing::Test {
protected:
    // Runs after the test body but before the members go, so the harness and its log can still be
    // read. An error logged anywhere in a test fails it.
    ~Settings() override { EXPECT_TRUE(h.Log().Errors().empty()) << gametest::ErrorText(h.Log()); }

    // May be called again within a test: emplace replaces the modules, and menu then points to the
    // new screen. The modules come first because the menu works with them, and the step gives it a
    // frame to settle.
    void Open() {
        modules.emplace(h);
        menu = &screentest::Instantiate("keyed/MainScreen");
        h.Step();
    }
    std::string Icon() { return Get<engine::Image>(*menu, "SoundIcon").GetSprite()->Name(); }
    engine::AudioSource& Speaker() { return *menu->GetComponent<engine::AudioSource>(); }

    engine::testing::Harness h;
    std::optional<screentest::Modules> modules;
    GameObject* menu = nullptr;
};

TEST_F(Settings, TheButtonShowsThenHidesThePanel) {
    Open();
    auto& panel = Get<engine::CanvasGroup>(*menu, "Panel");
    auto& animator = Get<engine::Animator>(*menu, "Panel");
    EXPECT_EQ(panel.Alpha(), 0.0f);
    EXPECT_FALSE(panel.BlocksRaycasts()) << "a hidden panel lets taps through";

    ASSERT_TRUE(screentest::Tap(h, Get(*menu, "SettingsButton")));
    // The tap alone is not enough to check; the animator needs a frame to reach the new state and
    // write the panel's alpha.
    h.Step();
    EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("Shown"));
    EXPECT_EQ(panel.Alpha(), 1.0f);
    EXPECT_TRUE(Get<game::SettingsModule>(*menu, "Settings").IsSettingsOpen());

    ASSERT_TRUE(screentest::Tap(h, Get(*menu, "SettingsButton")));
    h.Step();
    EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("Hidden"));
    EXPECT_EQ(panel.Alpha(), 0.0f);
}

TEST_F(Settings, TheSoundSwitchClicksOnlyWhileSoundIsOnAndIsRemembered) {
    Open();
    EXPECT_EQ(Icon(), "SoundOn");
    ASSERT_TRUE(screentest::Tap(h, Get(*menu, "SettingsButton")));
    // Silenced, so that a speaker found playing below can only have been started by the sound
    // button.
    Speaker().Stop();

    ASSERT_TRUE(screentest::Tap(h, Get(*menu, "SoundButton")));
    EXPECT_TRUE(Speaker().IsPlaying()) << "asked for while sound was still on";
    EXPECT_FALSE(modules->sound->isSoundActive());
    // The stored number reads backwards: 1 means sound is off.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("sound"), 1);
    EXPECT_EQ(Icon(), "SoundOff");

    Speaker().Stop();
    ASSERT_TRUE(screentest::Tap(h, Get(*menu, "SoundButton")));
    EXPECT_FALSE(Speaker().IsPlaying()) << "asked for while sound was off";
    EXPECT_TRUE(modules->sound->isSoundActive());
    EXPECT_EQ(Icon(), "SoundOn");

    // The third tap goes from on to off and stores 1 again. Menu and modules are then both
    // discarded, so the next icon can come only from the stored value.
    ASSERT_TRUE(screentest::Tap(h, Get(*menu, "SoundButton")));
    engine::Destroy(*menu);
    modules.reset();
    h.Step();
    Open();  // the next menu reads the stored switch
    EXPECT_EQ(Icon(), "SoundOff");
}

}  // namespace
