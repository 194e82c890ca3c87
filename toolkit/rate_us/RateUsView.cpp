/*
 * Runs the popup from its opening to its own destruction. Star taps start a walk in which each
 * star's animation calls for the next, and _fillFinished marks whether a walk is running. OK and
 * close arrive after their press animations and both end in Close, where _closing blocks anything
 * further.
 */
#include "toolkit/rate_us/RateUsView.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

namespace toolkit {

namespace tw = engine::tween;

namespace {
constexpr float kHolderSeconds = 0.3f;
constexpr float kHolderDelay = 0.2f;
}  // namespace

void RateUsView::Awake() {
    GetGameObject().SetActive(false);
    if (auto* ok = _okButtonAnimation.Get()) {
        _okButton = ok->GetComponent<engine::Button>();
        ok->AnimationComplete.Add(this, &RateUsView::OnOkButtonClicked);
    }
    if (auto* close = _closeButtonAnimation.Get()) close->AnimationComplete.Add(this, &RateUsView::OnCloseClicked);
    engine::DontDestroyOnLoad(GetGameObject());
}

void RateUsView::OnDestroy() {
    if (auto* ok = _okButtonAnimation.Get()) ok->AnimationComplete.Remove(this, &RateUsView::OnOkButtonClicked);
    if (auto* close = _closeButtonAnimation.Get()) close->AnimationComplete.Remove(this, &RateUsView::OnCloseClicked);
    for (auto& star : _starViews)
        if (auto* s = star.Get()) s->RateClicked.Remove(this, &RateUsView::OnStarClicked);
    _holderTween.Kill();
}

void RateUsView::Show(std::function<void(int)> submitted, std::function<void()> closed) {
    GetGameObject().SetActive(true);
    // OK stays disabled until a star is tapped, because the starting index 0 would otherwise
    // submit as one star.
    if (auto* ok = _okButton.Get()) ok->SetInteractable(false);
    if (auto* holder = _viewHolder.Get()) {
        holder->SetLocalScale(glm::vec3(0.0f));
        _holderTween = tw::Scale(*holder, 1.0f, kHolderSeconds).WithDelay(kHolderDelay).WithEase(tw::Ease::InOutQuad);
    }
    _fillFinished = true;
    for (std::size_t i = 0; i < _starViews.size(); ++i) {
        if (auto* star = _starViews[i].Get()) {
            star->Init(static_cast<int>(i));
            star->RateClicked.Add(this, &RateUsView::OnStarClicked);
        }
    }
    _rateUsSubmitted = std::move(submitted);
    _rateClosed = std::move(closed);
}

void RateUsView::OnStarClicked(int index) {
    if (_closing) return;
    if (auto* ok = _okButton.Get()) ok->SetInteractable(true);
    // A tap during a walk does not change its target.
    if (!_fillFinished) return;
    _fillFinished = false;
    SetFilledStars(_currentStarIndex, index);
}

// Advances one star per animation and calls itself from the completion. From 3 to 1 it empties
// stars 3 and 2, then plays the last-filled animation on 1. Going up, stars already filled are
// skipped first.
void RateUsView::SetFilledStars(int starIndex, int endIndex) {
    auto star = [this](int i) -> StarView* {
        return i >= 0 && i < static_cast<int>(_starViews.size()) ? _starViews[static_cast<std::size_t>(i)].Get() : nullptr;
    };
    while (starIndex < endIndex && star(starIndex) && star(starIndex)->IsFilled()) ++starIndex;
    StarView* current = star(starIndex);
    if (!current) {  // a template with fewer stars than the index
        // Ends the walk without moving _currentStarIndex, so a waiting OK is still submitted.
        OnWalkEnded();
        return;
    }
    // The animations may finish after the popup is destroyed; the reference then yields null and
    // the walk stops.
    engine::Ref<RateUsView> self(this);
    if (starIndex == endIndex) {
        _currentStarIndex = starIndex;
        current->PlayLastFilled([self] {
            if (auto* view = self.Get()) view->OnWalkEnded();
        });
    } else if (starIndex > endIndex) {
        current->PlayEmpty([self, starIndex, endIndex] {
            if (auto* view = self.Get()) view->SetFilledStars(starIndex - 1, endIndex);
        });
    } else {
        current->PlayFilled([self, starIndex, endIndex] {
            if (auto* view = self.Get()) view->SetFilledStars(starIndex + 1, endIndex);
        });
    }
}

void RateUsView::OnWalkEnded() {
    _fillFinished = true;
    // The flag is cleared as it is read, so one waiting OK submits once.
    if (std::exchange(_submitPending, false)) Submit();
}

void RateUsView::OnOkButtonClicked() {
    if (_closing) return;
    if (!_fillFinished) {  // stars still walking: submit the count they end on
        _submitPending = true;
        return;
    }
    Submit();
}

void RateUsView::Submit() {
    if (_closing) return;
    // The index counts from zero: index 4 is submitted as 5 stars.
    if (_rateUsSubmitted) _rateUsSubmitted(_currentStarIndex + 1);
    Close();
}

void RateUsView::OnCloseClicked() {
    // Drops a waiting OK, so closing during a walk submits nothing.
    _submitPending = false;
    Close();
}

void RateUsView::Close() {
    if (_closing) return;
    _closing = true;
    engine::Ref<RateUsView> self(this);
    auto finish = [self] {
        RateUsView* view = self.Get();
        if (!view) return;
        // Runs from a local copy, so the function stays alive for the whole call, and before the
        // popup is destroyed.
        if (auto closed = view->_rateClosed) closed();
        engine::Destroy(view->GetGameObject());
    };
    if (auto* holder = _viewHolder.Get()) {
        // The opening tween may still be running and would compete for the same scale.
        _holderTween.Kill();
        _holderTween =
            tw::Scale(*holder, 0.0f, kHolderSeconds).WithDelay(kHolderDelay).WithEase(tw::Ease::InOutQuad).OnComplete(finish);
    } else {
        finish();
    }
}

}  // namespace toolkit
