// A bot that plays the shipped levels from the window's pixels: it sweeps the scanner over the crowd, tells
// aliens from humans by what shows inside the scanner's screen, and zaps the aliens by taps. It knows where
// nobody stands and what anybody is; it only looks. (Menus it taps through the game session's buttons.)
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "PixelFrame.h"
#include "WindowFixture.h"
#include "support/TestUtil.h"
#include "engine/assets/Resources.h"
#include "game/data/GameSettings.h"
#include "game/fixtures/levels/GameSession.h"

using namespace engine;
using namespace engine::testing;
using leveltest::GameSession;

namespace {

// The part of the scanner's screen the bot trusts: well inside the glass round the finger (the screen is
// held under the finger, about 190 x 240 pixels in a 540 x 960 window).
constexpr glm::vec2 kGlassHalf{75, 105};

struct Blob {
    glm::ivec4 box{0};
    glm::vec2 centre;
    glm::vec2 aim;  // a point well inside it, clear of anything else's bones
    int pixels = 0;
};

// Connected pixels of a kind inside a rectangle (pixels up to `reach` apart join), with their extents.
struct Region {
    std::vector<glm::ivec2> pixels;
    glm::ivec4 box{1 << 30, 1 << 30, -(1 << 30), -(1 << 30)};
};
std::vector<Region> Regions(const PixelFrame& f, glm::ivec4 r, bool (*kind)(glm::ivec3), int reach) {
    r = glm::ivec4(std::max(r.x, 0), std::max(r.y, 0), std::min(r.z, f.width - 1), std::min(r.w, f.height - 1));
    const int w = r.z - r.x + 1, h = r.w - r.y + 1;
    if (w <= 0 || h <= 0) return {};
    std::vector<signed char> mark(static_cast<std::size_t>(w * h), 0);  // 0 unseen, 1 of the kind, -1 not, 2 taken
    auto at = [&](int x, int y) -> signed char& { return mark[static_cast<std::size_t>((y - r.y) * w + (x - r.x))]; };
    f.ForEach(r, [&](int x, int y) { at(x, y) = kind(f.At(x, y)) ? 1 : -1; });
    std::vector<Region> regions;
    std::vector<glm::ivec2> stack;
    f.ForEach(r, [&](int x0, int y0) {
        if (at(x0, y0) != 1) return;
        Region region;
        at(x0, y0) = 2;
        stack.assign(1, {x0, y0});
        while (!stack.empty()) {
            const glm::ivec2 p = stack.back();
            stack.pop_back();
            region.pixels.push_back(p);
            region.box = {std::min(region.box.x, p.x), std::min(region.box.y, p.y), std::max(region.box.z, p.x),
                          std::max(region.box.w, p.y)};
            for (int dy = -reach; dy <= reach; ++dy)
                for (int dx = -reach; dx <= reach; ++dx) {
                    const glm::ivec2 q = p + glm::ivec2(dx, dy);
                    if (q.x < r.x || q.x > r.z || q.y < r.y || q.y > r.w || at(q.x, q.y) != 1) continue;
                    at(q.x, q.y) = 2;
                    stack.push_back(q);
                }
        }
        regions.push_back(std::move(region));
    });
    return regions;
}

// The alien-coloured blobs inside a rectangle, each with a point to shoot at where no human stands in
// front. A human's bones show where it stands and how near it is (its feet lower on the screen); its body,
// unseen behind the glass, is about its skeleton's width and a little more.
std::vector<Blob> AlienBlobs(const PixelFrame& f, glm::ivec4 r, int minPixels) {
    r = glm::ivec4(std::max(r.x, 0), std::max(r.y, 0), std::min(r.z, f.width - 1), std::min(r.w, f.height - 1));
    const std::vector<Region> skeletons = Regions(f, r, IsHumanBone, 3);
    auto solid = [&](glm::ivec2 p) {
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx)
                if (!IsAlienInner(f.At(p.x + dx, p.y + dy))) return false;
        return true;
    };
    std::vector<Blob> blobs;
    for (const Region& green : Regions(f, r, IsAlienInner, 1)) {
        if (static_cast<int>(green.pixels.size()) < minPixels) continue;
        // Feet cut off by the edge of what is seen tell nothing of who stands nearer.
        const int feet = green.box.y;
        const bool feetSeen = feet > r.y + 2;
        // A body reaches about a quarter of a unit past its bones (a humanoid stands about 4 units tall).
        const float alienScale = static_cast<float>(green.box.w - green.box.y) / 4.0f;
        std::vector<std::pair<const Region*, float>> nearer;
        for (const Region& s : skeletons) {
            const bool behind = feetSeen && s.box.y > r.y + 2 && s.box.y >= feet - 2;
            if (s.pixels.size() < 15 || behind) continue;
            const float scale = std::max(alienScale, static_cast<float>(s.box.w - s.box.y) / 3.9f);
            nearer.emplace_back(&s, 0.25f * scale + 2.0f);
        }
        auto covered = [&](glm::ivec2 p) {
            for (const auto& [s, reach] : nearer) {
                const int m = static_cast<int>(reach) + 1;
                if (p.x < s->box.x - m || p.x > s->box.z + m || p.y < s->box.y - m || p.y > s->box.w + m) continue;
                for (glm::ivec2 q : s->pixels)
                    if (glm::distance(glm::vec2(q), glm::vec2(p)) <= reach) return true;
            }
            return false;
        };
        glm::vec2 sum(0);
        for (glm::ivec2 p : green.pixels) sum += glm::vec2(p);
        Blob b;
        b.box = green.box;
        b.pixels = static_cast<int>(green.pixels.size());
        b.centre = sum / static_cast<float>(green.pixels.size());
        float best = 1e9f;
        for (glm::ivec2 p : green.pixels) {
            const float d = glm::distance(glm::vec2(p), b.centre);
            if (d < best && solid(p) && !covered(p)) best = d, b.aim = glm::vec2(p);
        }
        if (best < 1e9f) blobs.push_back(b);
    }
    return blobs;
}

