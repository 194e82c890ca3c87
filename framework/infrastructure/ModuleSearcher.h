// ModuleSearcher.h — the module list: types marked IModule, initialised through InitializeModule.
#pragma once

#include "framework/infrastructure/IModule.h"
#include "framework/infrastructure/TypeSearcher.h"

namespace framework {

class ModuleSearcher final : public TypeSearcher<IModule, ModuleInfo> {
public:
    static void Describe(engine::TypeBuilder<ModuleSearcher>& b) {
        b.Name("framework::ModuleSearcher");
        DescribeFields(b);
    }

protected:
    ModuleInfo CreateNewInfo(const engine::TypeInfo& type) override { return ModuleInfo(type); }
};

}  // namespace framework
