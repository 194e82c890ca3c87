// ISDKInit.h — an SDK initialiser, awaited in turn at the toolkit's start-up.
#pragma once

#include "engine/core/Task.h"
#include "toolkit/interfaces/IToolkitObject.h"

namespace toolkit {

class ISDKInit : public virtual IToolkitObject {
public:
    virtual engine::Task<> InitializeAsync() = 0;
    virtual void DebugInitilize() = 0;
};

}  // namespace toolkit
