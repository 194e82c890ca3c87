// The game's screens in the window, from the shipped scenes and templates, judged by pixels read back: a tap
// on the main menu the frame it is first drawn starts the level; the result screen keeps its buttons apart
// and on the screen at every window size, draws its item preview over its backdrop only and flashes its coin
// counter red on a refused purchase; the store's cards wear their models' colours on two pages laid out alike.
#include <SDL2/SDL.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "WindowFixture.h"
#include "engine/assets/Resources.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/CameraViewport.h"
#include "engine/ui/Text.h"
#include "game/fixtures/GameTestSupport.h"
#include "game/fixtures/levels/GameSession.h"
#include "game/fixtures/screens/ScreenTestSupport.h"
#include "game/ui/store/PageTurning.h"
#include "engine/core/Scene.h"
#include "game/ui/store/StoreManager.h"
#include "game/ui/store/StoreProduct.h"

using namespace engine;
using namespace engine::testing;
using leveltest::GameSession;

namespace {

// Pixels (x, y, width, height from the bottom-left) of a UI element as it lies on the screen.
glm::vec4 RectOf(const GameObject& o) {
    Canvas::ForceUpdateCanvases();
    return CameraViewport::ScreenRectOf(*o.GetComponent<RectTransform>());
}

float Overlap(glm::vec4 a, glm::vec4 b) {
    const float w = std::min(a.x + a.z, b.x + b.z) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.w, b.y + b.w) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0.0f;
}

bool Inside(glm::vec2 p, glm::vec4 r, float margin = 0.0f) {
    return p.x >= r.x - margin && p.x < r.x + r.z + margin && p.y >= r.y - margin && p.y < r.y + r.w + margin;
}

GameObject* FindIn(GameObject& root, std::string_view name) {
    return screentest::Find(root, name);
}

class GameScreensTest : public WindowTest {
protected:
    void TearDown() override {
        if (window) window->Window().SetSize({540, 960});
        WindowTest::TearDown();
    }

    void Start(float itemOpeningProgress = 0.0f) {
        if (itemOpeningProgress > 0) PlayerPrefs::SetFloat("itemOpeningProgress", itemOpeningProgress);
        game = std::make_unique<GameSession>(h.GetRuntime());
    }

