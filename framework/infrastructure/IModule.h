// IModule.h — marker of the types the boot installer initialises from the module list, through their
// static InitializeModule(container).
#pragma once

namespace framework {

class IModule {
public:
    virtual ~IModule() = default;
};

}  // namespace framework
