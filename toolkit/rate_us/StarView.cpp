/*
 * Animates one rating star by tweening the scale of its filled image and passes button clicks on
 * through RateClicked. Awake hides the image at scale 0, and the fill animations go through
 * PlayIn, which overshoots and then settles at 1. IsFilled reads that same scale instead of a
 * flag, so it can turn true before an animation completes.
 */
#include "toolkit/rate_us/StarView.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

namespace toolkit {

namespace tw = engine::tween;

void StarView::Awake() {
    if (auto* star = _filledStar.Get()) star->GetTransform().SetLocalScale(glm::vec3(0.0f));
    if (auto* button = _button.Get()) button->OnClick().AddListener(this, &StarView::OnClicked);
}

// Removes the same target and method pair that Awake added, then kills both tweens.
void StarView::OnDestroy() {
    if (auto* button = _button.Get()) button->OnClick().RemoveListener(this, &StarView::OnClicked);
    _first.Kill();
    _second.Kill();
}

void StarView::OnClicked() { RateClicked.Raise(_index); }

bool StarView::IsFilled() const {
    auto* star = _filledStar.Get();
    return star && star->GetTransform().LocalScale().x > 0.0f;
}

// With the struct defaults and a settle of 0.05, the image grows to 1.1 in 0.2 s and is back at 1
// after 0.25 s.
void StarView::PlayIn(const ScaleAnimationSettings& settings, float settle, std::function<void()> animationComplete) {
    // Two tweens chained by completion rather than one sequence: a sequence of two tweens on one property can end
    // on the first tween's value when its last frame re-renders the earlier item.
    engine::Ref<StarView> self(this);
    _first = tw::Scale(_filledStar->GetTransform(), settings.Scale, settings.Duration)
                 .WithDelay(settings.Delay)
                 .WithEase(settings.Ease)
                 .OnComplete([self, settle, done = std::move(animationComplete)]() mutable {
                     StarView* star = self.Get();
                     // If the star or its image is gone by now, the chain ends here and the
                     // caller's callback is not run.
                     if (!star || !star->_filledStar) return;
                     star->_second = tw::Scale(star->_filledStar->GetTransform(), glm::vec3(1.0f), settle)
                                         .WithEase(tw::Ease::InOutQuad)
                                         .OnComplete([done = std::move(done)] {
                                             if (done) done();
                                         });
                 });
}

void StarView::PlayFilled(std::function<void()> animationComplete) { PlayIn(_fillSettings, 0.05f, std::move(animationComplete)); }

void StarView::PlayLastFilled(std::function<void()> animationComplete) {
    PlayIn(_lastSettings, 0.1f, std::move(animationComplete));
}

// A single tween without a settle step. The star reads as empty afterwards only if
// _emptySettings.Scale has x at 0 or below; the struct default is 1.1.
void StarView::PlayEmpty(std::function<void()> animationComplete) {
    _first = tw::Scale(_filledStar->GetTransform(), _emptySettings.Scale, _emptySettings.Duration)
                 .WithDelay(_emptySettings.Delay)
                 .WithEase(_emptySettings.Ease)
                 .OnComplete([done = std::move(animationComplete)] {
                     if (done) done();
                 });
}

}  // namespace toolkit
