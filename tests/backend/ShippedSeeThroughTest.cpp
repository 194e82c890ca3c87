// The scanner in the shipped levels, drawn in the window: held by the finger over an alien and then over a
// human, its screen shows each one's inner body where they stand, and nothing outside the screen ever shows
// an inner body.
#include <array>
#include <string>

#include "PixelFrame.h"
#include "WindowFixture.h"
#include "game/fixtures/levels/GameSession.h"

using namespace engine;
using namespace engine::testing;
using leveltest::GameSession;

namespace {

// One instance runs per level number. The tests switch off drawing on each frame, so HoldOver's
// own render supplies the picture that gets measured.
class ShippedSeeThrough : public WindowTest, public ::testing::WithParamInterface<int> {
protected:
    void TearDown() override {
        // The window outlives this test, so per-frame drawing is put back for whichever test uses
        // it next. TearDown also runs after a skipped SetUp, when window is null, hence the check.
        if (window) window->SetDrawEachFrame(true);
        InputSimulator::Release();
        WindowTest::TearDown();
    }

    // The equipped scanner's screen on the window, as a pixel rectangle.
    static glm::vec4 ScreenRect(GameSession& game) {
        Transform* screen = game.EquippedScanner()->GetTransform().Find("Screen");
        // The bounds start inside out, so the first projected corner replaces both. Taking the
        // minimum and maximum over all four corners gives an upright box even when the scanner is
        // tilted in view.
        glm::vec2 lo(1e9f), hi(-1e9f);
        for (glm::vec2 c : {glm::vec2(-0.5f, -0.5f), glm::vec2(0.5f, -0.5f), glm::vec2(0.5f, 0.5f), glm::vec2(-0.5f, 0.5f)}) {
            const glm::vec3 world = screen->TransformPoint(glm::vec3(c, 0.0f));
            const glm::vec2 p(Camera::Main()->WorldToScreenPoint(world));
            lo = glm::min(lo, p), hi = glm::max(hi, p);
        }
        // x and y hold the lower left corner, z and w the upper right. Outside and Inside rely on
        // this order.
        return {lo, hi};
    }

