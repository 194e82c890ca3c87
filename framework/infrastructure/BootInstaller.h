// BootInstaller.h — builds the dependency-injection container from the service list, then the module list.
//
// Each entry names a type by its full name; the type must be registered with the list's marker (IService or
// IModule) and declare its static initialiser (see TypeInitializer.h), which binds the type into the container.
// Unknown names and missing initialisers are logged and skipped; an error raised by an initialiser ends the
// installation and reaches the context.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/di/MonoInstaller.h"
#include "framework/infrastructure/ModuleSearcher.h"
#include "framework/infrastructure/ServiceSearcher.h"

namespace engine::di {
class ProjectContext;
}

namespace framework {

class BootInstaller final : public engine::di::MonoInstaller {
public:
    static constexpr std::string_view ServiceSearcherPath = "TypeSearchers/ServiceSearcher";
    static constexpr std::string_view ModuleSearcherPath = "TypeSearchers/ModuleSearcher";

    engine::Ref<ServiceSearcher> serviceSearcher;
    engine::Ref<ModuleSearcher> moduleSearcher;

    // Puts a boot installer with the shipped lists on the process-wide context's own object (which survives
    // every scene load) and builds the context's container. Errors reach the caller.
    static BootInstaller& InstallProjectContext(engine::di::ProjectContext& context);

    // How many entries of each list reached their initialiser in the last installation.
    int InitializedServiceCount() const { return _initializedServices; }
    int InitializedModuleCount() const { return _initializedModules; }

    static void Describe(engine::TypeBuilder<BootInstaller>& b);

protected:
    void InstallBindings() override;

private:
    using InitializeStep = std::function<bool(const engine::TypeInfo&)>;

    void InitializeServices();
    void InitializeModules();
    // Walks a copy of the list, so an initialiser that touches the list cannot upset the walk. Returns the
    // number of entries initialised.
    template <class Marker, class Info>
    static int TypeInitialize(std::vector<Info> typeNames, const InitializeStep& initialize);

    int _initializedServices = 0;
    int _initializedModules = 0;
};

}  // namespace framework
