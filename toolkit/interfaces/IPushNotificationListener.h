// IPushNotificationListener.h — turns a push SDK's callbacks into the toolkit's push bus events.
#pragma once

#include <string>

#include "toolkit/interfaces/IToolkitObject.h"

namespace toolkit {

class IPushNotificationListener : public virtual IToolkitObject {
public:
    virtual void RaisePushOpened(const std::string& message) = 0;
    virtual void RaisePushReceived(const std::string& message) = 0;
    virtual void RaisePushRegistered(bool success, const std::string& token) = 0;
};

}  // namespace toolkit
