// The window's events as the engine's: focus, pause and resume, quit, resizing, the mouse and one finger
// as the pointer; and what the game says when there is no display.
#include <SDL2/SDL.h>

#include <cstdlib>

#include "WindowFixture.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"

using namespace engine;
using namespace engine::testing;

namespace {

// Shared between the listener components and the test body; SetUp empties it so nothing heard in
// an earlier test remains.
std::vector<std::string> g_heard;

class ApplicationListener : public Behaviour {
protected:
    void OnApplicationPause(bool paused) override { g_heard.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { g_heard.push_back(focused ? "focus" : "blur"); }
};

class WindowEventsTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        g_heard.clear();
        // The listener is created after the base SetUp has attached the window, and only if there
        // is one, since a skip there does not stop this function.
        if (window) h.Create("Listener").AddComponent<ApplicationListener>();
    }
    void Push(Uint8 windowEvent) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = window->Window().Id();
        e.window.event = windowEvent;
        // Handing the event over directly skips SDL's queue, so its effect can be checked without
        // running a frame.
        window->HandleEvent(e);
    }
    // x and y are fractions of the window, measured from its top left corner, as SDL reports
    // touches.
    void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        window->HandleEvent(e);
    }
};

TEST_F(WindowEventsTest, WindowEventsBecomeApplicationEvents) {
    // Six events should leave four entries: the repeated minimise and the repeated restore add
    // nothing, and the order is kept.
    Push(SDL_WINDOWEVENT_FOCUS_LOST);
    Push(SDL_WINDOWEVENT_MINIMIZED);
    Push(SDL_WINDOWEVENT_MINIMIZED);  // already paused: said once
    Push(SDL_WINDOWEVENT_RESTORED);
    Push(SDL_WINDOWEVENT_RESTORED);  // not paused: nothing to resume
    Push(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_EQ(g_heard, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));

    EXPECT_FALSE(h.GetRuntime().QuitRequested());
    Push(SDL_WINDOWEVENT_CLOSE);
    EXPECT_TRUE(h.GetRuntime().QuitRequested());
}

TEST_F(WindowEventsTest, TheScreenFollowsTheWindowsSize) {
    // The size is changed on the window alone; the frames that follow must carry it to Screen, its
    // safe area and the renderer.
    window->Window().SetSize({600, 800});
    Frame(2);
    EXPECT_EQ(Screen::Width(), window->Window().DrawableSize().x);
    EXPECT_EQ(Screen::Height(), window->Window().DrawableSize().y);
    EXPECT_EQ(Screen::Width(), 600);
    EXPECT_EQ(Screen::SafeArea(), glm::vec4(0, 0, 600, 800));
    EXPECT_EQ(window->Renderer().FrameSize(), glm::ivec2(600, 800));
    // The window is shared, and other tests compute pixel positions for 540 x 960, so the size has
    // to be restored.
    window->Window().SetSize({540, 960});
    Frame(2);
    EXPECT_EQ(Screen::Height(), 960);
}

TEST_F(WindowEventsTest, TheFirstFingerIsThePointerAndOthersAreIgnored) {
    // Finger 7 lands first and becomes the pointer. A quarter across 540 is x 135; a quarter down
    // 960 is y 720 counted from the bottom.
    Finger(SDL_FINGERDOWN, 7, 0.25f, 0.25f);
    Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f);  // a second finger
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_NEAR(Input::MousePosition().x, 135, 1);
    EXPECT_NEAR(Input::MousePosition().y, 720, 1);  // a quarter from the top is three quarters up
    Finger(SDL_FINGERUP, 8, 0.9f, 0.9f);
    Frame();
    EXPECT_TRUE(Input::GetMouseButton(0)) << "the second finger's release is not the pointer's";
    Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f);
    // Motion and release arrive within one frame, and the pointer must still end at the last
    // position, half of 540.
    Finger(SDL_FINGERUP, 7, 0.5f, 0.5f);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_NEAR(Input::MousePosition().x, 270, 1);
}

TEST_F(WindowEventsTest, TheMouseButtonsArriveWhereTheyWerePressed) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.windowID = window->Window().Id();
    e.button.button = SDL_BUTTON_RIGHT;
    e.button.x = 10;
    e.button.y = 0;
    window->HandleEvent(e);
    e.button.which = SDL_TOUCH_MOUSEID;  // the same touch again as a mouse: not counted twice
    // The repeat uses the left button so that, if it were counted, it would show up as button 0
    // being held.
    e.button.button = SDL_BUTTON_LEFT;
    window->HandleEvent(e);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButton(0));
    // A mouse position refers to the centre of its pixel: column 10 gives 10.5, and row 0 gives
    // 960 - 0.5 = 959.5.
    EXPECT_NEAR(Input::MousePosition().x, 10.5f, 0.01f);
    EXPECT_NEAR(Input::MousePosition().y, 959.5f, 0.01f);  // the top row
}

// Without a display the backend says so, and how to run the game anyway.
TEST(NoDisplay, TheGameSaysHowToRunWithoutOne) {
    // Only variables that were set are remembered, so the restore does not turn an unset one into
    // an empty one.
    std::vector<std::pair<const char*, std::string>> saved;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
        if (const char* v = std::getenv(name)) saved.emplace_back(name, v);
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
    std::string error;
    // Create is called directly because VirtualDisplay::Window would return the window already
    // opened for the other tests.
    auto backend = backend::SdlGlBackend::Create({}, error);
    // The environment is restored before any expectation runs, so later tests find their display
    // whatever the outcome here.
    for (const auto& [name, value] : saved) setenv(name, value.c_str(), 1);
    EXPECT_EQ(backend, nullptr);
    EXPECT_NE(error.find("no display"), std::string::npos) << error;
    EXPECT_NE(error.find("xvfb-run -a alienhunt"), std::string::npos) << error;
    EXPECT_NE(error.find("--headless"), std::string::npos) << error;
}

}  // namespace