class PixelBot {
public:
    PixelBot(GameSession& game, backend::SdlGlBackend& window) : _game(game), _window(window) {}

    // Draws the frame as it is now and reads it back: all the bot ever knows of the game.
    PixelFrame Look() {
        _window.RenderFrame();
        SaveTestShot(_window, "bot" + std::to_string(_looks++));
        return PixelFrame::Read(_window);
    }

    // Plays the level on screen from its first tap to its result screen; false when it runs out of time.
    bool PlayLevel(float limitSeconds = 120.0f) {
        _scannerInHand = true;
        _game.RunFor(2.5f);  // the scenario hands over control and the equipment scales in
        const double end = _game.Now() + limitSeconds;
        while (!leveltest::HasScreen("ResultScreen")) {
            if (_game.Now() > end || leveltest::HasScreen("LoseScreen")) return false;
            const std::vector<glm::vec4> fallen = Fallen(Look());
            if (!_scannerInHand) Switch();
            std::vector<Blob> aliens = Sweep();
            std::erase_if(aliens, [&](const Blob& b) { return Within(fallen, b.centre); });
            aliens = Still(aliens);
            if (aliens.empty()) {
                _game.RunFor(0.5f);
                continue;
            }
            if (!Switch()) continue;
            // What stands at each aim as the blaster arrives; a shot fires only while that is still so (a
            // frightened bystander who has stepped in front changes it).
            const PixelFrame reference = Look();
            for (const Blob& alien : aliens)
                if (ClearNow(alien.aim, reference)) {
                    InputSimulator::Tap(alien.aim);
                    _game.RunFor(0.7f);  // the shot and the blaster's cooldown
                }
            _game.RunFor(1.2f);  // the zapped ones fall
        }
        InputSimulator::Release();
        return true;
    }

private:
    // Pixels round `aim` in `b` that appear nowhere within `slack` pixels of their place in `a` (a sway of
    // a pixel or two is not a change).
    static int Changed(const PixelFrame& a, const PixelFrame& b, glm::vec2 aim, float half, int slack) {
        int changed = 0;
        b.ForEach(Around(aim, {half, half}), [&](int x, int y) {
            const glm::ivec3 now = b.At(x, y);
            for (int dy = -slack; dy <= slack; ++dy)
                for (int dx = -slack; dx <= slack; ++dx) {
                    const glm::ivec3 d = glm::abs(a.At(x + dx, y + dy) - now);
                    if (d.r + d.g + d.b <= 60) return;
                }
            ++changed;
        });
        return changed;
    }
    // What stands at the aim is what stood there when the blaster came, and nobody is on the move close
    // by (about to step in front).
    bool ClearNow(glm::vec2 aim, const PixelFrame& reference) {
        for (int attempt = 0; attempt < 6; ++attempt) {
            const PixelFrame a = Look();
            _game.RunFor(0.1f);
            const PixelFrame b = Look();
            if (Changed(reference, b, aim, 12, 1) > 6) return false;
            if (Changed(a, b, aim, 40, 2) < 60) return true;
            _game.RunFor(0.3f);
        }
        return false;
    }

