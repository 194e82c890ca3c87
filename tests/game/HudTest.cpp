// The in-level HUD from its shipped template: the short number form, the fade with the level, the tutorial's
// three hints, the coin counter's bounce and red flash, and the log mirror.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "fixtures/screens/ScreenTestSupport.h"
#include "game/controllers/GameManager.h"
#include "game/controllers/TimelineController.h"
#include "game/entities/helpers/CharacterTutorialOutliner.h"
#include "game/handlers/SaveManager.h"
#include "game/player/PlayerManager.h"
#include "game/ui/FloatToUiExtension.h"
#include "game/ui/GameScreen.h"

namespace {

using engine::GameObject;
using game::FloatToUiExtension;
using screentest::Get;
using Stage = game::TutorialController::TutorialStage;

// The suffix is chosen before rounding: 999.6 is still under a thousand and reads "1000", and
// 999999 is 999.999 thousands and reads "1000K", not "1M". Shortened values keep at most two
// decimals without trailing zeros, so 1125 gives "1.13K" and 1004 gives "1K". A fraction such as
// 0.04 keeps one decimal, and the negative -1500 is not shortened.
TEST(ToUiFormat, ShortensBalancesByThousands) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0, "0"},          {0.5f, "0.5"},   {0.04f, "0.0"},   {1, "1"},          {999, "999"},
        {999.6f, "1000"},  {-0.4f, "0"},    {-1500, "-1500"}, {1000, "1K"},      {1500, "1.5K"},
        {1125, "1.13K"},   {1004, "1K"},    {2000000, "2M"},  {999999, "1000K"}, {2147483647.0f, "2.15B"},
        {1.5e12f, "1.5T"}, {1e14f, "100T"},
    };
    for (const auto& c : cases) EXPECT_EQ(FloatToUiExtension::ToUiFormat(c.value), c.text) << c.value;
}

// 1e14 still reads "100T" in the test above; ten times that throws instead of printing a number
// without a unit, and so does infinity.
TEST(ToUiFormat, HasNoSuffixFromAQuadrillionOn) {
    EXPECT_THROW(FloatToUiExtension::ToUiFormat(1e15f), game::NotImplementedException);
    EXPECT_THROW(FloatToUiExtension::ToUiFormat(INFINITY), game::NotImplementedException);
}

// A test calls Build first, since root and modules are empty until then. After that it raises the
// game's static events by hand and lets the harness run time forward, reading the result from the
// HUD's named parts.
class Hud : public ::testing::Test {
protected:
    // The level's HUD after its first frame, woken once the run's tutorial has finished `stagesDone` stages.
    void Build(int stagesDone = 0, int coins = 0) {
        // Saved before the modules are made, so that they and the HUD start from this balance.
        game::SaveManager::Instance().SaveCoins(coins);
        modules.emplace(h);
        // The finished stages have to be on record before the HUD is instantiated, because it
        // settles on waking whether it will show hints. Stages count from 0, so Build(1) completes
        // the enum's value 0.
        for (int stage = 0; stage < stagesDone; ++stage)
            modules->tutorial->CompleteTutorialStage(static_cast<Stage>(stage));
        root = &screentest::Instantiate("templates/LevelHud");
        h.Step();
    }
    GameObject& Part(std::string_view name) { return Get(*root, name); }
    float Alpha() { return Get<engine::CanvasGroup>(*root, "GameScreen").Alpha(); }
    float ScaleOf(std::string_view name) { return Part(name).GetTransform().LocalScale().x; }

    // Members are built in this order and destroyed in reverse, so the harness outlives the
    // modules that were made from it.
    engine::testing::Harness h;
    std::optional<screentest::Modules> modules;
    GameObject* root = nullptr;
    // Each outline toggle in the order it came. Declared ahead of the subscription, so the handler
    // has a live vector to push to for as long as it is subscribed.
    std::vector<bool> outlines;
    gametest::Subscription<bool> _outlined{game::CharacterTutorialOutliner::OnTutorialToggled,
                                           [this](bool on) { outlines.push_back(on); }};
};

TEST_F(Hud, StaysHiddenUnderTheMenuFadesInOnTheTapAndOutWithTheLevel) {
    Build();
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(Part("Container").ActiveSelf());
    const std::string& log = Get<engine::Text>(*root, "DebugLog").GetText();
    // A search from the end limited to position 0 succeeds just when the text starts with these
    // two lines; whatever was logged after them does not matter.
    EXPECT_EQ(log.rfind("Graphics API: Null Device\nSupports Stencil: False\n", 0), 0u) << log;

    game::TimelineController::OnGameStart.Raise();
    EXPECT_TRUE(Part("Container").ActiveSelf());
    // Caught halfway: at 0.25 s the fade must have begun and not ended, and by 0.55 s in all it
    // must be complete.
    h.RunFor(0.25f);
    EXPECT_GT(Alpha(), 0.0f);
    EXPECT_LT(Alpha(), 1.0f);
    h.RunFor(0.3f);
    EXPECT_EQ(Alpha(), 1.0f);

    game::GameManager::OnLevelCompleted.Raise();
    h.RunFor(0.55f);
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_TRUE(Part("Container").ActiveSelf()) << "only faded, never switched off";
}

