// What the player sees is what the player hits, in a shipped level drawn in the window: a tap just inside a
// humanoid's drawn outline zaps it and a tap a few pixels outside does not; and the blaster, once in the
// hand, shows its muzzle on the screen, where its laser starts.
#include <string>

#include "PixelFrame.h"
#include "WindowFixture.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "game/fixtures/levels/GameSession.h"

using namespace engine;
using namespace engine::testing;
using leveltest::GameSession;

namespace {

class ShippedBodies : public WindowTest {
protected:
    void TearDown() override {
        if (window) window->SetDrawEachFrame(true);
        InputSimulator::Release();
        WindowTest::TearDown();
    }
    void Start(int level) {
        window->SetDrawEachFrame(false);
        game = std::make_unique<GameSession>(h.GetRuntime(), SavedProgressFor(level));
        ASSERT_TRUE(game->WaitForLevel("Level_" + std::to_string(level)));
        ASSERT_TRUE(game->StartPlay());
        ASSERT_TRUE(game->WaitForControl());
    }
    static leveltest::SavedProgress SavedProgressFor(int level) { return {.levelsCompleted = level - 1, .tutorialStage = 3}; }
    PixelFrame Look() {
        window->RenderFrame();
        return PixelFrame::Read(*window);
    }
    // What the shot from this screen point would hit first.
    static const GameObject* ShotAt(glm::vec2 p) {
        RaycastHit hit;
        const Ray ray = Camera::Main()->ScreenPointToRay(glm::vec3(p, 0.0f));
        if (!Physics::Raycast(ray, hit, Physics::Infinity, LayerMask::GetMask({"Humanoid", "Default"}))) return nullptr;
        return hit.gameObject.Get();
    }

    std::unique_ptr<GameSession> game;
};

TEST_F(ShippedBodies, ATapJustInsideTheDrawnOutlineHitsAndJustOutsideMisses) {
    Start(1);
    // The pixels that are this human's: what changes when it is hidden, frozen in place for the look.
    for (game::Human* human : GameSession::Humans()) {
        human->GetComponent<Animator>()->SetEnabled(false);
        GameObject& body = human->GetGameObject();
        const PixelFrame shown = Look();
        body.SetActive(false);
        const PixelFrame hidden = Look();
        body.SetActive(true);
        auto drawn = [&](int x, int y) {
            const glm::ivec3 d = glm::abs(shown.At(x, y) - hidden.At(x, y));
            return d.r + d.g + d.b > 30;
        };
        const Transform& t = human->GetTransform();
        const glm::vec2 feet(Camera::Main()->WorldToScreenPoint(t.Position()));
        const glm::vec2 top(Camera::Main()->WorldToScreenPoint(t.Position() + glm::vec3(0, 4.2f * t.LossyScale().y, 0)));
        int checked = 0;
        // Across the body at a few heights: legs, hips, chest, shoulders, head.
        for (float f : {0.15f, 0.4f, 0.55f, 0.7f, 0.88f}) {
            const int y = static_cast<int>(feet.y + f * (top.y - feet.y));
            const int half = static_cast<int>((top.y - feet.y) * 0.4f);
            for (int dir : {-1, 1}) {
                // From the outside in, the first drawn pixel is the outline.
                int edge = -1;
                for (int i = half; i >= 0; --i) {
                    const int x = static_cast<int>(feet.x) + dir * i;
                    if (drawn(x, y)) {
                        edge = x;
                        break;
                    }
                }
                if (edge < 0) continue;
                const GameObject* inside = ShotAt({edge - dir * 2, y});
                const GameObject* outside = ShotAt({edge + dir * 6, y});
                if (inside != &body) continue;  // someone else in front there
                ++checked;
                EXPECT_NE(outside, &body) << body.Name() << " is hit 6 px outside its outline at " << edge + dir * 6 << ", "
                                          << y;
            }
        }
        EXPECT_GT(checked, 4) << body.Name() << ": most of its outline is hit where it is drawn";
    }
}

TEST_F(ShippedBodies, TheBlasterInTheHandShowsItsMuzzleWhereTheLaserStarts) {
    Start(2);
    ASSERT_TRUE(game->TakeBlaster());
    game::Blaster* blaster = game->EquippedBlaster();
    ASSERT_NE(blaster, nullptr);
    const Transform* laser = blaster->GetTransform().Find("Laser");
    ASSERT_NE(laser, nullptr);
    // The laser is a cylinder along the blaster's forward axis: its near end is the muzzle.
    const glm::vec3 muzzle = laser->TransformPoint({0, -1, 0});
    const glm::vec3 screen = Camera::Main()->WorldToScreenPoint(muzzle);
    const PixelFrame f = Look();
    EXPECT_GT(screen.z, 0.0f);
    EXPECT_GT(screen.x, 0.0f);
    EXPECT_LT(screen.x, static_cast<float>(f.width));
    EXPECT_GT(screen.y, 0.0f);
    EXPECT_LT(screen.y, static_cast<float>(f.height));
    EXPECT_GT(screen.x, f.width / 2.0f) << "held in the right hand";
    EXPECT_LT(screen.y, f.height / 2.0f) << "below the middle of the view";
    // The blaster is drawn round its muzzle: the barrel's colour, not the street behind.
    const PixelFrame without = [&] {
        blaster->GetGameObject().SetActive(false);
        PixelFrame w = Look();
        blaster->GetGameObject().SetActive(true);
        return w;
    }();
    int drawnNear = 0;
    f.ForEach(Around(glm::vec2(screen), {6, 6}), [&](int x, int y) {
        const glm::ivec3 d = glm::abs(f.At(x, y) - without.At(x, y));
        drawnNear += d.r + d.g + d.b > 30 ? 1 : 0;
    });
    EXPECT_GT(drawnNear, 20) << "the muzzle itself is on screen";

    // A shot at someone shows the laser from there on.
    std::optional<glm::vec2> target;
    for (game::Alien* alien : GameSession::LivingAliens())
        if (!target) target = game->ClearShotAt(*alien);
    ASSERT_TRUE(target);
    InputSimulator::Tap(*target);
    game->Step(2);
    EXPECT_TRUE(laser->GetGameObject().ActiveInHierarchy());
}

}  // namespace
