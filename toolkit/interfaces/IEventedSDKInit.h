// IEventedSDKInit.h — an SDK initialiser that also reports its completion as an event.
#pragma once

#include "engine/core/Event.h"
#include "toolkit/interfaces/ISDKInit.h"

namespace toolkit {

class IEventedSDKInit : public ISDKInit {
public:
    virtual engine::Event<IEventedSDKInit&>& OnInitializeCompleted() = 0;
    virtual bool Initilized() const = 0;
};

}  // namespace toolkit