    // The whole frame as drawn now, without advancing the game (read top row first).
    std::vector<std::uint8_t> Draw() {
        window->RenderFrame();
        const glm::ivec2 size = window->Renderer().FrameSize();
        return window->Renderer().ReadPixels(0, 0, size.x, size.y);
    }
    // The pixel at a screen point counted from the bottom-left.
    glm::ivec3 At(const std::vector<std::uint8_t>& pixels, int x, int y) const {
        const glm::ivec2 size = window->Renderer().FrameSize();
        const std::size_t row = static_cast<std::size_t>(size.y - 1 - y);
        const std::size_t i = (row * static_cast<std::size_t>(size.x) + static_cast<std::size_t>(x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }

    // A press and a release of the real mouse at a screen point (from the bottom-left).
    void Click(glm::vec2 point) {
        const int height = window->Renderer().FrameSize().y;
        auto mouse = [&](Uint32 type) {
            SDL_Event e{};
            e.type = type;
            e.button.windowID = window->Window().Id();
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<int>(point.x);
            e.button.y = height - 1 - static_cast<int>(point.y);
            SDL_PushEvent(&e);
        };
        mouse(SDL_MOUSEBUTTONDOWN);
        Frame();
        mouse(SDL_MOUSEBUTTONUP);
        Frame();
    }
    void Click(const GameObject& o) {
        const glm::vec4 r = RectOf(o);
        Click(glm::vec2(r.x + r.z * 0.5f, r.y + r.w * 0.5f));
    }

    GameObject* ResultScreen() const {
        const auto screens = leveltest::FindScreens("ResultScreen");
        return screens.empty() ? nullptr : screens.front();
    }

    // A won level's result screen with its offer shown: the opened item's when `opened`, else more progress.
    void OpenResultScreen(bool opened) {
        Start(opened ? 0.8f : 0.0f);
        ASSERT_TRUE(game->WaitForLevel("Level_1", 15.0f)) << gametest::ErrorText(h.Log());
        ASSERT_TRUE(game->StartPlay());
        game::GameManager::OnLevelCompleted.Raise();
        ASSERT_TRUE(game->WaitForScreen("ResultScreen", 5.0f));
        game->RunFor(4.5f);  // the percentage counts up, then the offer fades in
        GameObject* view = FindIn(*ResultScreen(), opened ? "ItemView" : "ProgressView");
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(view->ActiveInHierarchy());
    }

    // With ALIENHUNT_TEST_SHOTS set to a folder, the frame as the test saw it, to look at.
    void Snapshot(const std::string& name) const { SaveTestShot(*window, name); }

    std::unique_ptr<GameSession> game;
};

TEST_F(GameScreensTest, ATapOnTheMenuTheFrameItIsFirstDrawnStartsTheLevel) {
    int started = 0;
    gametest::Subscription<> start(game::TimelineController::OnGameStart, [&] { ++started; });
    Start();
    // The first frame whose picture holds the menu: it exists and its canvas is not fully faded.
    auto drawn = [&] {
        for (GameObject* menu : leveltest::FindScreens("MainScreen"))
            if (const auto* ui = menu->GetComponent<game::UIScreen>(); ui && ui->canvasGroup() && ui->canvasGroup()->Alpha() > 0)
                return true;
        return false;
    };
    ASSERT_TRUE(h.RunUntil(drawn, 15.0f)) << gametest::ErrorText(h.Log());
    Click(*FindIn(*leveltest::FindScreens("MainScreen").front(), "StartArea"));
    EXPECT_EQ(started, 1) << "the loading overlays let the tap through to the menu";
}

struct ResultCase {
    const char* name;
    glm::ivec2 size;
    bool opened;
};

class ResultScreenLayoutTest : public GameScreensTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(ResultScreenLayoutTest, ButtonsStayApartOnTheScreenAndThePreviewDrawsOverItsBackdropOnly) {
    const ResultCase& c = GetParam();
    OpenResultScreen(c.opened);
    if (HasFatalFailure()) return;
    window->Window().SetSize(c.size);
    Frame(3);
    ASSERT_EQ(window->Renderer().FrameSize(), c.size);
    Snapshot(std::string("result-") + c.name);
    GameObject& screen = *ResultScreen();
    const glm::vec4 whole(0, 0, c.size.x, c.size.y);

    std::vector<std::pair<std::string, glm::vec4>> buttons;
    for (Button* button : screen.GetComponentsInChildren<Button>(false))
        buttons.emplace_back(button->GetGameObject().Name(), RectOf(button->GetGameObject()));
    ASSERT_GE(buttons.size(), c.opened ? 3u : 2u);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const auto& [name, r] = buttons[i];
        EXPECT_GT(r.z * r.w, 1000.0f) << name << " is big enough to tap";
        EXPECT_EQ(Overlap(r, whole), r.z * r.w) << name << " lies on the screen";
        for (std::size_t j = i + 1; j < buttons.size(); ++j)
            EXPECT_EQ(Overlap(r, buttons[j].second), 0.0f) << name << " and " << buttons[j].first << " overlap";
    }

    // The preview: the pixels its model changes lie on the backdrop, and there are plenty of them.
    GameObject& model = *FindIn(screen, "Model");
    const glm::vec4 backdrop = RectOf(*FindIn(screen, "PreviewBackdrop"));
    const auto with = Draw();
    model.SetActive(false);
    const auto without = Draw();
    model.SetActive(true);
    int inside = 0, outside = 0;
    for (int y = 0; y < c.size.y; ++y)
        for (int x = 0; x < c.size.x; ++x)
            if (glm::any(glm::greaterThan(glm::abs(At(with, x, y) - At(without, x, y)), glm::ivec3(8)))) {
                ++(Inside({x, y}, backdrop, 1.0f) ? inside : outside);
            }
    EXPECT_GT(inside, static_cast<int>(backdrop.z * backdrop.w * 0.04f));
    EXPECT_EQ(outside, 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ResultScreenLayoutTest,
                         ::testing::Values(ResultCase{"Progress540x960", {540, 960}, false},
                                           ResultCase{"Opened540x960", {540, 960}, true},
                                           ResultCase{"Progress800x700", {800, 700}, false},
                                           ResultCase{"Opened800x700", {800, 700}, true},
                                           ResultCase{"OpenedWide1400x600", {1400, 600}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameScreensTest, ARefusedPurchaseFlashesTheResultScreensCoinCounterRed) {
    OpenResultScreen(true);
    if (HasFatalFailure()) return;
    GameObject& screen = *ResultScreen();
    const glm::vec4 text = RectOf(*FindIn(screen, "CoinsText"));
    auto redPixels = [&] {
        const auto pixels = Draw();
        int red = 0;
        for (int y = static_cast<int>(text.y); y < static_cast<int>(text.y + text.w); ++y)
            for (int x = static_cast<int>(text.x); x < static_cast<int>(text.x + text.z); ++x) {
                const glm::ivec3 p = At(pixels, x, y);
                red += p.r > 180 && p.g < 90 && p.b < 90;
            }
        return red;
    };
    ASSERT_EQ(redPixels(), 0) << "the balance is drawn white";
    Click(*FindIn(screen, "BuyForCoins"));  // no coins yet
    int reddest = 0;
    for (int frame = 0; frame < 6; ++frame, Frame()) reddest = std::max(reddest, redPixels());
    EXPECT_GT(reddest, 20);
    game->RunFor(0.5f);
    EXPECT_EQ(redPixels(), 0) << "and turns white again";
}

TEST_F(GameScreensTest, StoreCardsWearTheirModelsColoursOnTwoPagesLaidOutAlike) {
    Start();
    ASSERT_TRUE(game->WaitForLevel("Level_1", 15.0f)) << gametest::ErrorText(h.Log());
    ASSERT_TRUE(h.RunUntil([&] { return game->TapScreenButton("MainScreen", "OpenStore"); }, 4.0f));
    ASSERT_TRUE(h.RunUntil([&] { return leveltest::ActiveSceneName() == "Store"; }));
    game->RunFor(2.5f);  // the overlays open
    auto* manager = leveltest::FindFirst<game::StoreManager>();
    auto* turner = leveltest::FindFirst<game::PageTurning>();
    ASSERT_NE(manager, nullptr);
    const glm::vec4 whole(0, 0, 540, 960);
    const char* materials[] = {"Player/Materials/Blaster", "Player/Materials/ScannerBody"};

    std::vector<glm::vec4> firstPage;
    for (int page = 0; page < 2; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        if (page == 1) {
            Click(*FindIn(*turner->GetGameObject().GetScene()->RootObjects().front(), "ScannersButton"));
            game->RunFor(1.0f);
        }
        const auto& cards = manager->Cards(page);
        ASSERT_EQ(cards.size(), 4u);
        for (std::size_t k = 0; k < cards.size(); ++k) {
            SCOPED_TRACE("card " + std::to_string(k));
            GameObject& card = cards[k]->GetGameObject();
            const glm::vec4 r = RectOf(card);
            EXPECT_EQ(Overlap(r, whole), r.z * r.w) << "the card lies on the screen";
            if (k == 0) Snapshot("store-page" + std::to_string(page));
            if (page == 0) firstPage.push_back(r);
            else EXPECT_LT(glm::length(r - firstPage[k]), 1.5f) << "at its place on the first page";

            // What the icon draws, against the model's main material as authored.
            const auto* material = Resources::Load<Material>(materials[page] + std::to_string(k));
            ASSERT_NE(material, nullptr);
            const glm::ivec3 want(glm::vec3(material->Color()) * 255.0f + 0.5f);
            Image& icon = *FindIn(card, "Icon")->GetComponent<Image>();
            const glm::vec4 box = RectOf(icon.GetGameObject());
            const auto shown = Draw();
            icon.GetGameObject().SetActive(false);
            const auto hidden = Draw();
            icon.GetGameObject().SetActive(true);
            int drawn = 0, matching = 0;
            for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.w); ++y)
                for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.z); ++x) {
                    const glm::ivec3 p = At(shown, x, y);
                    if (p == At(hidden, x, y)) continue;
                    ++drawn;
                    matching += glm::all(glm::lessThanEqual(glm::abs(p - want), glm::ivec3(6)));
                }
            ASSERT_GT(drawn, 200);
            EXPECT_GT(matching, drawn / 3) << "of " << drawn << " icon pixels, " << matching << " wear the model's colour";
        }
    }
}

}  // namespace
