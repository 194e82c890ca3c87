// Selectable.h — the base of controls the pointer operates (Button, Slider, Scrollbar).
//
// A control takes input when it is interactable and every canvas group above it allows interaction. With
// the colour-tint transition its target graphic (by default the graphic on its own object) is tinted with
// the colour of its state — normal, pressed or disabled — times the colour multiplier; the tint is applied
// at once.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

enum class SelectableTransition { None, ColorTint };

struct ColorBlock {
    glm::vec4 normalColor{1.0f};
    glm::vec4 highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
    glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;

    static void Describe(TypeBuilder<ColorBlock>& b) {
        b.Name("engine::ColorBlock")
            .Field("normalColor", &ColorBlock::normalColor)
            .Field("highlightedColor", &ColorBlock::highlightedColor)
            .Field("pressedColor", &ColorBlock::pressedColor)
            .Field("selectedColor", &ColorBlock::selectedColor)
            .Field("disabledColor", &ColorBlock::disabledColor)
            .Field("colorMultiplier", &ColorBlock::colorMultiplier)
            .Field("fadeDuration", &ColorBlock::fadeDuration);
    }
};

class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Interactable, and allowed by the canvas groups above.
    bool IsInteractable() const;
    bool IsPressed() const { return _pressed; }

    Graphic* TargetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    SelectableTransition Transition() const { return _transition; }
    void SetTransition(SelectableTransition transition);
    const ColorBlock& Colors() const { return _colors; }
    void SetColors(const ColorBlock& colors);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

    static void Describe(TypeBuilder<Selectable>& b) {
        b.Name("engine::Selectable")
            .Field("_interactable", &Selectable::_interactable)
            .Field("_transition", &Selectable::_transition)
            .Field("_targetGraphic", &Selectable::_targetGraphic)
            .Field("_colors", &Selectable::_colors)
            .Command("SetInteractable", &Selectable::SetInteractable);
    }

protected:
    Selectable() = default;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Keeps the tint in step with canvas groups that change under it.
    void Update() override;
    void ApplyTint();

private:
    bool _interactable = true;
    SelectableTransition _transition = SelectableTransition::ColorTint;
    Ref<Graphic> _targetGraphic;
    ColorBlock _colors;
    bool _pressed = false;
};

}  // namespace engine
