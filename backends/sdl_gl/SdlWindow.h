// SdlWindow.h — the SDL window with its OpenGL 3.3 core context, current on the main thread.
#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

struct SDL_Window;

namespace engine::backend {

struct WindowOptions {
    int width = 540;  // portrait, like the phone the game was made for
    int height = 960;
    bool hidden = false;  // tests draw without showing anything
    std::string title = "Alien Hunt";
};

class SdlWindow {
public:
    // Null with `error` set when there is no display or no usable OpenGL.
    static std::unique_ptr<SdlWindow> Open(const WindowOptions& options, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* Handle() const { return _window; }
    std::uint32_t Id() const;
    glm::ivec2 DrawableSize() const;  // pixels
    glm::ivec2 WindowSize() const;    // window coordinates (differ on high-density screens)
    float Dpi() const;
    void SetSize(glm::ivec2 size);
    void Swap();

private:
    SdlWindow() = default;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

// Why the window cannot open, and how to run the game anyway.
std::string NoWindowMessage(const std::string& reason);

}  // namespace engine::backend
