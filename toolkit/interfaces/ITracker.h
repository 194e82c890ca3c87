// ITracker.h — an analytics destination. It sees the event's own kind (balance and level-up events carry
// their data in their own fields).
#pragma once

#include "toolkit/interfaces/IToolkitObject.h"

namespace toolkit {

class DesignEvent;

class ITracker : public virtual IToolkitObject {
public:
    virtual void TrackEvent(const DesignEvent& designEvent) = 0;
};

}  // namespace toolkit