TEST_F(Hud, ScannerHintGrowsInPulsesAndShrinksAwayWithItsStage) {
    Build();
    game::PlayerManager::OnControlToggle.Raise(false);
    EXPECT_FALSE(Part("ScannerMoveTutorial").ActiveSelf()) << "control taken shows nothing";

    game::PlayerManager::OnControlToggle.Raise(true);
    EXPECT_TRUE(Part("ScannerMoveTutorial").ActiveSelf());
    EXPECT_EQ(outlines, std::vector<bool>{true});
    h.RunFor(0.45f);
    // The growth is over by now, while the caption inside runs a pulse of its own that goes on.
    EXPECT_FLOAT_EQ(ScaleOf("ScannerMoveTutorial"), 1.0f);
    EXPECT_GT(ScaleOf("Caption"), 1.0f) << "the caption pulses";

    game::TutorialController::OnTutorialCompleted.Raise(Stage::FindTheAlien);
    EXPECT_EQ(outlines, (std::vector<bool>{true, false}));
    // The pulse may be stopped at any size, so its scale is taken right after the event and must
    // be exactly the same 0.35 s later.
    const float caption = ScaleOf("Caption");
    h.RunFor(0.35f);
    EXPECT_FALSE(Part("ScannerMoveTutorial").ActiveSelf());
    EXPECT_EQ(ScaleOf("Caption"), caption) << "its pulse was killed";

    game::PlayerManager::OnControlToggle.Raise(true);
    EXPECT_TRUE(Part("ScannerMoveTutorial").ActiveSelf()) << "control given again shows it again";
}

TEST_F(Hud, TakeBlasterHintPointsAtTheInventoryUntilItsStageEnds) {
    Build();
    game::TutorialController::OnTutorialStarts.Raise(Stage::TakeBlaster);
    EXPECT_TRUE(Part("TakeBlasterTutorial").ActiveSelf());
    EXPECT_TRUE(outlines.empty()) << "the blaster hint outlines nobody";
    // Taken before any time has run, as the arrow's starting point for the comparison below.
    const glm::vec3 rest = Part("Arrow").GetTransform().LocalPosition();
    h.RunFor(0.25f);
    EXPECT_GT(Part("Arrow").GetTransform().LocalPosition().y, rest.y);
    EXPECT_GT(Part("Arrow").GetTransform().LocalScale().y, 1.0f);

    game::TutorialController::OnTutorialCompleted.Raise(Stage::TakeBlaster);
    // No time runs between the event and this check, unlike the scanner hint, which is given 0.35
    // s to shrink.
    EXPECT_FALSE(Part("TakeBlasterTutorial").ActiveSelf()) << "switched off at once";
    const glm::vec3 stopped = Part("Arrow").GetTransform().LocalPosition();
    h.RunFor(0.3f);
    EXPECT_EQ(Part("Arrow").GetTransform().LocalPosition(), stopped);
}

TEST_F(Hud, ZapHintPutsTheHandOverTheTutorialAlienAtAnyScreenSize) {
    // Set before Build, so the HUD's first frame is already laid out for this size.
    engine::Screen::Set(540, 960);  // the HUD scales to half its reference size
    Build();
    GameObject& camera = h.Create("Main Camera");
    // The hint has to find both objects in the scene, the camera and the alien by their tags, so
    // they are made before the stage starts.
    camera.SetTag("MainCamera");
    camera.GetTransform().SetPosition({0, 1.6f, -10});
    const auto& cam = camera.AddComponent<engine::Camera>();
    GameObject& alien = h.Create("Alien");
    alien.SetTag("TutorialAlien");
    alien.GetTransform().SetPosition({1.5f, 0, 0});

    game::TutorialController::OnTutorialStarts.Raise(Stage::ZapAlien);
    h.Step();
    // The hand aims 2.5 units above the alien's root, which stands at height 0. Viewport
    // coordinates run from 0 to 1 and the hand's position counts from the centre, hence the 0.5
    // taken off: a viewport x of 0.6 would mean 0.1 * 1080 = 108 canvas units to the right, or 54
    // pixels.
    const glm::vec3 viewport = cam.WorldToViewportPoint({1.5f, 2.5f, 0});
    // Half-size canvas units: the panel's full width is 1080 units over 540 pixels.
    const glm::vec2 expected{(viewport.x - 0.5f) * 1080, (viewport.y - 0.5f) * 1920};
    const glm::vec3 hand = Part("Hand").GetTransform().LocalPosition();
    EXPECT_NEAR(hand.x, expected.x, 0.5f);
    EXPECT_NEAR(hand.y, expected.y, 0.5f);
    EXPECT_TRUE(Part("ZapAlienTutorial").ActiveSelf());
    EXPECT_EQ(outlines, std::vector<bool>{true});
    h.RunFor(0.45f);
    EXPECT_GT(ScaleOf("Icon"), 1.0f) << "its icon pulses";
}

