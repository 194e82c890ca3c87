/*
 * Times UI raycasts on two canvases: a scaled menu of panels and buttons, and a pile of cards that
 * overlap at one point. Both cases build their own runtime, set the same 1080 by 1920 screen and
 * step one frame before they ask the event system anything, so the timed loops hold the raycast
 * alone. Each reports its hit count as a counter, so a change in the scene shows beside the times.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using namespace engine;

// A menu screen: a full-screen backdrop, 10 panels (one behind a canvas group) of 19 buttons each: 201
// graphics on a scaled overlay canvas.
struct Menu {
    std::unique_ptr<Runtime> runtime = std::make_unique<Runtime>();

    Menu() {
        runtime->GetLogger().SetEcho(false);
        runtime->CreateScene("Bench");
        Screen::Set(1080, 1920);
        auto& canvasGo = GameObject::Create(*runtime, "Canvas");
        canvasGo.AddComponent<RectTransform>();
        auto& scaler = canvasGo.AddComponent<CanvasScaler>();
        scaler.SetScaleMode(CanvasScaleMode::ScaleWithScreenSize);
        // 1080 / 540 and 1920 / 960 are both 2, so one canvas unit is two pixels whichever side
        // the scaler goes by; BM_UiRaycastMenu relies on that factor.
        scaler.SetReferenceResolution({540, 960});
        auto& canvas = canvasGo.AddComponent<Canvas>();
        Transform& root = canvas.GetTransform();

        auto& backdrop = GameObject::Create(*runtime, "Backdrop", &root);
        auto& bt = backdrop.AddComponent<RectTransform>();
        bt.SetAnchors({0, 0}, {1, 1});
        bt.SetSizeDelta({0, 0});
        backdrop.AddComponent<Image>();

        for (int p = 0; p < 10; ++p) {
            auto& panel = GameObject::Create(*runtime, "Panel" + std::to_string(p), &root);
            auto& pt = panel.AddComponent<RectTransform>();
            pt.SetAnchors({0, 1}, {1, 1});
            pt.SetPivot({0.5f, 1});
            pt.SetSizeDelta({-20, 90});
            // Panels are 90 units high and 95 apart, so none overlap: panel 3 spans 295 to 385
            // below the top edge, and panel 9 ends at 955 of the 960 units.
            pt.SetAnchoredPosition({0, -10.0f - 95.0f * static_cast<float>(p)});
            panel.AddComponent<Image>();
            if (p == 3) panel.AddComponent<CanvasGroup>().SetAlpha(0.5f);
            for (int b = 0; b < 19; ++b) {
                auto& button = GameObject::Create(*runtime, "Button", &pt);
                auto& rt = button.AddComponent<RectTransform>();
                rt.SetAnchors({0, 0.5f}, {0, 0.5f});
                rt.SetSizeDelta({24, 60});
                rt.SetAnchoredPosition({20.0f + 26.0f * static_cast<float>(b), 0});
                button.AddComponent<Image>();
            }
        }
        runtime->Step(1.0f / 60.0f);
    }
};

void BM_UiRaycastMenu(benchmark::State& state) {
    Menu menu;
    EventSystem& events = menu.runtime->GetModule<EventSystem>();
    // Over a button of the fourth panel: backdrop, panel and button are hit.
    const glm::vec2 point(2.0f * (10.0f + 20.0f + 26.0f * 5.0f), 1920.0f - 2.0f * (10.0f + 95.0f * 3.0f + 45.0f));
    // The point is (320, 1240) in pixels: 160 units from the left is button 5, at 10 + 20 + 130,
    // and 340 units from the top is the middle of panel 3. A size or spacing changed in Menu has
    // to be changed here too.
    std::vector<RaycastResult> results;
    events.RaycastAll(point, results);
    // Checked before timing, since a point that missed would time a shorter list of hits; after
    // SkipWithError the loop below runs no iteration.
    if (results.size() != 3) state.SkipWithError("the point should hit three graphics");
    for (auto _ : state) {
        events.RaycastAll(point, results);
        benchmark::DoNotOptimize(results.data());
    }
    state.counters["graphics"] = 201;
    state.counters["hits"] = static_cast<double>(results.size());
}
BENCHMARK(BM_UiRaycastMenu);

// The worst case for ordering: all 200 graphics under the point.
void BM_UiRaycastStacked(benchmark::State& state) {
    Runtime runtime;
    runtime.GetLogger().SetEcho(false);
    runtime.CreateScene("Bench");
    Screen::Set(1080, 1920);
    auto& canvasGo = GameObject::Create(runtime, "Canvas");
    canvasGo.AddComponent<RectTransform>();
    auto& canvas = canvasGo.AddComponent<Canvas>();
    for (int i = 0; i < 200; ++i) {
        auto& go = GameObject::Create(runtime, "Card", &canvas.GetTransform());
        // All cards get the same rectangle, so a point inside one is inside all 200.
        go.AddComponent<RectTransform>().SetSizeDelta({300, 300});
        go.AddComponent<Image>();
    }
    runtime.Step(1.0f / 60.0f);
    EventSystem& events = runtime.GetModule<EventSystem>();
    std::vector<RaycastResult> results;
    for (auto _ : state) {
        events.RaycastAll({540, 960}, results);
        benchmark::DoNotOptimize(results.data());
    }
    state.counters["hits"] = static_cast<double>(results.size());
}
BENCHMARK(BM_UiRaycastStacked);

}  // namespace
