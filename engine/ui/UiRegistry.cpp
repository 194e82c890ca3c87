#include "engine/ui/UiRegistry.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

UiRegistry::UiRegistry(Runtime& runtime) : _runtime(runtime) {
    _hooks.push_back(runtime.AddPhaseHook(FramePhase::Input, [this] { Refresh(); }));
    _hooks.push_back(runtime.AddPhaseHook(FramePhase::Tweens, [this] { Refresh(); }));
    _hooks.push_back(runtime.AddPhaseHook(FramePhase::Render, [this] { Refresh(); }));
}

UiRegistry::~UiRegistry() {
    for (int id : _hooks) _runtime.RemovePhaseHook(id);
}

void UiRegistry::Add(Canvas& canvas) {
    if (std::find(_canvases.begin(), _canvases.end(), &canvas) == _canvases.end()) _canvases.push_back(&canvas);
    Invalidate();
}

void UiRegistry::Remove(Canvas& canvas) {
    std::erase(_canvases, &canvas);
    Invalidate();
}

void UiRegistry::Add(Graphic& graphic) {
    if (std::find(_graphics.begin(), _graphics.end(), &graphic) == _graphics.end()) _graphics.push_back(&graphic);
}

void UiRegistry::Remove(Graphic& graphic) { std::erase(_graphics, &graphic); }

void UiRegistry::Add(LayoutGroup& group) {
    if (std::find(_layoutGroups.begin(), _layoutGroups.end(), &group) == _layoutGroups.end())
        _layoutGroups.push_back(&group);
}

void UiRegistry::Remove(LayoutGroup& group) { std::erase(_layoutGroups, &group); }

void UiRegistry::Refresh() {
    if (_refreshing) return;
    _refreshing = true;
    try {
        UpdateCanvases();
        RebuildDirtyLayouts();
    } catch (...) {
        _refreshing = false;
        throw;
    }
    _refreshing = false;
}

void UiRegistry::UpdateCanvases() {
    // Copied: a canvas resizing may enable others through game code reacting to it. The copy's storage is
    // kept (a nested refresh takes its own).
    std::vector<Canvas*> canvases = std::move(_scratch);
    canvases.assign(_canvases.begin(), _canvases.end());
    // Only a canvas coming or going moves the generation on: until then every one in the copy is still here.
    const std::uint64_t generation = _generation;
    for (Canvas* c : canvases)
        if (_generation == generation || std::find(_canvases.begin(), _canvases.end(), c) != _canvases.end())
            c->UpdateLayout();  // a no-op for a nested canvas
    _scratch = std::move(canvases);
}

void UiRegistry::RebuildDirtyLayouts() {
    std::vector<RectTransform*> roots;
    const auto groups = _layoutGroups;
    for (LayoutGroup* g : groups) {
        if (std::find(_layoutGroups.begin(), _layoutGroups.end(), g) == _layoutGroups.end()) continue;
        if (!g->IsActiveAndEnabled()) continue;
        // Under a canvas that draws nothing the layout waits: once the canvas draws again its inputs are
        // checked as usual. Checking them costs more than finding the canvas.
        if (const Canvas* canvas = g->GetComponentInParent<Canvas>(); canvas && !canvas->IsDrawing()) continue;
        if (!g->NeedsRebuild()) continue;
        // The outermost group of a nest: its pass lays out the inner ones too.
        GameObject* root = &g->GetGameObject();
        for (GameObject* p = root->Parent(); p; p = p->Parent()) {
            bool hasGroup = false;
            for (const auto& c : p->Components())
                if (dynamic_cast<LayoutGroup*>(c.get()) && c->IsActiveAndEnabled()) hasGroup = true;
            if (!hasGroup) break;
            root = p;
        }
        auto* rt = dynamic_cast<RectTransform*>(&root->GetTransform());
        if (rt && std::find(roots.begin(), roots.end(), rt) == roots.end()) roots.push_back(rt);
    }
    for (RectTransform* rt : roots) LayoutRebuilder::ForceRebuildLayoutImmediate(*rt);
}

}  // namespace engine
