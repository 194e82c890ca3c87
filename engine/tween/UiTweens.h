// UiTweens.h — tweens of UI properties: alphas, colours, rectangle placement, fill and typed text.
// Each targets the component it changes (it ends silently with it; KillByTarget finds it).
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace engine::tween {

Tween Alpha(CanvasGroup& group, float end, float duration);
// The alpha of the graphic's own colour.
Tween Alpha(Graphic& graphic, float end, float duration);
Tween Color(Graphic& graphic, glm::vec4 end, float duration);

Tween AnchoredPosition(RectTransform& rect, glm::vec2 end, float duration);
Tween SizeDelta(RectTransform& rect, glm::vec2 end, float duration);
Tween Pivot(RectTransform& rect, glm::vec2 end, float duration);

Tween FillAmount(Image& image, float end, float duration);

// Types `fullText` into the label over `duration` (see TextTyping.h).
Tween TypeText(Text& label, std::string fullText, float duration);

}  // namespace engine::tween
