/*
 * Raises the sound module's static play events and reads the result from the speaker's clip, the
 * audio system's record of plays and the error log. A test first wakes the module with a set of
 * clips, which connects it to the events; disabling it disconnects them again. The events are
 * shared by the whole process, so a module left connected would also react in later tests. The
 * on/off switch is kept in PlayerPrefs under "sound", where 1 means off.
 */
#include "game/modules/SoundManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/io/PlayerPrefs.h"
#include "support/Harness.h"

using engine::AudioSource;
using engine::LogLevel;
using engine::PlayerPrefs;
using game::SoundManager;
using game::SoundSettings;
using SoundType = SoundSettings::SoundType;

namespace {

// The sound module woken on the game's authored clips, with a speaker to play them on.
class SoundManagerTest : public ::testing::Test {
protected:
    // Disconnects the module before it is destroyed, since the static events outlive it. In the
    // test that disables it by hand this is a second call, which Disable has to bear.
    ~SoundManagerTest() override { sounds.Disable(); }

    void Wake(SoundSettings* with) { sounds.Initialize(with); }
    void Wake() { Wake(settings); }

    // The record grows over the whole test and clearing the log does not touch it, so index 0 is
    // the first play since the harness started.
    const std::vector<engine::AudioPlayRecord>& Played() {
        return h.GetRuntime().GetModule<engine::AudioSystem>().Played();
    }
    // Needs both the error level and the exact text, so rewording the message in the module would
    // make these counts zero.
    int SoundsNotFound() {
        int count = 0;
        for (const auto& e : h.Log().Entries()) count += e.level == LogLevel::Error && e.text == "Sound not found";
        return count;
    }

