// TutorialPopup.h — the tutorial's text popup: placed next to an origin (or at its offset alone for a zero
// origin), moved back onto the screen where it would stick out, and typing its text over Duration. It
// closes on its close event while shown.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/TypeRegistry.h"
#include "engine/data/GameEvent.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/popups/ParamsPopup.h"
#include "framework/tutorial/TutorialPopupData.h"

namespace framework {

class TutorialPopupBase : public ParamsPopup<TutorialPopupEvent, TutorialPopupData> {
protected:
    TutorialPopupBase() = default;
};

class TutorialPopup final : public TutorialPopupBase {
public:
    float Duration = 0.0f;

    void SetParams(const TutorialPopupData& data) override;
    void SetupPosition(glm::vec3 offsetVector, glm::vec3 originPosition);
    // The move that brings the popup's rectangle inside the screen: up before down, left before right.
    glm::vec3 CalculateVisibilityOffset() const;
    // Types the record's text into the label. Nothing calls it.
    void SetText(const TutorialPopupData& data);
    void OnClose() { Close(); }

    static void Describe(engine::TypeBuilder<TutorialPopup>& b) {
        b.Name("framework::TutorialPopup");
        DescribeFields(b);
        b.Field("Duration", &TutorialPopup::Duration)
            .Field("_onCloseEvent", &TutorialPopup::_onCloseEvent)
            .Field("_text", &TutorialPopup::_text);
    }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnShown() override;
    void OnHidden() override;

private:
    engine::Ref<engine::GameEvent> _onCloseEvent;
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::tween::Tween _typing;
};

}  // namespace framework
