// ServiceSearcher.h — the service list: types marked IService, initialised through InitializeService.
#pragma once

#include "framework/infrastructure/IService.h"
#include "framework/infrastructure/TypeSearcher.h"

namespace framework {

class ServiceSearcher final : public TypeSearcher<IService, ServiceInfo> {
public:
    static void Describe(engine::TypeBuilder<ServiceSearcher>& b) {
        b.Name("framework::ServiceSearcher");
        DescribeFields(b);
    }

protected:
    ServiceInfo CreateNewInfo(const engine::TypeInfo& type) override { return ServiceInfo(type); }
};

}  // namespace framework
