// IElement.h — something shown and hidden as a whole (screens, popups).
#pragma once

namespace framework {

class IElement {
public:
    virtual ~IElement() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace framework
