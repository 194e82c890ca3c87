// WindowFixture.h — a fresh runtime drawn by the shared hidden window, with helpers that build small
// scenes and read the drawn pixels back.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "VirtualDisplay.h"
#include "backends/sdl_gl/ImageFiles.h"
#include "backends/sdl_gl/SdlGlBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/Harness.h"

namespace engine::testing {

// With ALIENHUNT_TEST_SHOTS set to a folder, saves the window's last drawn frame there, to look at.
inline void SaveTestShot(const backend::SdlGlBackend& window, const std::string& name) {
    // Does nothing when the variable is unset, so tests can call it unconditionally.
    if (const char* folder = std::getenv("ALIENHUNT_TEST_SHOTS"))
        window.SaveScreenshot(std::filesystem::path(folder) / (name + ".png"));
}

// Each test gets its own runtime, while the window is borrowed from VirtualDisplay. A derived
// SetUp must call this one first and then check window, because a skip here returns only from this
// function.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = VirtualDisplay::Window();
        if (!window) GTEST_SKIP() << "no display for the window tests: " << VirtualDisplay::Problem();
        window->Attach(h.GetRuntime());
    }
    void TearDown() override {
        // The window outlives the harness, so it has to let go of the runtime before h is
        // destroyed with the fixture.
        if (window) window->Detach(h.GetRuntime());
    }

    Material& NewMaterial(glm::vec4 color, std::string shader = "Standard") {
        // The vector holds pointers, so references handed out earlier stay valid when it grows.
        // They last as long as the fixture.
        materials.push_back(std::make_unique<Material>(std::move(shader)));
        materials.back()->SetColor(color);
        return *materials.back();
    }

    GameObject& Primitive(const std::string& primitive, glm::vec3 position, glm::vec3 scale,
                          const std::vector<Material*>& slots, Transform* parent = nullptr) {
        GameObject& o = h.Create(primitive, parent);
        o.GetTransform().SetPosition(position);
        o.GetTransform().SetLocalScale(scale);
        o.AddComponent<MeshFilter>().SetSharedMesh(Mesh::Builtin(primitive));
        o.AddComponent<MeshRenderer>().SetSharedMaterials(slots);
        return o;
    }

    Camera& MakeCamera(glm::vec3 position, glm::vec3 target, glm::vec4 background = {0.05f, 0.05f, 0.05f, 1}) {
        GameObject& o = h.Create("Camera");
        o.SetTag("MainCamera");
        o.GetTransform().SetPosition(position);
        o.GetTransform().LookAt(target);
        Camera& c = o.AddComponent<Camera>();
        c.SetClearFlags(CameraClearFlags::SolidColor);
        c.SetBackgroundColor(background);
        return c;
    }

    // Sets no render mode, so the canvas keeps the component's default; a test that wants a camera
    // canvas builds its own.
    Canvas& OverlayCanvas() {
        GameObject& o = h.Create("Canvas");
        o.AddComponent<RectTransform>();
        return o.AddComponent<Canvas>();
    }

    // A coloured image `size` pixels wide, its centre `position` pixels from the canvas centre.
    Image& Panel(Canvas& canvas, glm::vec2 position, glm::vec2 size, glm::vec4 color, const std::string& name = "Panel") {
        GameObject& o = h.Create(name, &canvas.GetTransform());
        auto& rt = o.AddComponent<RectTransform>();
        rt.SetSizeDelta(size);
        // The position counts from the centre with y up: (120, -250) on a 540 x 960 window puts
        // the panel's middle at (390, 230).
        rt.SetAnchoredPosition(position);
        Image& image = o.AddComponent<Image>();
        image.SetColor(color);
        return image;
    }

    // Runs a frame (which draws it) and reads pixels of the drawn frame.
    void Frame(int frames = 1) { h.Step(frames); }
    // Reads the frame drawn last, so Frame must run after a scene change. The coordinates count
    // from the bottom left, fractions are cut off and alpha is dropped.
    glm::ivec3 Pixel(glm::vec2 screen) const {
        const glm::u8vec4 p = window->Renderer().ReadPixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
        return {p.r, p.g, p.b};
    }
    glm::ivec3 Pixel(const Camera& camera, glm::vec3 world) const { return Pixel(glm::vec2(camera.WorldToScreenPoint(world))); }

    Harness h;
    // Not owned; stays null when no display could be opened.
    backend::SdlGlBackend* window = nullptr;
    std::vector<std::unique_ptr<Material>> materials;
};

// Green must lead both other channels by more than 40, which rejects greys and whites: (105, 150,
// 90) passes, (115, 150, 90) does not.
inline bool IsGreen(glm::ivec3 p) { return p.g > 100 && p.g > p.r + 40 && p.g > p.b + 40; }
// Needs red over green over blue, with red ahead by more than 15: (200, 160, 130) passes, an even
// grey fails.
inline bool IsSkin(glm::ivec3 p) { return p.r > 110 && p.r > p.g + 15 && p.g > p.b; }

}  // namespace engine::testing
