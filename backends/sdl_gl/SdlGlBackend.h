// SdlGlBackend.h — the game in a desktop window: SDL2 for the window, the mouse (or touch) as the finger
// and the sound, OpenGL for the pictures.
//
// Attached to a runtime it keeps the screen size, dpi and safe area equal to the window's drawable area,
// feeds pointer events to the engine's input before each frame, maps window events to the application
// events (focus; pause when minimised and resume after; quit on close), and in the Render phase draws the
// frame (DrawListBuilder, then GlRenderer), shows it and mixes the frame's sound.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "backends/sdl_gl/DrawList.h"
#include "backends/sdl_gl/DrawListBuilder.h"
#include "backends/sdl_gl/GlRenderer.h"
#include "backends/sdl_gl/SdlWindow.h"
#include "engine/backend/IBackend.h"

union SDL_Event;

namespace engine::backend {

class AudioFeeder;
class DebugConsolePanel;
class SdlAudioDevice;

struct SdlGlOptions {
    WindowOptions window;
    bool audio = true;
};

class SdlGlBackend final : public IBackend {
public:
    // Opens the window; null with `error` saying why and how to run the game without one.
    static std::unique_ptr<SdlGlBackend> Create(const SdlGlOptions& options, std::string& error);
    ~SdlGlBackend() override;

    std::string Name() const override { return "sdl_gl"; }
    bool Attach(Runtime& runtime) override;
    void Detach(Runtime& runtime) override;
    // Seconds left of this frame's share of the target frame rate (60 when the game sets none).
    double FramePacing(int targetFrameRate) override;

    // Runs frames on real time until the game quits or `frames` have run (all when negative); then writes
    // the last frame to `screenshot` if given. Returns the process exit code.
    int Run(Runtime& runtime, long long frames, const std::optional<std::filesystem::path>& screenshot);

    // Window and pointer events since the last call, into the runtime (also done in the Input phase).
    void PumpEvents();
    void HandleEvent(const SDL_Event& event);
    // Builds and draws the runtime's frame now (the Render phase does it every frame, unless told not to:
    // a caller that looks only now and then draws when it looks).
    void RenderFrame();
    void SetDrawEachFrame(bool draw) { _drawEachFrame = draw; }
    bool SaveScreenshot(const std::filesystem::path& file) const;

    SdlWindow& Window() { return *_window; }
    GlRenderer& Renderer() { return *_renderer; }
    DrawListBuilder& Builder() { return _builder; }
    const DrawList& LastDrawList() const { return _list; }
    const GraphicsDeviceInfo& DeviceInfo() const { return _renderer->DeviceInfo(); }
    bool HasSound() const { return _audio != nullptr; }
    // The debug console's panel, once a started console was drawn (null before).
    const DebugConsolePanel* ConsolePanel() const { return _console.get(); }

private:
    SdlGlBackend() = default;
    void UpdateScreen();
    void DrawConsole();
    glm::vec2 ToScreen(float windowX, float windowY) const;

    std::unique_ptr<SdlWindow> _window;
    std::unique_ptr<GlRenderer> _renderer;
    std::unique_ptr<SdlAudioDevice> _audio;
    std::unique_ptr<AudioFeeder> _feeder;
    std::unique_ptr<DebugConsolePanel> _console;
    DrawListBuilder _builder;
    DrawList _list;
    Runtime* _runtime = nullptr;
    int _inputHook = 0, _renderHook = 0;
    bool _minimized = false;
    bool _drawEachFrame = true;
    std::optional<long long> _finger;  // the touch that is the primary pointer
    std::uint64_t _frameStart = 0;
};

}  // namespace engine::backend
