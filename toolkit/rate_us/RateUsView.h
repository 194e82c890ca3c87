// RateUsView.h — the rate-us popup: five stars, OK and close. It opens with its panel scaling in; a tap on a star
// walks the filled stars to it one at a time; OK submits the star count and close only closes, each after its
// button's press animation; closing scales the panel out, then runs the close callback and removes the popup.
//
// An OK pressed while stars still fill waits for the walk to end, then submits its count. A closing popup takes
// no further answer. It survives scene loads.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "toolkit/rate_us/RateUsScaleAnimation.h"
#include "toolkit/rate_us/StarView.h"

namespace toolkit {

class RateUsView final : public engine::Behaviour {
public:
    void Show(std::function<void(int)> submitted, std::function<void()> closed);

    int CurrentStarIndex() const { return _currentStarIndex; }
    bool FillFinished() const { return _fillFinished; }

    static void Describe(engine::TypeBuilder<RateUsView>& b) {
        b.Name("toolkit::RateUsView")
            .Field("_okButtonAnimation", &RateUsView::_okButtonAnimation)
            .Field("_closeButtonAnimation", &RateUsView::_closeButtonAnimation)
            .Field("_starViews", &RateUsView::_starViews)
            .Field("_viewHolder", &RateUsView::_viewHolder);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnOkButtonClicked();
    void OnCloseClicked();
    void Close();
    void OnStarClicked(int index);
    void SetFilledStars(int starIndex, int endIndex);
    void OnWalkEnded();
    void Submit();

    std::function<void(int)> _rateUsSubmitted;
    std::function<void()> _rateClosed;
    engine::Ref<RateUsScaleAnimation> _okButtonAnimation;
    engine::Ref<RateUsScaleAnimation> _closeButtonAnimation;
    std::vector<engine::Ref<StarView>> _starViews;
    engine::Ref<engine::Transform> _viewHolder;
    int _currentStarIndex = 0;
    bool _fillFinished = false;
    engine::Ref<engine::Button> _okButton;
    bool _submitPending = false;
    bool _closing = false;
    engine::tween::Tween _holderTween;
};

}  // namespace toolkit
