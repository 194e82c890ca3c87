/*
 * Combines the canvas groups that affect an object, walking from it up through its parents. Alphas
 * multiply, so 0.5 under 0.5 gives 0.25, while one group that refuses interaction or raycasts is
 * enough to turn them off.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/math/MathUtil.h"
#include "engine/ui/UiRegistry.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha) { _alpha = Clamp01(alpha); }

// Graphics cache the groups above them; a group coming or going must reach those caches.
void CanvasGroup::OnEnable() { UiRegistry::Of(GetRuntime()).Invalidate(); }
void CanvasGroup::OnDisable() {
    if (auto* registry = GetRuntime().FindModule<UiRegistry>()) registry->Invalidate();
}
void CanvasGroup::OnDestroy() {
    if (auto* registry = GetRuntime().FindModule<UiRegistry>()) registry->Invalidate();
}

CanvasGroupState CanvasGroup::EffectiveState(const GameObject& object) {
    CanvasGroupState state;
    for (const GameObject* o = &object; o; o = o->Parent()) {
        bool stop = false;
        for (const auto& c : o->Components()) {
            auto* group = dynamic_cast<const CanvasGroup*>(c.get());
            // A skipped group does not count for ignoring parents either.
            if (!group || group->IsDestroyPending() || !group->IsEnabled()) continue;
            state.alpha *= group->_alpha;
            state.interactable = state.interactable && group->_interactable;
            state.blocksRaycasts = state.blocksRaycasts && group->_blocksRaycasts;
            stop = stop || group->_ignoreParentGroups;
        }
        // Checked after the whole component list, so the other groups on the same object still
        // count whatever their order.
        if (stop) break;
    }
    return state;
}

}  // namespace engine
