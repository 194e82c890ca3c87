#include "toolkit/rate_us/StarView.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/ValueTweens.h"

namespace toolkit {

namespace tw = engine::tween;

void StarView::Awake() {
    if (auto* star = _filledStar.Get()) star->GetTransform().SetLocalScale(glm::vec3(0.0f));
    if (auto* button = _button.Get()) button->OnClick().AddListener(this, &StarView::OnClicked);
}

void StarView::OnDestroy() {
    if (auto* button = _button.Get()) button->OnClick().RemoveListener(this, &StarView::OnClicked);
    _running.Kill();
}

void StarView::OnClicked() { RateClicked.Raise(_index); }

bool StarView::IsFilled() const {
    auto* star = _filledStar.Get();
    return star && star->GetTransform().LocalScale().x > 0.0f;
}

void StarView::PlayIn(const ScaleAnimationSettings& settings, float settle, std::function<void()> animationComplete) {
    engine::Transform& star = _filledStar->GetTransform();
    _running = tw::NewSequence()
                   .Append(tw::Scale(star, settings.Scale, settings.Duration).WithDelay(settings.Delay).WithEase(settings.Ease))
                   .Append(tw::Scale(star, glm::vec3(1.0f), settle).WithEase(tw::Ease::InOutQuad))
                   .OnComplete([done = std::move(animationComplete)] {
                       if (done) done();
                   });
}

void StarView::PlayFilled(std::function<void()> animationComplete) { PlayIn(_fillSettings, 0.05f, std::move(animationComplete)); }

void StarView::PlayLastFilled(std::function<void()> animationComplete) {
    PlayIn(_lastSettings, 0.1f, std::move(animationComplete));
}

void StarView::PlayEmpty(std::function<void()> animationComplete) {
    engine::Transform& star = _filledStar->GetTransform();
    _running = tw::NewSequence()
                   .Append(tw::Scale(star, _emptySettings.Scale, _emptySettings.Duration)
                               .WithDelay(_emptySettings.Delay)
                               .WithEase(_emptySettings.Ease))
                   .OnComplete([done = std::move(animationComplete)] {
                       if (done) done();
                   });
}

}  // namespace toolkit
