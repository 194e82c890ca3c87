// LayoutGroup.h — the base of the layout groups: places the active children of its RectTransform.
//
// Children are driven as in the usual engine: anchored to the group's top-left, their positions (and
// sizes, where the group controls them) set by the group. A child with an enabled LayoutElement that
// ignores layout is left alone. Layouts are rebuilt in one pass over a layout root (sizes children first,
// then positions parents first; LayoutRebuilder.h) whenever a group's inputs changed (its size, its
// settings, its children and their sizes) — so a tween may move a child until something else changes —
// or at once with LayoutRebuilder::ForceRebuildLayoutImmediate.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

class RectTransform;

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct RectOffset {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;

    static void Describe(TypeBuilder<RectOffset>& b) {
        b.Name("engine::RectOffset")
            .Field("left", &RectOffset::left)
            .Field("right", &RectOffset::right)
            .Field("top", &RectOffset::top)
            .Field("bottom", &RectOffset::bottom);
    }
};

class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutController {
public:
    RectOffset Padding() const { return _padding; }
    void SetPadding(RectOffset padding) {
        _padding = padding;
        SettingsChanged();
    }
    TextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment) {
        _childAlignment = alignment;
        SettingsChanged();
    }

    float MinWidth() const override { return _totalMin[0]; }
    float PreferredWidth() const override { return _totalPreferred[0]; }
    float FlexibleWidth() const override { return _totalFlexible[0]; }
    float MinHeight() const override { return _totalMin[1]; }
    float PreferredHeight() const override { return _totalPreferred[1]; }
    float FlexibleHeight() const override { return _totalFlexible[1]; }

    RectTransform& GetRectTransform() const;
    // The children it places, in order.
    std::vector<RectTransform*> RectChildren() const;

    // For the rebuild pass: whether anything it reads changed since it was last laid out.
    bool NeedsRebuild() const { return InputSignature() != _builtSignature; }
    void MarkBuilt() { _builtSignature = InputSignature(); }
    void MarkDirty() { _builtSignature = 0; }

    static void Describe(TypeBuilder<LayoutGroup>& b) {
        b.Name("engine::LayoutGroup")
            .Field("_padding", &LayoutGroup::_padding)
            .Field("_childAlignment", &LayoutGroup::_childAlignment);
    }

protected:
    LayoutGroup() = default;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void SettingsChanged() { ++_settingsVersion; }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float TotalMin(int axis) const { return _totalMin[axis]; }
    float TotalPreferred(int axis) const { return _totalPreferred[axis]; }
    float TotalFlexible(int axis) const { return _totalFlexible[axis]; }
    // 0 start, 0.5 middle, 1 end of the axis (x left to right, y top to bottom).
    float AlignmentOnAxis(int axis) const;
    // Where content `requiredSpaceWithoutPadding` long starts so that the alignment holds.
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Places a child `position` from the group's left (x) or top (y) edge, keeping or setting its size.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position);
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);

private:
    std::uint64_t InputSignature() const;

    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    float _totalMin[2] = {0, 0};
    float _totalPreferred[2] = {0, 0};
    float _totalFlexible[2] = {0, 0};
    std::uint64_t _settingsVersion = 0;
    std::uint64_t _builtSignature = 0;
};

}  // namespace engine
