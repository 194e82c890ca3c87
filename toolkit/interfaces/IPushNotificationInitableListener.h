// IPushNotificationInitableListener.h — a push listener with its own start and end.
#pragma once

#include "toolkit/interfaces/IPushNotificationListener.h"

namespace toolkit {

class IPushNotificationInitableListener : public IPushNotificationListener {
public:
    virtual void Init() = 0;
    virtual void Dispose() = 0;
};

}  // namespace toolkit
