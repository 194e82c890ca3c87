/*
 * Ties an SDL window, an OpenGL renderer and an optional sound device to a Runtime. Attach
 * registers two phase hooks: the input phase pumps SDL events into the runtime, and the render
 * phase feeds sound, builds the draw list, renders it and swaps the window. Run steps the runtime
 * in a loop, sleeping between frames and measuring the time passed to the next step. One runtime
 * is attached at a time, held by plain pointer, so it must be detached or outlive this object.
 */
#include "backends/sdl_gl/SdlGlBackend.h"

#include "backends/sdl_gl/DebugConsolePanel.h"
#include "engine/debug_console/DebugConsolePackage.h"

#include <algorithm>

#include <SDL2/SDL.h>

#include "backends/sdl_gl/AudioFeeder.h"
#include "backends/sdl_gl/ImageFiles.h"
#include "backends/sdl_gl/PlatformAllocations.h"
#include "backends/sdl_gl/SdlAudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"

namespace engine::backend {

// A window or renderer failure returns null with `error` set, while missing sound only logs a
// warning and leaves _audio and _feeder null. Later code tests both pointers for that reason.
std::unique_ptr<SdlGlBackend> SdlGlBackend::Create(const SdlGlOptions& options, std::string& error) {
    std::unique_ptr<SdlGlBackend> b(new SdlGlBackend);
    b->_window = SdlWindow::Open(options.window, error);
    if (!b->_window) return nullptr;
    try {
        PlatformAllocations platform;  // the driver compiles our shaders into caches of its own
        // Built after the window, whose GL context it needs. Its constructor reports failure by
        // throwing, which is turned into an error string here.
        b->_renderer = std::make_unique<GlRenderer>();
    } catch (const std::exception& e) {
        error = NoWindowMessage(std::string("OpenGL cannot draw the game: ") + e.what());
        return nullptr;
    }
    if (options.audio) {
        std::string why;
        b->_audio = SdlAudioDevice::Open(why);
        if (b->_audio)
            b->_feeder = std::make_unique<AudioFeeder>(*b->_audio);
        else
            Debug::LogWarning("No sound: " + why);
    }
    return b;
}

SdlGlBackend::~SdlGlBackend() {
    // The hooks capture `this`, so they have to go before anything they use. The feeder is then
    // dropped ahead of the device it was built on, and the console ahead of the window whose
    // handle it was given.
    if (_runtime) Detach(*_runtime);
    _feeder.reset();
    _audio.reset();
    _console.reset();
    _renderer.reset();  // needs the context, which the window owns
    _window.reset();
}

// Attaching again, even to the same runtime, first removes the old hooks, so events and drawing
// never run twice per frame.
bool SdlGlBackend::Attach(Runtime& runtime) {
    if (_runtime) Detach(*_runtime);
    _runtime = &runtime;
    // Gives the runtime real screen dimensions before its first step; afterwards only size events
    // refresh them.
    UpdateScreen();
    _inputHook = runtime.AddPhaseHook(FramePhase::Input, [this] { PumpEvents(); });
    // The flag is read at every render phase, so changing it takes effect without attaching again.
    _renderHook = runtime.AddPhaseHook(FramePhase::Render, [this] {
        if (_drawEachFrame) RenderFrame();
    });
    const GraphicsDeviceInfo& info = DeviceInfo();
    runtime.GetGraphicsDevice() = GraphicsDevice{info.version, info.supportsStencil};
    Debug::Log("Graphics device: " + info.version + " on " + info.renderer + ", stencil " +
               std::to_string(info.stencilBits) + " bits");
    return true;
}

void SdlGlBackend::Detach(Runtime& runtime) {
    // Ignoring a runtime that isn't the attached one keeps the stored hook handles from being
    // removed from the wrong runtime.
    if (_runtime != &runtime) return;
    runtime.RemovePhaseHook(_inputHook);
    runtime.RemovePhaseHook(_renderHook);
    _runtime = nullptr;
}

void SdlGlBackend::UpdateScreen() {
    if (!_runtime) return;
    // At least 1 by 1, so that code dividing by the screen size never meets zero.
    const glm::ivec2 size = glm::max(_window->DrawableSize(), glm::ivec2(1));
    ScreenState& screen = _runtime->GetScreen();
    screen.width = size.x;
    screen.height = size.y;
    screen.dpi = _window->Dpi();
    screen.safeArea = glm::vec4(0, 0, size.x, size.y);  // a desktop window has no notch
}

// Also scales window units to drawable pixels, which differ on high-DPI displays. With an 800 by
// 600 window and a 1600 by 1200 drawable, window point (0, 0) becomes (1, 1199) and row 599
// becomes y = 1.
glm::vec2 SdlGlBackend::ToScreen(float windowX, float windowY) const {
    const glm::vec2 drawable(_window->DrawableSize());
    const glm::vec2 scale = drawable / glm::max(glm::vec2(_window->WindowSize()), glm::vec2(1.0f));
    // Window rows count down from the top, screen pixels up from the bottom; aim at the pixel's centre.
    return {(windowX + 0.5f) * scale.x, drawable.y - (windowY + 0.5f) * scale.y};
}

void SdlGlBackend::PumpEvents() {
    // FramePacing measures from this moment, so the time spent on events counts towards the frame.
    _frameStart = SDL_GetPerformanceCounter();
    if (!_runtime) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
}

// The debug console sees each event first, and one it consumes reaches nothing below, window and
// quit events included. Pointer input is converted to screen pixels and queued on the input module
// rather than acted on here.
void SdlGlBackend::HandleEvent(const SDL_Event& e) {
    if (!_runtime) return;
    Runtime& rt = *_runtime;
    if (_console && _console->ProcessEvent(e)) return;  // the debug console's panel has it
    InputModule& input = rt.GetModule<InputModule>();
    switch (e.type) {
        case SDL_QUIT:
            rt.RequestQuit();
            break;
        case SDL_APP_LOWMEMORY:
            rt.SendLowMemory();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.windowID != _window->Id()) break;
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED: UpdateScreen(); break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: rt.SendApplicationFocus(true); break;
                case SDL_WINDOWEVENT_FOCUS_LOST: rt.SendApplicationFocus(false); break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    // The flag makes pause and resume strictly alternate: restored, maximized and
                    // shown can all follow one minimize, yet only the first resumes the sound and
                    // the application.
                    if (!_minimized) {
                        _minimized = true;
                        if (_audio) _audio->SetPaused(true);
                        rt.SendApplicationPause(true);
                    }
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                    if (_minimized) {
                        _minimized = false;
                        if (_audio) _audio->SetPaused(false);
                        rt.SendApplicationPause(false);
                    }
                    break;
                case SDL_WINDOWEVENT_CLOSE: rt.RequestQuit(); break;
                default: break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL also synthesizes mouse events from touches. The finger cases below handle those,
            // so letting them through would queue each touch twice.
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            // Left, right and middle become 0, 1 and 2. SDL numbers middle before right, so its
            // values can't be used directly.
            const int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1
                               : e.button.button == SDL_BUTTON_MIDDLE                                ? 2
                                                                                                     : -1;
            if (button < 0) break;
            const glm::vec2 p = ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            input.Queue({e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Down : PointerEvent::Kind::Up, p, button});
            break;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            input.QueueMove(ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const glm::vec2 window(_window->WindowSize());
            // Touch positions arrive as fractions of the window, so they are scaled to window
            // units first: 0.5 across an 800-wide window is 400.
            const glm::vec2 p = ToScreen(e.tfinger.x * window.x, e.tfinger.y * window.y);
            if (e.type == SDL_FINGERDOWN) {
                if (_finger) break;  // one finger is the pointer; the others are ignored
                // Motion and release count only for this id. Its release clears it, and then the
                // next finger to go down becomes the pointer.
                _finger = e.tfinger.fingerId;
                input.QueueDown(p);
            } else if (_finger == e.tfinger.fingerId) {
                if (e.type == SDL_FINGERMOTION) {
                    input.QueueMove(p);
                } else {
                    input.QueueUp(p);
                    _finger.reset();
                }
            }
            break;
        }
        default:
            break;
    }
}

