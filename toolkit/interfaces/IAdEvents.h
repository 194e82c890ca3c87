// IAdEvents.h — a sink for ad events of an SDK.
#pragma once

#include <string>

#include "toolkit/events_observer/EventEnums.h"
#include "toolkit/interfaces/IToolkitObject.h"

namespace toolkit {

class IAdEvents : public virtual IToolkitObject {
public:
    virtual void SendAdEvent(AdActionsEnum adAction, AdTypes adType, const std::string& adSdkName,
                             const std::string& adPlacement) = 0;
};

}  // namespace toolkit
