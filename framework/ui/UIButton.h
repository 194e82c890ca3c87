// UIButton.h — a button that delivers its click once its press animation (the tween with the id "click" of
// its tween component) has completed. Clicks that come while the press plays raise the immediate event but
// add no second delivery. A button without such a tween (or with IsDefaultAnimationInteract off) delivers at
// once; the missing tween is warned about when the button is created.
#pragma once

#include <string_view>

#include "engine/core/ActionList.h"
#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"

namespace framework {

class UIButton final : public engine::Button {
public:
    static constexpr std::string_view ClickTweenId = "click";

    bool IsDefaultAnimationInteract = true;

    void OnPointerClick(engine::PointerEventData& eventData) override;
    bool IsClickAnimationPlaying() const { return _isClickAnimationPlaying; }
    // The editor-bound event raised at once on every accepted click.
    engine::ActionList& OnPointerClickedEvent() { return _onPointerClickedEvent; }

    static void Describe(engine::TypeBuilder<UIButton>& b);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnCompleteClick(const std::string& id);
    bool HasClickTween() const;
    void Deliver();

    engine::Ref<engine::tween::TweenAnimation> _clickTween;
    engine::ActionList _onPointerClickedEvent;
    // The pending delivery, and the part of it the last click without a press playing added.
    engine::Event<engine::PointerEventData&> _onPointerClicked;
    engine::HandlerId _onPointerClickedCurrent;
    engine::PointerEventData _pointerEventData;
    bool _isClickAnimationPlaying = false;
};

}  // namespace framework
