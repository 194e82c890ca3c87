// UiRegistry.h — the enabled canvases, graphics and layout groups of one runtime, and the UI's frame work.
//
// Each frame, in the Input phase (before input is dispatched) and again in the Tweens and Render phases
// (after scripts and tweens moved things), the root canvases are sized to the screen and layout groups
// whose inputs changed are rebuilt. The generation counter tells cached hierarchy facts (which canvases
// and canvas groups sit above a graphic) that a canvas or group came or went.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Runtime.h"

namespace engine {

class Canvas;
class Graphic;
class LayoutGroup;

class UiRegistry final : public RuntimeModule {
public:
    explicit UiRegistry(Runtime& runtime);
    ~UiRegistry() override;

    static UiRegistry& Of(Runtime& runtime) { return runtime.GetModule<UiRegistry>(); }

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    void Add(Graphic& graphic);
    void Remove(Graphic& graphic);
    void Add(LayoutGroup& group);
    void Remove(LayoutGroup& group);

    const std::vector<Canvas*>& Canvases() const { return _canvases; }
    const std::vector<Graphic*>& Graphics() const { return _graphics; }
    const std::vector<LayoutGroup*>& LayoutGroups() const { return _layoutGroups; }

    std::uint64_t Generation() const { return _generation; }
    void Invalidate() { ++_generation; }

    // Root canvases to the screen, then dirty layouts.
    void Refresh();
    void UpdateCanvases();
    void RebuildDirtyLayouts();

private:
    Runtime& _runtime;
    std::vector<int> _hooks;
    std::vector<Canvas*> _canvases;  // in the order they were enabled
    std::vector<Canvas*> _scratch;
    std::vector<Graphic*> _graphics;
    std::vector<LayoutGroup*> _layoutGroups;
    std::uint64_t _generation = 1;
    bool _refreshing = false;
};

}  // namespace engine