void SdlGlBackend::RenderFrame() {
    if (!_runtime) return;
    // Fed ahead of the minimized check, so the feeder keeps being called while drawing is skipped.
    if (_feeder)
        if (const AudioSystem* sound = _runtime->FindModule<AudioSystem>())
            _feeder->Feed(*sound, _runtime->GetTime().unscaledDeltaTime);
    if (_minimized) return;  // nothing to see
    _builder.Build(*_runtime, _list);
    // The driver builds shader variants and swap-chain buffers on first use, in caches of its own.
    PlatformAllocations platform;
    _renderer->Render(_list, _builder.Textures());
    // Drawn after the scene and before Present, so the panel lies on top and belongs to the
    // presented frame.
    DrawConsole();
    const glm::ivec2 drawable = _window->DrawableSize();
    _renderer->Present(drawable.x, drawable.y);
    _window->Swap();
}

// The panel is created the first time the console package is found started, and is then kept.
// Until that happens HandleEvent has no panel to offer events to.
void SdlGlBackend::DrawConsole() {
    auto* package = _runtime->FindModule<debug_console::DebugConsolePackage>();
    if (!package || !package->IsStarted()) return;
    if (!_console) _console = std::make_unique<DebugConsolePanel>(_window->Handle());
    _console->Draw(*_runtime, _renderer->FrameSize());
}

