/*
 * Builds tweens for UI components by pairing a getter with a setter and handing both to
 * ObjectValue with the object, the end value and the duration. Those lambdas capture nothing and
 * get the object as an argument, so they hold no pointer that could outlive it. Typed text takes
 * another route, through a callback that captures a Ref to its label.
 */
#include "engine/tween/UiTweens.h"

#include "engine/tween/TextTyping.h"
#include "engine/tween/detail/ObjectValue.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::tween {

using detail::ObjectValue;

Tween Alpha(CanvasGroup& group, float end, float duration) {
    return ObjectValue<float>(
        group, [](CanvasGroup& g) { return g.Alpha(); }, [](CanvasGroup& g, float a) { g.SetAlpha(a); }, end,
        duration);
}

// The animated value is the alpha alone, so the tween carries no red, green or blue of its own.
Tween Alpha(Graphic& graphic, float end, float duration) {
    return ObjectValue<float>(
        graphic, [](Graphic& g) { return g.Color().a; }, [](Graphic& g, float a) { g.SetAlpha(a); }, end,
        duration);
}

// Drives all four channels, so running it beside Alpha on the same graphic sets alpha from both.
Tween Color(Graphic& graphic, glm::vec4 end, float duration) {
    return ObjectValue<glm::vec4>(
        graphic, [](Graphic& g) { return g.Color(); }, [](Graphic& g, glm::vec4 c) { g.SetColor(c); }, end,
        duration);
}

Tween AnchoredPosition(RectTransform& rect, glm::vec2 end, float duration) {
    return ObjectValue<glm::vec2>(
        rect, [](RectTransform& r) { return r.AnchoredPosition(); },
        [](RectTransform& r, glm::vec2 p) { r.SetAnchoredPosition(p); }, end, duration);
}

Tween SizeDelta(RectTransform& rect, glm::vec2 end, float duration) {
    return ObjectValue<glm::vec2>(
        rect, [](RectTransform& r) { return r.SizeDelta(); },
        [](RectTransform& r, glm::vec2 s) { r.SetSizeDelta(s); }, end, duration);
}

Tween Pivot(RectTransform& rect, glm::vec2 end, float duration) {
    return ObjectValue<glm::vec2>(
        rect, [](RectTransform& r) { return r.Pivot(); }, [](RectTransform& r, glm::vec2 p) { r.SetPivot(p); },
        end, duration);
}

Tween FillAmount(Image& image, float end, float duration) {
    return ObjectValue<float>(
        image, [](Image& i) { return i.FillAmount(); }, [](Image& i, float f) { i.SetFillAmount(f); }, end,
        duration);
}

Tween TypeText(Text& label, std::string fullText, float duration) {
    Ref<Text> ref(label);
    Tween t = TypeText(
        [ref](const std::string& shown) {
            // The label may be destroyed before the tween ends, so it is looked up through the Ref
            // at each call.
            if (Text* l = ref.Get()) l->SetText(shown);
        },
        std::move(fullText), duration);
    // The callback overload is not given the label, so the target is set here; this lets
    // KillByTarget find the tween and ends it when the label goes.
    t.WithTarget(label);
    return t;
}

}  // namespace engine::tween
