/*
 * Swaps a filled and a blank image, either at once or through a sequence that the caller plays.
 */
#include "framework/ui/items/Star.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/tween/ValueTweens.h"

namespace framework {

void Star::SetBlank() {
    _star->GetGameObject().SetActive(false);
    _blank->GetGameObject().SetActive(true);
}

void Star::SetFilled() {
    _star->GetGameObject().SetActive(true);
    _blank->GetGameObject().SetActive(false);
}

void Star::Fade() { _star->SetAlpha(0.0f); }

engine::tween::Sequence Star::GetFilledAnimation() {
    using namespace engine::tween;
    // The start pose is set while the sequence is being built, not when it plays.
    _star->GetTransform().SetLocalScale(glm::vec3(1.5f));
    Fade();
    Sequence sequence = NewSequence();
    // The swap is a step of the sequence, so the blank image stays up until the star's turn comes.
    sequence.Append(CallAfter(0.0f, [this] { SetFilled(); }, /*unscaled=*/true).WithTarget(*this))
        .Join(Scale(_star->GetTransform(), 1.0f, 0.5f))
        .Join(Alpha(*_star, 1.0f, 0.5f).WithEase(Ease::InQuad))
        .Join(Rotation(GetTransform(), glm::vec3(0.0f, 0.0f, -30.0f), 0.3f).WithLoops(2, LoopType::Yoyo));
    // Handed over paused, so the caller decides when it runs.
    sequence.Pause();
    return sequence;
}

}  // namespace framework