    // Holds the finger on a humanoid's chest until the scanner has come to it, then looks.
    PixelFrame HoldOver(GameSession& game, const game::Humanoid& target) {
        // The chest is projected once, before the scanner moves. The finger then stays there apart
        // from a one-pixel move, for 1.2 simulated seconds in all.
        const glm::vec2 chest = Chest(target);
        InputSimulator::Press(chest);
        game.RunFor(0.3f);
        InputSimulator::Move(chest + glm::vec2(1, 1));
        game.RunFor(0.9f);
        // Running the game draws nothing here, so this explicit render makes the frame that is
        // both saved and read back.
        window->RenderFrame();
        SaveTestShot(*window, ::testing::UnitTest::GetInstance()->current_test_info()->name() + std::to_string(shots++));
        return PixelFrame::Read(*window);
    }
    // Numbers the saved pictures within one test: 0 for the alien, 1 for the human.
    int shots = 0;
    static glm::vec2 Chest(const game::Humanoid& h) {
        const Transform& t = h.GetTransform();
        return glm::vec2(Camera::Main()->WorldToScreenPoint(t.Position() + glm::vec3(0, 2.6f * t.LossyScale().y, 0)));
    }
    // Around where a humanoid's body is drawn: its chest and head.
    static glm::ivec4 BodyBox(const game::Humanoid& h) {
        const Transform& t = h.GetTransform();
        const glm::vec2 feet(Camera::Main()->WorldToScreenPoint(t.Position()));
        const glm::vec2 top(Camera::Main()->WorldToScreenPoint(t.Position() + glm::vec3(0, 4.0f * t.LossyScale().y, 0)));
        // All proportions follow the projected height. With feet at y 200 and top at y 400, the
        // half width is 36 and the box runs from y 280 to 400, which leaves out the legs.
        const float halfWidth = (top.y - feet.y) * 0.18f;
        return {static_cast<int>(feet.x - halfWidth), static_cast<int>(feet.y + (top.y - feet.y) * 0.4f),
                static_cast<int>(feet.x + halfWidth), static_cast<int>(top.y)};
    }
    static int Outside(const PixelFrame& f, glm::vec4 screen) {
        // Three pixels of slack on each side keep the screen's own rim from counting as outside. A
        // screen spanning x 100 to 300 excludes x 97 to 303.
        const glm::vec4 grown = screen + glm::vec4(-3, -3, 3, 3);
        int n = 0;
        f.ForEach({0, 0, f.width - 1, f.height - 1}, [&](int x, int y) {
            if (x >= grown.x && x <= grown.z && y >= grown.y && y <= grown.w) return;
            n += IsInnerBody(f.At(x, y)) ? 1 : 0;
        });
        return n;
    }
    // True only when the whole box lies within the screen; a partial overlap is not enough.
    static bool Inside(glm::ivec4 box, glm::vec4 screen) {
        return box.x >= screen.x && box.z <= screen.z && box.y >= screen.y && box.w <= screen.w;
    }
};

TEST_P(ShippedSeeThrough, TheScreenShowsEachKindsInnerBodyWhereItStandsAndNothingOutside) {
    const int level = GetParam();
    window->SetDrawEachFrame(false);
    // Level 3 starts with two levels completed and tutorial stage 3; only level 1 starts at stage
    // 0.
    GameSession game(h.GetRuntime(), {.levelsCompleted = level - 1, .tutorialStage = level == 1 ? 0 : 3});
    const std::string name = "Level_" + std::to_string(level);
    ASSERT_TRUE(game.WaitForLevel(name));
    ASSERT_TRUE(game.StartPlay());
    ASSERT_TRUE(game.WaitForControl());

    // An alien and a human in plain view, well apart on the screen, each the nearest such to the middle.
    const float middle = static_cast<float>(h.GetRuntime().GetScreen().width) / 2;
    // A null b loses to any candidate, so the first one found is taken. The comparison is strict
    // and horizontal only, so a tie keeps the earlier choice.
    auto nearer = [&](const game::Humanoid* a, const game::Humanoid* b) {
        return !b || std::abs(Chest(*a).x - middle) < std::abs(Chest(*b).x - middle);
    };
    game::Alien* alien = nullptr;
    for (game::Alien* a : GameSession::LivingAliens())
        if (game.ClearShotAt(*a) && nearer(a, alien)) alien = a;
    ASSERT_NE(alien, nullptr) << name << " shows an alien at the start";
    // The human is chosen after the alien because its distance is measured from the alien's chest:
    // more than 150 pixels across.
    game::Human* human = nullptr;
    for (game::Human* candidate : GameSession::Humans())
        if (game.ClearShotAt(*candidate) && std::abs(Chest(*candidate).x - Chest(*alien).x) > 150 && nearer(candidate, human))
            human = candidate;
    ASSERT_NE(human, nullptr) << name << " shows a human away from the alien";

    {
        const PixelFrame frame = HoldOver(game, *alien);
        // Both rectangles are taken after the hold, so they match the positions in the frame just
        // drawn.
        const glm::vec4 screen = ScreenRect(game);
        const glm::ivec4 body = BodyBox(*alien);
        // This must hold before counting, since a body partly off the screen would make the pixel
        // counts below meaningless.
        ASSERT_TRUE(Inside(body, screen)) << name << ": the screen covers the alien under the finger";
        const int green = frame.Count(body, IsAlienInner);
        EXPECT_GT(green, 150) << name << ": the alien's inner body shows where it stands";
        // A ratio is used because another humanoid may stand behind. With 180 green pixels, up to
        // 59 bone pixels pass and 60 fail.
        EXPECT_GT(green, 3 * frame.Count(body, IsHumanBone)) << name << ": bones there are only of others behind it";
        EXPECT_EQ(Outside(frame, screen), 0) << name << ": no inner body outside the screen";
    }
    // The first hold has to end before HoldOver presses again; the half second lets the game run
    // with no finger down.
    InputSimulator::Release();
    game.RunFor(0.5f);
    {
        const PixelFrame frame = HoldOver(game, *human);
        const glm::vec4 screen = ScreenRect(game);
        const glm::ivec4 body = BodyBox(*human);
        ASSERT_TRUE(Inside(body, screen)) << name << ": the screen covers the human under the finger";
        const int bones = frame.Count(body, IsHumanBone);
        EXPECT_GT(bones, 60) << name << ": the human's bones show where it stands";
        EXPECT_GT(bones, 3 * frame.Count(body, IsAlienInner)) << name << ": green there is only of others behind it";
        EXPECT_EQ(Outside(frame, screen), 0) << name << ": no inner body outside the screen";
    }
    EXPECT_TRUE(h.Log().Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedSeeThrough, ::testing::Values(1, 3, 8),
                         [](const auto& info) { return "Level_" + std::to_string(info.param); });

}  // namespace
