// LayoutElement.h — authored layout sizes for an object (negative: no opinion), or "ignore me".
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

// Stores authored sizes and returns them unchanged when layout code asks, so both calculate
// methods are empty: there is nothing to derive from children or content. The setters only store
// values and notify no one, unlike those of the layout groups, which bump a settings version. A
// group can notice a change only by reading the sizes again.
class LayoutElement final : public Behaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    bool IgnoreLayout() const override { return _ignoreLayout; }
    void SetIgnoreLayout(bool ignore) { _ignoreLayout = ignore; }
    // Both axes are written together and nothing is clamped. To constrain only the width, pass a
    // negative height, as in (120, -1); this also clears any height set earlier.
    void SetMinSize(glm::vec2 size) { _minWidth = size.x, _minHeight = size.y; }
    void SetPreferredSize(glm::vec2 size) { _preferredWidth = size.x, _preferredHeight = size.y; }
    void SetFlexibleSize(glm::vec2 size) { _flexibleWidth = size.x, _flexibleHeight = size.y; }

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    // Negative values are passed on as they are, so the caller has to treat them as no opinion
    // before doing arithmetic with them.
    float MinWidth() const override { return _minWidth; }
    float PreferredWidth() const override { return _preferredWidth; }
    float FlexibleWidth() const override { return _flexibleWidth; }
    float MinHeight() const override { return _minHeight; }
    float PreferredHeight() const override { return _preferredHeight; }
    float FlexibleHeight() const override { return _flexibleHeight; }

    static void Describe(TypeBuilder<LayoutElement>& b) {
        b.Name("engine::LayoutElement")
            .Field("_ignoreLayout", &LayoutElement::_ignoreLayout)
            .Field("_minWidth", &LayoutElement::_minWidth)
            .Field("_minHeight", &LayoutElement::_minHeight)
            .Field("_preferredWidth", &LayoutElement::_preferredWidth)
            .Field("_preferredHeight", &LayoutElement::_preferredHeight)
            .Field("_flexibleWidth", &LayoutElement::_flexibleWidth)
            .Field("_flexibleHeight", &LayoutElement::_flexibleHeight);
    }

private:
    bool _ignoreLayout = false;
    // The defaults are -1 rather than 0 because 0 is a real request for no size, while a negative
    // value leaves the decision to others.
    float _minWidth = -1;
    float _minHeight = -1;
    float _preferredWidth = -1;
    float _preferredHeight = -1;
    float _flexibleWidth = -1;
    float _flexibleHeight = -1;
};

}  // namespace engine