    // Where fallen aliens lie: alien colour seen while no scanner screen is up.
    static std::vector<glm::vec4> Fallen(const PixelFrame& f) {
        std::vector<glm::vec4> boxes;
        for (const Blob& b : AlienBlobs(f, {0, 0, f.width - 1, f.height - 1}, 20))
            boxes.push_back({b.centre - glm::vec2(60), b.centre + glm::vec2(60)});
        return boxes;
    }
    static bool Within(const std::vector<glm::vec4>& boxes, glm::vec2 p) {
        return std::any_of(boxes.begin(), boxes.end(),
                           [&](glm::vec4 b) { return p.x >= b.x && p.x <= b.z && p.y >= b.y && p.y <= b.w; });
    }

    // Holds the scanner at each point of a grid over the crowd and keeps what its screen shows.
    std::vector<Blob> Sweep() {
        const glm::vec2 size(static_cast<float>(_window.Renderer().FrameSize().x),
                             static_cast<float>(_window.Renderer().FrameSize().y));
        std::vector<Blob> found;
        bool pressed = false;
        for (float v : {0.64f, 0.46f})
            for (float u : {0.15f, 0.38f, 0.62f, 0.85f}) {
                const glm::vec2 finger = size * glm::vec2(u, v);
                if (!pressed) {
                    InputSimulator::Press(finger);
                    pressed = true;
                } else {
                    InputSimulator::Move(finger);
                }
                _game.RunFor(0.4f);
                const PixelFrame f = Look();
                for (const Blob& b : AlienBlobs(f, Around(finger, kGlassHalf), 60)) {
                    auto same = std::find_if(found.begin(), found.end(),
                                             [&](const Blob& o) { return glm::distance(o.centre, b.centre) < 30; });
                    if (same == found.end())
                        found.push_back(b);
                    else if (b.pixels > same->pixels)
                        *same = b;
                }
            }
        InputSimulator::Release();
        _game.RunFor(0.2f);
        return found;
    }

    // Holds the scanner on each sighting, looks twice a moment apart and keeps the aliens that stood still
    // (seen whole now, with the screen centred on them); one aim per alien.
    std::vector<Blob> Still(const std::vector<Blob>& sightings) {
        std::vector<Blob> still;
        for (const Blob& first : sightings) {
            if (std::any_of(still.begin(), still.end(), [&](const Blob& s) { return glm::distance(s.centre, first.centre) < 40; }))
                continue;
            // Low on the body, so that its feet (and so who stands nearer) are in view.
            const glm::vec2 hold(first.centre.x, static_cast<float>(first.box.y) + 50.0f);
            const glm::ivec4 window = Around(hold, kGlassHalf);
            InputSimulator::Press(hold);
            _game.RunFor(0.45f);
            const std::vector<Blob> before = AlienBlobs(Look(), window, 60);
            _game.RunFor(0.25f);
            const std::vector<Blob> after = AlienBlobs(Look(), window, 60);
            InputSimulator::Release();
            for (const Blob& b : after) {
                // Its whole width inside the glass, with room round the aim for whoever might stand in front.
                const bool whole = b.box.x > window.x + 3 && b.box.z < window.z - 3;
                const bool roomy = b.aim.x > window.x + 30 && b.aim.x < window.z - 30;
                if (!whole || !roomy) continue;
                const bool stood = std::any_of(before.begin(), before.end(),
                                               [&](const Blob& a) { return glm::distance(a.centre, b.centre) < 4; });
                const bool known = std::any_of(still.begin(), still.end(),
                                               [&](const Blob& s) { return glm::distance(s.centre, b.centre) < 40; });
                if (stood && !known) still.push_back(b);
            }
        }
        _game.RunFor(0.2f);
        return still;
    }

    // A tap on the tray, found by its rim; true once the other tool has come into the hand.
    bool Switch() {
        const PixelFrame f = Look();
        glm::vec2 sum(0);
        int n = 0;
        f.ForEach({0, 0, f.width / 2, f.height / 3}, [&](int x, int y) {
            const glm::ivec3 p = f.At(x, y);
            if (p.b > 170 && p.g * 10 > p.r * 16 && p.b > p.g) sum += glm::vec2(x, y), ++n;
        });
        if (n < 30) return false;
        InputSimulator::Tap(sum / static_cast<float>(n));
        _game.RunFor(0.7f);
        _scannerInHand = !_scannerInHand;
        return true;
    }

    GameSession& _game;
    backend::SdlGlBackend& _window;
    bool _scannerInHand = true;
    int _looks = 0;  // names the saved shots
};

