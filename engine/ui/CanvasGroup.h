// CanvasGroup.h — alpha and input switches for a whole UI subtree.
//
// The effective values of an object multiply the alphas and AND the flags of every enabled group on it and
// above it, up to and including the first group that ignores its parents' groups:
//   alpha           scales what is drawn; a group at alpha 0 still catches the pointer,
//   interactable    off: selectables below (buttons, sliders) ignore the pointer, but still catch it,
//   blocksRaycasts  off: the pointer passes through the graphics below to whatever lies behind.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

class GameObject;

struct CanvasGroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

class CanvasGroup final : public Behaviour {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { _ignoreParentGroups = value; }

    // What the groups on `object` and above it add up to.
    static CanvasGroupState EffectiveState(const GameObject& object);

    static void Describe(TypeBuilder<CanvasGroup>& b) {
        b.Name("engine::CanvasGroup")
            .Field("_alpha", &CanvasGroup::_alpha)
            .Field("_interactable", &CanvasGroup::_interactable)
            .Field("_blocksRaycasts", &CanvasGroup::_blocksRaycasts)
            .Field("_ignoreParentGroups", &CanvasGroup::_ignoreParentGroups)
            .Command("SetAlpha", &CanvasGroup::SetAlpha)
            .Command("SetInteractable", &CanvasGroup::SetInteractable)
            .Command("SetBlocksRaycasts", &CanvasGroup::SetBlocksRaycasts);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace engine
