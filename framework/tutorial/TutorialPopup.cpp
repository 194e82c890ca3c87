/*
 * Fills, places and types the tutorial popup each time it receives parameters. SetParams drives
 * the work: it empties the label, positions the rectangle, starts the typing tween and rebuilds
 * the layout. The popup listens to its close event between OnShown and OnHidden, and hiding also
 * stops the typing.
 */
#include "framework/tutorial/TutorialPopup.h"

#include <algorithm>
#include <array>

#include "engine/core/Screen.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/LayoutRebuilder.h"

namespace framework {

void TutorialPopup::Awake() { _rectTransform = dynamic_cast<engine::RectTransform*>(&GetTransform()); }

// Repeats the clean-up of OnHidden because the popup may be destroyed while still shown.
void TutorialPopup::OnDestroy() {
    _typing.Kill();
    if (engine::GameEvent* close = _onCloseEvent.Get()) close->RemoveListener(this, &TutorialPopup::OnClose);
    TutorialPopupBase::OnDestroy();
}

void TutorialPopup::SetParams(const TutorialPopupData& data) {
    _text->SetText("");
    SetupPosition(data.OffsetVector, data.OriginPosition);
    SetText(data);
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*_rectTransform);
}

void TutorialPopup::SetText(const TutorialPopupData& data) {
    // A typing tween still running from an earlier text would write into the same label as the new
    // one.
    _typing.Kill();
    _text->SetRichText(true);
    _typing = engine::tween::TypeText(*_text, data.Text, Duration);
}

void TutorialPopup::SetupPosition(glm::vec3 offsetVector, glm::vec3 originPosition) {
    // Compares the squared length, so an origin shorter than about 0.00001 counts as zero and the
    // offset becomes the anchored position.
    if (glm::dot(originPosition, originPosition) < 9.9999994e-11f)
        _rectTransform->SetAnchoredPosition({offsetVector.x, offsetVector.y});
    else
        _rectTransform->SetPosition(originPosition + offsetVector);
    _rectTransform->SetPosition(_rectTransform->Position() + CalculateVisibilityOffset());
}

// Compares world corners directly with the screen size in pixels. On a 1920 wide screen, max.x =
// 2000 gives offset.x = -80, and min.y = -30 gives offset.y = 30. A popup larger than the screen
// is aligned to the bottom and right edges and sticks out at the others.
glm::vec3 TutorialPopup::CalculateVisibilityOffset() const {
    std::array<glm::vec3, 4> corners;
    _rectTransform->GetWorldCorners(corners);
    glm::vec2 min = corners[0], max = corners[0];
    for (const glm::vec3& c : corners) {
        min = glm::min(min, glm::vec2(c));
        max = glm::max(max, glm::vec2(c));
    }
    const auto width = static_cast<float>(engine::Screen::Width());
    const auto height = static_cast<float>(engine::Screen::Height());
    glm::vec3 offset(0.0f);
    if (min.y < 0.0f)
        offset.y = -min.y;
    else if (max.y > height)
        offset.y = height - max.y;
    if (max.x > width)
        offset.x = width - max.x;
    else if (min.x < 0.0f)
        offset.x = -min.x;
    return offset;
}

void TutorialPopup::OnShown() {
    if (engine::GameEvent* close = _onCloseEvent.Get()) close->AddListener(this, &TutorialPopup::OnClose);
}

void TutorialPopup::OnHidden() {
    if (engine::GameEvent* close = _onCloseEvent.Get()) close->RemoveListener(this, &TutorialPopup::OnClose);
    _typing.Kill();
    _text->SetText("");
}

}  // namespace framework