class PixelBotTest : public WindowTest {
protected:
    void TearDown() override {
        if (window) window->SetDrawEachFrame(true);
        InputSimulator::Release();
        WindowTest::TearDown();
    }
};

TEST_F(PixelBotTest, WinsEveryShippedLevelFromPixelsAlone) {
    window->SetDrawEachFrame(false);
    GameSession game(h.GetRuntime());
    const auto* settings = Resources::Load<game::GameSettings>("Settings/GameSettings");
    ASSERT_NE(settings, nullptr);
    int losses = 0;
    Listen lost(game::GameManager::OnLevelFailed, [&](int) { ++losses; });
    PixelBot bot(game, *window);
    for (int level = 1; level <= settings->levelsCount(); ++level) {
        const std::string name = "Level_" + std::to_string(level);
        ASSERT_TRUE(game.WaitForLevel(name, 15.0f)) << "at " << leveltest::ActiveSceneName();
        ASSERT_TRUE(game.StartPlay()) << name;
        ASSERT_TRUE(bot.PlayLevel()) << name << ": " << game::DamageableRegistry::GetAliensCount() << " aliens left, "
                                     << losses << " losses";
        ASSERT_TRUE(game.EndLevel()) << name;
    }
    EXPECT_EQ(losses, 0) << "the bot never zapped a human";
    EXPECT_TRUE(game.WaitForLevel("Level_1", 15.0f));
}

}  // namespace

namespace {

// The bot's judgement of one humanoid: alien when alien-coloured pixels show round where it stands. Held
// over it, the scanner's screen shows them; looked at without the screen, nothing tells.
TEST_F(PixelBotTest, OnlyPixelsInsideTheScreenTellAliensFromHumans) {
    window->SetDrawEachFrame(false);
    GameSession game(h.GetRuntime(), {.levelsCompleted = 4, .tutorialStage = 3});
    ASSERT_TRUE(game.WaitForLevel("Level_5"));
    ASSERT_TRUE(game.StartPlay());
    ASSERT_TRUE(game.WaitForControl());
    PixelBot bot(game, *window);

    struct Judged {
        bool alien;
        bool inside, outside;
    };
    std::vector<Judged> crowd;
    for (game::Humanoid* humanoid : leveltest::FindAll<game::Humanoid>()) {
        if (!humanoid->IsActiveAndEnabled() || !game.ClearShotAt(*humanoid)) continue;
        const Transform& t = humanoid->GetTransform();
        const glm::vec2 chest(Camera::Main()->WorldToScreenPoint(t.Position() + glm::vec3(0, 2.6f * t.LossyScale().y, 0)));
        // An alien body with nobody in front of it, right where this one's chest is.
        const glm::vec2 top(Camera::Main()->WorldToScreenPoint(t.Position() + glm::vec3(0, 4.0f * t.LossyScale().y, 0)));
        const float unit = (top.y - chest.y) / (1.4f * t.LossyScale().y);  // pixels per unit there
        auto alienSeen = [&](const PixelFrame& f) {
            for (const Blob& b : AlienBlobs(f, Around(chest, {2.0f * unit, 2.0f * unit}), 40))
                if (std::abs(b.aim.x - chest.x) < 0.3f * unit && std::abs(b.aim.y - chest.y) < 0.7f * unit) return true;
            return false;
        };
        const bool outside = alienSeen(bot.Look());  // the scanner lowered: no screen anywhere
        InputSimulator::Press(chest);
        game.RunFor(0.8f);
        const bool inside = alienSeen(bot.Look());
        InputSimulator::Release();
        game.RunFor(0.4f);
        crowd.push_back({dynamic_cast<game::Alien*>(humanoid) != nullptr, inside, outside});
    }
    auto share = [&](bool Judged::*judgement) {
        int aliens = 0, found = 0;
        for (const Judged& j : crowd) aliens += j.alien, found += j.alien && j.*judgement;
        return static_cast<double>(found) / std::max(aliens, 1);
    };
    int aliens = 0, flaggedHumans = 0;
    for (const Judged& j : crowd) aliens += j.alien, flaggedHumans += !j.alien && j.inside;
    ASSERT_GT(aliens, 0);
    ASSERT_GT(static_cast<int>(crowd.size()), aliens);
    const double base = static_cast<double>(aliens) / static_cast<double>(crowd.size());
    EXPECT_EQ(share(&Judged::inside), 1.0) << "through the screen every alien shows";
    EXPECT_EQ(flaggedHumans, 0) << "and no human passes for one";
    EXPECT_LE(share(&Judged::outside), base) << "from outside the screen the bot does no better than the crowd's own share";
}

}  // namespace