    // Members are initialised in this order: the speaker is created through the harness, so h has
    // to stay above it. The module comes last and is destroyed first.
    engine::testing::Harness h;
    SoundSettings* settings = engine::Resources::Load<SoundSettings>("Settings/SoundSettings");
    AudioSource& speaker = h.Create("Speaker").AddComponent<AudioSource>();
    SoundManager sounds;
};

TEST_F(SoundManagerTest, TheSwitchIsOnUnlessStoredAsOneAndToggleStoresTheOldState) {
    EXPECT_TRUE(sounds.isSoundActive()) << "sound is on before anything is read";
    Wake();
    EXPECT_TRUE(sounds.isSoundActive());

    // The return value is the new state, false, while the number stored is the old one: on is
    // written as 1. Toggling back returns true and stores 0.
    EXPECT_FALSE(sounds.ToggleSound());
    EXPECT_EQ(PlayerPrefs::GetInt("sound"), 1);
    {
        // A second module stands in for the next start of the game and reads the same stored
        // value. It is disabled before its scope ends, so no handler is left pointing to it.
        SoundManager nextRun;
        nextRun.Initialize(settings);
        EXPECT_FALSE(nextRun.isSoundActive()) << "the switch persists";
        nextRun.Disable();
    }
    EXPECT_TRUE(sounds.ToggleSound());
    EXPECT_EQ(PlayerPrefs::GetInt("sound"), 0);

    // Exactly 1 turns sound off; other numbers such as 2 and -1 count as on.
    const std::pair<int, bool> stored[] = {{0, true}, {1, false}, {2, true}, {-1, true}};
    for (auto [value, on] : stored) {
        PlayerPrefs::SetInt("sound", value);
        SoundManager other;
        other.Initialize(settings);
        EXPECT_EQ(other.isSoundActive(), on) << value;
        other.Disable();
    }
}

TEST_F(SoundManagerTest, PlaySoundPutsTheClipOfTheTypeIntoTheSourceAndPlaysIt) {
    ASSERT_NE(settings, nullptr);
    Wake();
    SoundManager::OnPlaySound.Raise(&speaker, SoundType::ButtonClick, 0);
    EXPECT_EQ(speaker.Clip(), settings->buttonClick());
    EXPECT_TRUE(speaker.IsPlaying());

    // The index counts from 0, so 2 picks the third entry, recorded below as "Blaster3".
    SoundManager::OnPlaySound.Raise(&speaker, SoundType::Blasters, 2);
    EXPECT_EQ(speaker.Clip(), settings->blasters()[2].Get());

    // Fatal, because the next lines index both entries.
    ASSERT_EQ(Played().size(), 2u);
    EXPECT_EQ(Played()[0].clip, "ButtonClick");
    EXPECT_EQ(Played()[1].clip, "Blaster3");
    EXPECT_EQ(SoundsNotFound(), 0);
}

TEST_F(SoundManagerTest, WithSoundOffNothingPlaysAndTheSourceKeepsItsClip) {
    Wake();
    sounds.ToggleSound();
    // Set after the switch-off, so a handler that swapped the clip before checking the switch
    // would be caught.
    speaker.SetClip(settings->door());
    SoundManager::OnPlaySound.Raise(&speaker, SoundType::Win, 0);
    SoundManager::OnPlayRandomSound.Raise(&speaker, SoundType::Footsteps);
    SoundManager::OnPlaySoundWithRandomPitch.Raise(&speaker, SoundType::Lose, 0);
    // With sound on, the same call logs an error. Here it logs none, so the switch has to be
    // checked before the source.
    SoundManager::OnPlayRandomSound.Raise(nullptr, SoundType::Footsteps);
    EXPECT_EQ(speaker.Clip(), settings->door());
    EXPECT_TRUE(Played().empty());
    EXPECT_TRUE(h.Log().Errors().empty());
}

TEST_F(SoundManagerTest, AMissingSoundIsLoggedAndPlaysNothing) {
    Wake();
    struct Case {
        const char* what;
        std::function<void()> raise;
    };
    // The size is the first index past the end: for n clips, n - 1 is the last one that plays.
    const int blasterCount = static_cast<int>(settings->blasters().size());
    // Footsteps and ambience miss even at index 0, as PlaySound finds no clip for those types. The
    // lambdas capture by reference and run while the locals they use still exist.
    const Case cases[] = {
        {"blaster past the list", [&] { SoundManager::OnPlaySound.Raise(&speaker, SoundType::Blasters, blasterCount); }},
        {"negative blaster", [&] { SoundManager::OnPlaySound.Raise(&speaker, SoundType::Blasters, -1); }},
        {"footsteps by type", [&] { SoundManager::OnPlaySound.Raise(&speaker, SoundType::Footsteps, 0); }},
        {"ambience by type", [&] { SoundManager::OnPlaySound.Raise(&speaker, SoundType::Ambience, 0); }},
        {"pitched blaster past the list",
         [&] { SoundManager::OnPlaySoundWithRandomPitch.Raise(&speaker, SoundType::Blasters, blasterCount); }},
        {"pitched without a source",
         [&] { SoundManager::OnPlaySoundWithRandomPitch.Raise(nullptr, SoundType::ButtonClick, 0); }},
        {"random without a source", [&] { SoundManager::OnPlayRandomSound.Raise(nullptr, SoundType::Footsteps); }},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so the expected count stays 1. The plays are not cleared and must
        // stay empty across all the cases.
        h.Log().Clear();
        c.raise();
        EXPECT_EQ(SoundsNotFound(), 1) << c.what;
        EXPECT_TRUE(Played().empty()) << c.what;
    }
    // Without a source PlaySound has nothing to do, and says nothing.
    h.Log().Clear();
    SoundManager::OnPlaySound.Raise(nullptr, SoundType::ButtonClick, 0);
    EXPECT_TRUE(h.Log().Entries().empty());
}

TEST_F(SoundManagerTest, SettingsWithoutClipsMissEverySound) {
    // Destroyed at the end of this body, before the fixture disables the module, so Disable must
    // not read the settings.
    const auto empty = std::make_unique<SoundSettings>();
    Wake(empty.get());
    SoundManager::OnPlayRandomSound.Raise(&speaker, SoundType::Footsteps);
    SoundManager::OnPlaySound.Raise(&speaker, SoundType::Blasters, 0);
    SoundManager::OnPlaySound.Raise(&speaker, SoundType::ButtonClick, 0);
    // One miss for each raise: a random pick from an empty list, index 0 of an empty list, and a
    // single clip that was not set.
    EXPECT_EQ(SoundsNotFound(), 3);
    EXPECT_TRUE(Played().empty());
}

TEST_F(SoundManagerTest, RandomFootstepsAndRandomPitchStayInTheirRanges) {
    Wake();
    // The picks are random, so 40 rounds sample them. This can catch a value outside the range,
    // but does not check that all three footsteps turn up.
    for (int i = 0; i < 40; ++i) {
        SoundManager::OnPlayRandomSound.Raise(&speaker, SoundType::Footsteps);
        const std::string clip = Played().back().clip;
        EXPECT_TRUE(clip == "Footstep1" || clip == "Footstep2" || clip == "Footstep3") << clip;

        SoundManager::OnPlaySoundWithRandomPitch.Raise(&speaker, SoundType::Scanner, 0);
        EXPECT_EQ(Played().back().clip, "Scanner");
        EXPECT_GE(speaker.Pitch(), 0.8f);
        EXPECT_LE(speaker.Pitch(), 1.2f);
    }
    // Any other type plays what the source already holds.
    speaker.SetClip(settings->door());
    SoundManager::OnPlayRandomSound.Raise(&speaker, SoundType::Door);
    EXPECT_EQ(Played().back().clip, "Door");
    EXPECT_EQ(SoundsNotFound(), 0);
}

TEST_F(SoundManagerTest, AfterDisableThePlayEventsReachNothing) {
    Wake();
    sounds.Disable();
    SoundManager::OnPlaySound.Raise(&speaker, SoundType::ButtonClick, 0);
    EXPECT_TRUE(Played().empty());
    // Empty events show that the handlers are really gone, not just ignoring the call. A module
    // left connected elsewhere would fail here too.
    EXPECT_TRUE(SoundManager::OnPlaySound.Empty());
    EXPECT_TRUE(SoundManager::OnPlayRandomSound.Empty());
    EXPECT_TRUE(SoundManager::OnPlaySoundWithRandomPitch.Empty());
}

}  // namespace
