/*
 * Hosts a Dear ImGui context on the game's SDL window and draws the console package's categories
 * with it. Events go through ProcessEvent first, which decides whether the game still sees them;
 * Draw then builds and renders one ImGui frame. ImGui keeps its current context in a global, so
 * each entry point selects this panel's own context before it calls ImGui.
 */
#include "backends/sdl_gl/DebugConsolePanel.h"

#include <SDL2/SDL.h>
#include <imgui.h>
#include <imgui_stdlib.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

#include <string>

#include "engine/debug_console/DebugConsolePackage.h"

namespace engine::backend {

DebugConsolePanel::DebugConsolePanel(SDL_Window* window) {
    IMGUI_CHECKVERSION();
    ImGuiContext* context = ImGui::CreateContext();
    _context = context;
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // no imgui.ini next to the game
    ImGui::StyleColorsDark();
    // The OpenGL context must already be current on this thread, as it is read here and the
    // renderer is set up for it.
    ImGui_ImplSDL2_InitForOpenGL(window, SDL_GL_GetCurrentContext());
    ImGui_ImplOpenGL3_Init("#version 330 core");
}

DebugConsolePanel::~DebugConsolePanel() {
    ImGui::SetCurrentContext(static_cast<ImGuiContext*>(_context));
    // Both backends keep their data in the ImGui context, so they shut down before it is
    // destroyed.
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(static_cast<ImGuiContext*>(_context));
}

bool DebugConsolePanel::ProcessEvent(const SDL_Event& event) {
    ImGui::SetCurrentContext(static_cast<ImGuiContext*>(_context));
    // ImGui sees each event, even one the game gets as well, so its pointer and key state stay
    // current.
    ImGui_ImplSDL2_ProcessEvent(&event);
    const ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL:
            return io.WantCaptureMouse;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT:
            return io.WantCaptureKeyboard;
        default:
            return false;
    }
}

void DebugConsolePanel::Draw(Runtime& runtime, glm::ivec2 drawable) {
    auto* package = runtime.FindModule<debug_console::DebugConsolePackage>();
    if (!package || !package->IsStarted()) return;
    ImGui::SetCurrentContext(static_cast<ImGuiContext*>(_context));
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    // Set after the SDL backend's NewFrame, which writes a size of its own, and before
    // ImGui::NewFrame, which reads it.
    ImGui::GetIO().DisplaySize = ImVec2(static_cast<float>(drawable.x), static_cast<float>(drawable.y));
    ImGui::GetIO().DisplayFramebufferScale = ImVec2(1, 1);
    ImGui::NewFrame();

    ImGui::SetNextWindowPos(ImVec2(kLeft, kTop), ImGuiCond_Once);
    ImGui::SetNextWindowSize(ImVec2(kWidth, kHeight), ImGuiCond_Once);
    ImGui::SetNextWindowBgAlpha(1.0f);
    if (ImGui::Begin("Debug console")) {
        for (const auto& category : package->Panel()) {
            if (!ImGui::CollapsingHeader(category.name.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) continue;
            for (const auto& entry : category.entries) {
                // Entries may share a label; the name keeps their ImGui ids apart.
                ImGui::PushID(entry.name.c_str());
                if (entry.kind == debug_console::PanelEntry::Kind::Command) {
                    if (ImGui::Button(entry.Label().c_str())) package->Invoke(entry.name);
                } else {
                    // An entry without a getter shows an empty field. The text is read again each
                    // frame, and SetText runs only when the user edits it.
                    std::string text = entry.get ? entry.get() : std::string();
                    if (ImGui::InputText(entry.Label().c_str(), &text)) package->SetText(entry.name, text);
                }
                ImGui::PopID();
            }
        }
    }
    // ImGui wants End after Begin even when Begin returned false for a collapsed window.
    ImGui::End();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    ++_framesDrawn;
}

}  // namespace engine::backend