// Reads the renderer's own frame at its frame size, which needn't be the window's drawable size.
// An empty frame makes the PNG writer return false.
bool SdlGlBackend::SaveScreenshot(const std::filesystem::path& file) const {
    const glm::ivec2 size = _renderer->FrameSize();
    return WritePngRgba(file, size.x, size.y, _renderer->ReadPixels(0, 0, size.x, size.y));
}

// Seconds left of the current frame's share, never negative. At a target of 50 the interval is 20
// ms, so 12 ms of work leaves 8 ms; a target of zero or less is paced at 60.
double SdlGlBackend::FramePacing(int targetFrameRate) {
    const double interval = 1.0 / (targetFrameRate > 0 ? targetFrameRate : 60);
    const double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - _frameStart) /
                           static_cast<double>(SDL_GetPerformanceFrequency());
    return std::max(0.0, interval - elapsed);
}

// A negative `frames` runs until the runtime asks to quit, and zero runs no step at all. The
// result is an exit code: 1 only when a requested screenshot can't be written.
int SdlGlBackend::Run(Runtime& runtime, long long frames, const std::optional<std::filesystem::path>& screenshot) {
    if (_runtime != &runtime) Attach(runtime);
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    std::uint64_t last = SDL_GetPerformanceCounter();
    // No frame has been measured yet, so the first step assumes a sixtieth of a second.
    float delta = 1.0f / 60.0f;
    for (long long frame = 0; (frames < 0 || frame < frames) && !runtime.QuitRequested(); ++frame) {
        runtime.Step(delta);
        // SDL_Delay takes whole milliseconds, so the wait is truncated: 6.7 ms sleeps for 6. Waits
        // of a millisecond or less are skipped.
        if (const double wait = FramePacing(runtime.TargetFrameRate()); wait > 0.001)
            SDL_Delay(static_cast<Uint32>(wait * 1000.0));
        // Taken after the sleep, so the next delta covers the whole frame, waiting included.
        const std::uint64_t now = SDL_GetPerformanceCounter();
        // A long stall (a breakpoint, a dragged window) counts as one slow frame, not a leap in time.
        delta = static_cast<float>(std::min(static_cast<double>(now - last) / frequency, 0.1));
        last = now;
    }
    // Written after the loop, so it shows the last frame rendered.
    if (screenshot && !SaveScreenshot(*screenshot)) {
        Debug::LogError("The screenshot cannot be written to " + screenshot->string());
        return 1;
    }
    return 0;
}

}  // namespace engine::backend
