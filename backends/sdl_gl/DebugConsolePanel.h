// DebugConsolePanel.h — draws the debug-console package's panel over the game frame with Dear ImGui (its SDL2 and
// OpenGL 3 backends), once the console has started: one section per category, a button per command and a text
// field per text property. While the panel has the pointer or the keyboard, the game does not get those events.
#pragma once

#include <glm/glm.hpp>

union SDL_Event;
struct SDL_Window;

namespace engine {
class Runtime;
}

namespace engine::backend {

class DebugConsolePanel {
public:
    // The panel's window on the screen, in drawable pixels from the top-left.
    static constexpr float kLeft = 10, kTop = 10, kWidth = 320, kHeight = 300;

    explicit DebugConsolePanel(SDL_Window* window);
    ~DebugConsolePanel();
    DebugConsolePanel(const DebugConsolePanel&) = delete;
    DebugConsolePanel& operator=(const DebugConsolePanel&) = delete;

    // True when the panel takes the event (the game should not see it).
    bool ProcessEvent(const SDL_Event& event);
    // Draws into the framebuffer bound now, `drawable` pixels large.
    void Draw(Runtime& runtime, glm::ivec2 drawable);
    int FramesDrawn() const { return _framesDrawn; }

private:
    void* _context = nullptr;  // ImGuiContext*
    int _framesDrawn = 0;
};

}  // namespace engine::backend
