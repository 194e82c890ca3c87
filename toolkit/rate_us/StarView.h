// StarView.h — one star of the rate-us popup: a button that reports its index, and a filled-star image that is
// scaled in (filled), in with a larger bounce (the last one filled) or out (empty). The star counts as filled while
// that image's horizontal scale is above 0.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "toolkit/rate_us/ScaleAnimationSettings.h"

namespace toolkit {

class StarView final : public engine::Behaviour {
public:
    engine::Event<int> RateClicked;

    void Init(int index) { _index = index; }
    int Index() const { return _index; }
    void PlayFilled(std::function<void()> animationComplete);
    void PlayLastFilled(std::function<void()> animationComplete);
    void PlayEmpty(std::function<void()> animationComplete);
    bool IsFilled() const;

    static void Describe(engine::TypeBuilder<StarView>& b) {
        b.Name("toolkit::StarView")
            .Field("_index", &StarView::_index)
            .Field("_button", &StarView::_button)
            .Field("_filledStar", &StarView::_filledStar)
            .Field("_fillSettings", &StarView::_fillSettings)
            .Field("_lastSettings", &StarView::_lastSettings)
            .Field("_emptySettings", &StarView::_emptySettings);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClicked();
    void PlayIn(const ScaleAnimationSettings& settings, float settle, std::function<void()> animationComplete);

    int _index = 0;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _filledStar;
    ScaleAnimationSettings _fillSettings;
    ScaleAnimationSettings _lastSettings;
    ScaleAnimationSettings _emptySettings;
    engine::tween::Tween _first;
    engine::tween::Tween _second;
};

}  // namespace toolkit
