// ILayoutElement.h — what layout groups ask of a child, and what they do to it.
//
// Sizes are in canvas units; a negative value means "no opinion". Inputs are calculated children first,
// horizontal before vertical, so a text knows its width before it is asked for its height.
#pragma once

namespace engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
    virtual float MinWidth() const = 0;
    virtual float PreferredWidth() const = 0;
    virtual float FlexibleWidth() const = 0;
    virtual float MinHeight() const = 0;
    virtual float PreferredHeight() const = 0;
    virtual float FlexibleHeight() const = 0;
};

// Places children: called parents first, horizontal before vertical.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// A layout element that takes no part in its parent's layout.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool IgnoreLayout() const = 0;
};

}  // namespace engine
