// IPushNotificationService.h — a push-notification service.
#pragma once

#include "toolkit/interfaces/IToolkitObject.h"

namespace toolkit {

class IPushNotificationService : public virtual IToolkitObject {
public:
    virtual void Init() = 0;
};

}  // namespace toolkit
