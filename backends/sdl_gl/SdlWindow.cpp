/*
 * Opens an SDL window with an OpenGL 3.3 core context and releases both when the object dies. Open
 * goes step by step through a display check, the video subsystem, the window and then the context;
 * a step that fails fills the error text and returns null. The destructor undoes whichever steps
 * were reached. The remaining methods pass the stored window handle to SDL.
 */
#include "backends/sdl_gl/SdlWindow.h"

#include <cstdlib>

#include <SDL2/SDL.h>

#include "backends/sdl_gl/PlatformAllocations.h"

namespace engine::backend {

namespace {

bool HasDisplay() {
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        // An empty variable counts as unset, so DISPLAY set to nothing does not pass for a
        // display.
        return v && *v;
    };
    // An explicit video driver (kmsdrm, offscreen) needs no display server.
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("SDL_VIDEODRIVER");
}

}  // namespace

std::string NoWindowMessage(const std::string& reason) {
    return "the game window cannot open: " + reason +
           "\n  to run it under a virtual display:  xvfb-run -a alienhunt [options]"
           "\n  to run it without a window:         alienhunt --headless [--frames N]";
}

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowOptions& options, std::string& error) {
    if (!HasDisplay()) {
        error = NoWindowMessage("there is no display (DISPLAY is not set)");
        return nullptr;
    }
    PlatformAllocations platform;
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // fingers arrive as touches, once
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = NoWindowMessage(std::string("the display cannot be reached (") + SDL_GetError() + ")");
        return nullptr;
    }
    // The object is made only once the video subsystem is up, because its destructor quits that
    // subsystem unconditionally. From here on an early return releases what exists through the
    // destructor.
    std::unique_ptr<SdlWindow> w(new SdlWindow);
    // SDL uses these attributes when it creates the window and the context, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // we draw into our own depth-stencil target
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    w->_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.width, options.height, flags);
    if (!w->_window) {
        error = NoWindowMessage(std::string("no window (") + SDL_GetError() + ")");
        return nullptr;
    }
    w->_context = SDL_GL_CreateContext(w->_window);
    if (!w->_context) {
        error = NoWindowMessage(std::string("no OpenGL 3.3 context (") + SDL_GetError() + ")");
        return nullptr;
    }
    SDL_GL_SetSwapInterval(0);  // the frame loop paces itself to the game's target frame rate
    return w;
}

SdlWindow::~SdlWindow() {
    PlatformAllocations platform;
    // Either handle is null when Open stopped early. The context goes first because it was made
    // for the window.
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::uint32_t SdlWindow::Id() const { return SDL_GetWindowID(_window); }

glm::ivec2 SdlWindow::DrawableSize() const {
    glm::ivec2 s;
    SDL_GL_GetDrawableSize(_window, &s.x, &s.y);
    return s;
}

glm::ivec2 SdlWindow::WindowSize() const {
    glm::ivec2 s;
    SDL_GetWindowSize(_window, &s.x, &s.y);
    return s;
}

float SdlWindow::Dpi() const {
    float dpi = 0;
    const int display = SDL_GetWindowDisplayIndex(_window);
    // The result is 0 when SDL cannot tell the display or its density, so callers must take 0 as
    // unknown.
    if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0) return 0;
    return dpi;
}

void SdlWindow::SetSize(glm::ivec2 size) { SDL_SetWindowSize(_window, size.x, size.y); }

void SdlWindow::Swap() { SDL_GL_SwapWindow(_window); }

}  // namespace engine::backend
