// The window's cost for a full level at 540 x 960: building a frame's draw list (CPU only, no window
// needed) and a whole frame drawn by OpenGL (needs a display; run under `xvfb-run -a` for Mesa's software
// renderer). The shipped busiest level is measured against the cheapest frame this machine can show: a
// clear and one full-screen textured quad.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "backends/sdl_gl/DrawListBuilder.h"
#include "backends/sdl_gl/SdlGlBackend.h"
#include "backends/sdl_gl/ShaderNames.h"
#include "bench/BusiestLevel.h"
#include "bench/GameRun.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

// A level as the game's scenes build one: a street of 160 props, 24 humanoids (a skinned body and five
// limbs for each of the two skins, on their own six-bone skeletons), the scanner in the hand with its
// screen, two particle systems, and the HUD: 40 images and 12 texts on a scaled overlay canvas.
// About 480 draws.
struct Level {
    std::unique_ptr<Runtime> runtime = std::make_unique<Runtime>();
    std::vector<std::unique_ptr<Material>> materials;

    Material& NewMaterial(glm::vec4 color, std::string shader = "Standard") {
        materials.push_back(std::make_unique<Material>(std::move(shader)));
        materials.back()->SetColor(color);
        return *materials.back();
    }
    GameObject& Part(const char* primitive, Transform* parent, glm::vec3 local, glm::vec3 scale, Material& m) {
        GameObject& o = GameObject::Create(*runtime, primitive, parent);
        o.GetTransform().SetLocalPosition(local);
        o.GetTransform().SetLocalScale(scale);
        o.AddComponent<MeshFilter>().SetSharedMesh(Mesh::Builtin(primitive));
        o.AddComponent<MeshRenderer>().SetSharedMaterial(&m);
        return o;
    }
    void Skin(Transform& root, Material& m) {
        std::vector<Ref<Transform>> bones;
        Transform* parent = &root;
        for (int b = 0; b < 6; ++b) {
            GameObject& bone = GameObject::Create(*runtime, "Bone" + std::to_string(b), parent);
            bone.GetTransform().SetLocalPosition({0, b == 0 ? 0.2f : 0.3f, 0});
            bones.emplace_back(&bone.GetTransform());
            parent = &bone.GetTransform();
        }
        GameObject& body = GameObject::Create(*runtime, "Body", &root);
        body.GetTransform().SetLocalPosition({0, 1, 0});
        auto& skinned = body.AddComponent<SkinnedMeshRenderer>();
        skinned.SetSharedMesh(Mesh::Builtin("Capsule"));
        skinned.SetBones(bones);
        skinned.SetSharedMaterial(&m);
        Part("Sphere", &root, {0, 2.2f, 0}, glm::vec3(0.45f), m);
        for (float side : {-1.0f, 1.0f}) {
            Part("Capsule", &root, {side * 0.45f, 1.2f, 0}, {0.18f, 0.4f, 0.18f}, m);
            Part("Capsule", &root, {side * 0.18f, 0.35f, 0}, {0.2f, 0.4f, 0.2f}, m);
        }
    }

