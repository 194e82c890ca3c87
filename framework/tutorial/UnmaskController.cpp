/*
 * Copies the target's position to the hole every frame, so it follows a moving target, and sets
 * the background's alpha for debugging.
 */
#include "framework/tutorial/UnmaskController.h"

#include "engine/core/GameObject.h"

namespace framework {

void UnmaskController::Start() {
    if (EnableDebug && _bgImage) _bgImage->SetAlpha(0.3f);  // the overlay stays visible while authoring
}

void UnmaskController::Update() {
    engine::Transform* target = _target.Get();
    if (!target || !_unmask || !IsActiveAndEnabled()) return;
    _unmask->GetTransform().SetPosition(target->Position());
}

}  // namespace framework
