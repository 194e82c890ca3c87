// IRemoteConfig.h — a remote-configuration provider.
#pragma once

#include <string>

#include "engine/core/Task.h"
#include "toolkit/interfaces/IToolkitObject.h"

namespace toolkit {

class IRemoteConfig : public virtual IToolkitObject {
public:
    virtual std::string GetConfigVersion() = 0;
    virtual void RaiseEventConfigUpdated() = 0;
    // Returns a task, so a provider may finish later; a caller that must not wait can Forget it,
    // as start-up does.
    virtual engine::Task<> InitAsync() = 0;
    virtual bool IsInitialized() = 0;
};

}  // namespace toolkit