    Level() {
        runtime->GetLogger().SetEcho(false);
        runtime->CreateScene("Level", 1);
        runtime->GetScreen().width = 540;
        runtime->GetScreen().height = 960;

        GameObject& cameraObject = GameObject::Create(*runtime, "Main Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.GetTransform().SetPosition({0, 1.7f, -8});
        cameraObject.GetTransform().LookAt({0, 1.2f, 0});
        cameraObject.AddComponent<Camera>().SetClearFlags(CameraClearFlags::Skybox);

        Material& ground = NewMaterial({0.4f, 0.42f, 0.4f, 1});
        Part("Plane", nullptr, {0, 0, 10}, {4, 1, 4}, ground);
        Material& wall = NewMaterial({0.7f, 0.6f, 0.5f, 1});
        for (int i = 0; i < 160; ++i) {
            const float side = i % 2 ? -1.0f : 1.0f;
            Part(i % 3 ? "Cube" : "Cylinder", nullptr, {side * (5.0f + static_cast<float>(i % 4)), 1, static_cast<float>(i / 2) * 0.8f},
                 {1, 2, 1}, wall);
        }
        for (int i = 0; i < 24; ++i) {
            GameObject& humanoid = GameObject::Create(*runtime, "Humanoid" + std::to_string(i));
            humanoid.GetTransform().SetPosition({static_cast<float>(i % 6) * 1.4f - 3.5f, 0, static_cast<float>(i / 6) * 3.0f});
            Material& outer = NewMaterial({0.9f, 0.68f, 0.52f, 1});
            outer.SetInt("_StencilComp", static_cast<int>(CompareFunction::NotEqual));
            Material& inner = NewMaterial(i % 4 ? glm::vec4(0.9f, 0.68f, 0.52f, 1) : glm::vec4(0.2f, 0.85f, 0.25f, 1));
            inner.SetInt("_StencilComp", static_cast<int>(CompareFunction::Equal));
            Skin(humanoid.GetTransform(), outer);
            Skin(humanoid.GetTransform(), inner);
        }

        // The scanner in the hand, its screen on.
        Transform& hand = cameraObject.GetTransform();
        Part("Cube", &hand, {0.25f, -0.35f, 1.2f}, {0.35f, 0.5f, 0.08f}, NewMaterial({0.2f, 0.2f, 0.25f, 1}));
        Material& mask = NewMaterial(glm::vec4(1), std::string(backend::shader_names::kStencilMask));
        Material& glass = NewMaterial({0.6f, 0.8f, 1.0f, 0.15f}, "Unlit/Transparent");
        glass.SetRenderQueue(RenderQueue::Overlay);
        GameObject& screen = Part("Quad", &hand, {0.25f, -0.3f, 1.15f}, {0.3f, 0.4f, 1}, mask);
        screen.GetComponent<MeshRenderer>()->SetSharedMaterials({&mask, &glass});
        for (int i = 0; i < 2; ++i) {
            GameObject& sparks = GameObject::Create(*runtime, "Sparks");
            sparks.GetTransform().SetPosition({static_cast<float>(i) * 2.0f - 1.0f, 1.5f, 2});
            sparks.AddComponent<ParticleSystem>().Emit(60);
        }

        GameObject& canvasObject = GameObject::Create(*runtime, "HUD");
        canvasObject.AddComponent<RectTransform>();
        auto& scaler = canvasObject.AddComponent<CanvasScaler>();
        scaler.SetScaleMode(CanvasScaleMode::ScaleWithScreenSize);
        scaler.SetReferenceResolution({1080, 1920});
        Transform& hud = canvasObject.AddComponent<Canvas>().GetTransform();
        for (int i = 0; i < 40; ++i) {
            GameObject& icon = GameObject::Create(*runtime, "Icon", &hud);
            auto& rt = icon.AddComponent<RectTransform>();
            rt.SetSizeDelta({60, 60});
            rt.SetAnchoredPosition({static_cast<float>(i % 10) * 90.0f - 400.0f, 800.0f - static_cast<float>(i / 10) * 90.0f});
            icon.AddComponent<Image>().SetColor({1, 1, 1, 0.8f});
        }
        for (int i = 0; i < 12; ++i) {
            GameObject& label = GameObject::Create(*runtime, "Label", &hud);
            auto& rt = label.AddComponent<RectTransform>();
            rt.SetSizeDelta({500, 60});
            rt.SetAnchoredPosition({0, -200.0f - static_cast<float>(i) * 70.0f});
            label.AddComponent<Text>().SetText("Coins 1,250  <color=#FFD700>Level " + std::to_string(i + 1) + "</color>");
        }
        runtime->Step(1.0f / 60.0f);
    }
};

void BM_DrawListBuild_FullLevel(benchmark::State& state) {
    Level level;
    backend::DrawListBuilder builder;
    backend::DrawList list;
    builder.Build(*level.runtime, list);  // first sight: skins bound, glyphs rasterized
    for (auto _ : state) {
        builder.Build(*level.runtime, list);
        benchmark::DoNotOptimize(list.commands.data());
    }
    state.counters["draws"] = static_cast<double>(list.DrawCount());
    state.counters["renderers"] = builder.LastStats().renderers;
}
BENCHMARK(BM_DrawListBuild_FullLevel)->Unit(benchmark::kMicrosecond);

// The draw list of the shipped busiest level in play (see BusiestLevel.h), at the window benchmark's size,
// without a window: the CPU's share of its frame, for a profiler. The level steps between builds untimed.
void BM_DrawListBuild_BusiestLevel(benchmark::State& state) {
    benchgame::Run run;
    run.Runtime().GetScreen().width = 540;
    run.Runtime().GetScreen().height = 960;
    benchgame::BusiestLevel level(run.Runtime());
    if (const char* problem = level.Start()) return state.SkipWithError(problem);
    backend::DrawListBuilder builder;
    backend::DrawList list;
    builder.Build(run.Runtime(), list);
    for (auto _ : state) {
        state.PauseTiming();
        level.MoveFinger();
        run.Runtime().Step(leveltest::GameSession::kFrame);
        state.ResumeTiming();
        builder.Build(run.Runtime(), list);
        benchmark::DoNotOptimize(list.commands.data());
    }
    state.counters["draws"] = static_cast<double>(list.DrawCount());
    state.counters["renderers"] = builder.LastStats().renderers;
}
BENCHMARK(BM_DrawListBuild_BusiestLevel)->Unit(benchmark::kMicrosecond);

// A hidden window without sound; null (and the benchmark skipped) when none can open.
std::unique_ptr<backend::SdlGlBackend> OpenHiddenWindow(benchmark::State& state) {
    backend::SdlGlOptions options;
    options.window.hidden = true;
    options.audio = false;
    std::string error;
    auto window = backend::SdlGlBackend::Create(options, error);
    if (!window) state.SkipWithError(error.c_str());
    return window;
}

// A whole frame in the window: the runtime's step, the draw list, OpenGL, and reading one pixel back so
// the GPU's work is inside the measurement.
void BM_WindowFrame_FullLevel(benchmark::State& state) {
    auto window = OpenHiddenWindow(state);
    if (!window) return;
    Level level;
    window->Attach(*level.runtime);
    level.runtime->Step(1.0f / 60.0f);
    for (auto _ : state) {
        level.runtime->Step(1.0f / 144.0f);
        benchmark::DoNotOptimize(window->Renderer().ReadPixel(270, 480));
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draw_calls"] = window->Renderer().DrawCalls();
    window->Detach(*level.runtime);
}
BENCHMARK(BM_WindowFrame_FullLevel)->Unit(benchmark::kMillisecond)->UseRealTime();

// OpenGL alone: a prepared draw list drawn and read back.
void BM_GlRender_FullLevel(benchmark::State& state) {
    auto window = OpenHiddenWindow(state);
    if (!window) return;
    Level level;
    backend::DrawList list;
    window->Builder().Build(*level.runtime, list);
    window->Renderer().Render(list, window->Builder().Textures());
    for (auto _ : state) {
        window->Renderer().Render(list, window->Builder().Textures());
        benchmark::DoNotOptimize(window->Renderer().ReadPixel(270, 480));
    }
}
BENCHMARK(BM_GlRender_FullLevel)->Unit(benchmark::kMillisecond)->UseRealTime();

// The fill cost of this machine: a frame that clears and draws one textured quad over the whole screen,
// shown and read back as a level frame is.
class ReferenceFrame {
public:
    explicit ReferenceFrame(backend::SdlGlBackend& window) : _window(window) {
        const glm::ivec2 size = window.Window().DrawableSize();
        _list.screen = size;
        backend::CameraPass pass;
        pass.viewport = {0, 0, size.x, size.y};
        pass.clear = CameraClearFlags::SolidColor;
        pass.clearColor = {0.1f, 0.1f, 0.1f, 1.0f};
        pass.overlay = true;
        pass.viewProjection = glm::ortho(0.0f, static_cast<float>(size.x), 0.0f, static_cast<float>(size.y));
        pass.commandCount = 1;
        _list.passes.push_back(pass);
        backend::MaterialState material;
        material.shader = backend::ShaderKind::Unlit;
        material.blend = true;
        _list.materials.push_back(material);
        backend::QuadBatch batch;
        batch.vertexCount = 6;
        batch.material = 0;
        batch.texture = window.Builder().Textures().Find("resources/UI/Textures/Disc.png", AssetDatabase::ShippedFolder());
        _list.batches.push_back(batch);
        _list.commands.push_back({0, 0, backend::DrawCommand::Kind::Quads});
        const glm::vec2 s(size);
        const std::uint32_t white = backend::PackColor(glm::vec4(1.0f));
        _list.vertices = {{{0, 0, 0}, {0, 1}, white},   {{s.x, 0, 0}, {1, 1}, white}, {{s.x, s.y, 0}, {1, 0}, white},
                          {{0, 0, 0}, {0, 1}, white},   {{s.x, s.y, 0}, {1, 0}, white}, {{0, s.y, 0}, {0, 0}, white}};
    }
    void Draw() {
        _window.Renderer().Render(_list, _window.Builder().Textures());
        const glm::ivec2 size = _window.Window().DrawableSize();
        _window.Renderer().Present(size.x, size.y);
        _window.Window().Swap();
        benchmark::DoNotOptimize(_window.Renderer().ReadPixel(size.x / 2, size.y / 2));
    }

private:
    backend::SdlGlBackend& _window;
    backend::DrawList _list;
};

// The shipped "Level_10" in play in the window (see BusiestLevel.h): a whole frame (the game's step, its
// draw list, OpenGL, the window's swap and one pixel read back, so the GPU's work is inside), run back to
// back with no pacing. Each level frame is followed by a reference frame, so both see the same load; the
// time reported is the level frame's, and `ratio` is how many reference frames it costs.
void BM_WindowFrame_BusiestLevel(benchmark::State& state) {
    auto window = OpenHiddenWindow(state);
    if (!window) return;
    using Clock = std::chrono::steady_clock;
    double levelSeconds = 0, referenceSeconds = 0;
    int drawCalls = 0;
    {
        benchgame::Run run(window.get());
        benchgame::BusiestLevel level(run.Runtime());
        if (const char* problem = level.Start()) return state.SkipWithError(problem);
        ReferenceFrame reference(*window);
        for (int i = 0; i < 10; ++i) reference.Draw();  // the driver's first sight of the quad
        for (auto _ : state) {
            level.MoveFinger();
            const auto start = Clock::now();
            run.Runtime().Step(leveltest::GameSession::kFrame);
            benchmark::DoNotOptimize(window->Renderer().ReadPixel(270, 480));
            const auto drawn = Clock::now();
            drawCalls = window->Renderer().DrawCalls();
            reference.Draw();
            const auto end = Clock::now();
            const double seconds = std::chrono::duration<double>(drawn - start).count();
            state.SetIterationTime(seconds);
            levelSeconds += seconds;
            referenceSeconds += std::chrono::duration<double>(end - drawn).count();
        }
    }
    state.counters["draw_calls"] = drawCalls;
    const double frames = static_cast<double>(state.iterations());
    state.counters["fps"] = frames / levelSeconds;
    state.counters["reference_ms"] = referenceSeconds / frames * 1e3;
    state.counters["ratio"] = levelSeconds / referenceSeconds;
}
BENCHMARK(BM_WindowFrame_BusiestLevel)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
