// IService.h — marker of the types the boot installer initialises from the service list, through their
// static InitializeService(container, parentTransform).
#pragma once

namespace framework {

class IService {
public:
    virtual ~IService() = default;
};

}  // namespace framework