// Losing differs from completing the stage: the pulse stops as well, but the panel neither shrinks
// nor switches off.
TEST_F(Hud, ALostLevelStopsTheHintsWhereTheyStand) {
    Build();
    game::PlayerManager::OnControlToggle.Raise(true);
    h.RunFor(0.45f);
    game::GameManager::OnLevelFailed.Raise(2000);
    // Read after the failure is raised, so it is the size at which the pulse was stopped.
    const float caption = ScaleOf("Caption");
    h.RunFor(0.6f);
    EXPECT_TRUE(Part("ScannerMoveTutorial").ActiveSelf()) << "the panel stays as it was";
    EXPECT_EQ(ScaleOf("Caption"), caption);
}

// The same two events show their hints on a HUD built with no stage done. Here both stay hidden,
// also the blaster's, whose own stage is still open.
TEST_F(Hud, ALevelLoadedLaterInTheTutorialShowsNoHint) {
    Build(1);  // a retry within the run, the first stage done
    game::PlayerManager::OnControlToggle.Raise(true);
    game::TutorialController::OnTutorialStarts.Raise(Stage::TakeBlaster);
    EXPECT_FALSE(Part("ScannerMoveTutorial").ActiveSelf());
    EXPECT_FALSE(Part("TakeBlasterTutorial").ActiveSelf());
}

TEST_F(Hud, MirrorsEveryLogLine) {
    Build();
    engine::Debug::LogWarning("a warning");
    engine::Debug::Log("a line");
    const std::string& log = Get<engine::Text>(*root, "DebugLog").GetText();
    // The newline in front shows that the lines were added after earlier text, not in place of it.
    // Warnings and plain lines look alike, in the order they were logged.
    EXPECT_NE(log.find("\na warning\na line\n"), std::string::npos) << log;
}

TEST_F(Hud, CoinCounterShowsTheBalanceAndEveryBounceSettlesBackAtRest) {
    Build(0, 1500);
    auto& text = Get<engine::Text>(*root, "CoinsText");
    EXPECT_EQ(text.GetText(), "1.5K");
    // The icon's size before the first bounce. If a bounce that starts during another took the
    // enlarged size for its rest, the icon would end up larger than this.
    const glm::vec3 rest = Part("CoinIcon").GetTransform().LocalScale();

    for (int i = 0; i < 3; ++i) {  // coins landing faster than one bounce lasts
        modules->currency->AddCoins(250, "test");
        h.RunFor(0.03f);
    }
    // 1500 and three times 250 make 2250.
    EXPECT_EQ(text.GetText(), "2.25K");
    EXPECT_GT(Part("CoinIcon").GetTransform().LocalScale().x, rest.x);
    h.RunFor(0.3f);
    EXPECT_EQ(Part("CoinIcon").GetTransform().LocalScale(), rest);
}

TEST_F(Hud, ARefusedPaymentFlashesTheBalanceRedAndItEndsWhite) {
    Build(0, 10);
    auto& text = Get<engine::Text>(*root, "CoinsText");
    // The balance is 10, so a payment of 100 is refused and reported as false.
    EXPECT_FALSE(modules->currency->SpendCoins(100, "test"));
    h.RunFor(0.06f);
    // White has equal red and green, so red leads as soon as the other channels drop.
    EXPECT_GT(text.Color().r, text.Color().g) << "turning red";
    EXPECT_FALSE(modules->currency->SpendCoins(100, "test"));  // a second one on top of the first
    h.RunFor(0.5f);
    // Colour, size and rotation must all be back at their defaults, which fails if the second
    // flash took the half-red text as the state to return to.
    EXPECT_EQ(text.Color(), glm::vec4(1.0f));
    EXPECT_EQ(text.GetTransform().LocalScale(), glm::vec3(1.0f));
    EXPECT_NEAR(glm::angle(text.GetTransform().LocalRotation()), 0.0f, 1e-4f);
}

}  // namespace
