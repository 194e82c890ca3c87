// HorizontalOrVerticalLayoutGroup.h — children in a row or a column, `spacing` apart inside the padding.
//
// Along the main axis each child takes its preferred size (or its own size when the group does not control
// it), spare room goes to flexible children (every child is flexible with force-expand on), and with no
// flexible child the row is placed by the child alignment. Across, a child spans the inner size when
// flexible, else takes its preferred size, aligned by the child alignment.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) {
        _spacing = spacing;
        SettingsChanged();
    }
    bool ChildControlWidth() const { return _childControlWidth; }
    void SetChildControlWidth(bool value) {
        _childControlWidth = value;
        SettingsChanged();
    }
    bool ChildControlHeight() const { return _childControlHeight; }
    void SetChildControlHeight(bool value) {
        _childControlHeight = value;
        SettingsChanged();
    }
    bool ChildForceExpandWidth() const { return _childForceExpandWidth; }
    void SetChildForceExpandWidth(bool value) {
        _childForceExpandWidth = value;
        SettingsChanged();
    }
    bool ChildForceExpandHeight() const { return _childForceExpandHeight; }
    void SetChildForceExpandHeight(bool value) {
        _childForceExpandHeight = value;
        SettingsChanged();
    }
    bool ReverseArrangement() const { return _reverseArrangement; }
    void SetReverseArrangement(bool value) {
        _reverseArrangement = value;
        SettingsChanged();
    }

    static void Describe(TypeBuilder<HorizontalOrVerticalLayoutGroup>& b) {
        b.Name("engine::HorizontalOrVerticalLayoutGroup")
            .Base<LayoutGroup>()
            .Field("_spacing", &HorizontalOrVerticalLayoutGroup::_spacing)
            .Field("_childControlWidth", &HorizontalOrVerticalLayoutGroup::_childControlWidth)
            .Field("_childControlHeight", &HorizontalOrVerticalLayoutGroup::_childControlHeight)
            .Field("_childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::_childForceExpandWidth)
            .Field("_childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::_childForceExpandHeight)
            .Field("_reverseArrangement", &HorizontalOrVerticalLayoutGroup::_reverseArrangement);
    }

protected:
    HorizontalOrVerticalLayoutGroup() = default;
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void ChildSizes(const RectTransform& child, int axis, bool controlSize, bool forceExpand, float& min,
                    float& preferred, float& flexible) const;

    float _spacing = 0.0f;
    bool _childControlWidth = false;
    bool _childControlHeight = false;
    bool _childForceExpandWidth = true;
    bool _childForceExpandHeight = true;
    bool _reverseArrangement = false;
};

}  // namespace engine
