/*
 * Puts an installer component on the project context's object, gives it the two type lists loaded
 * from resources and has the context install, after which the counts of initialised entries are
 * logged. Both lists go through one generic walk, which resolves each entry in the type registry
 * and hands the type to a step that calls its static initialiser. The container and transform
 * reach those initialisers through the step's captures.
 */
#include "framework/infrastructure/BootInstaller.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/ProjectContext.h"
#include "framework/infrastructure/MissingResourceError.h"
#include "framework/infrastructure/TypeInitializer.h"

namespace framework {

namespace {

template <class Searcher>
const Searcher& Required(const engine::Ref<Searcher>& searcher, std::string_view what) {
    // An unset list throws instead of counting as empty, so the walk over it never starts.
    if (const Searcher* s = searcher.Get()) return *s;
    std::string message = "The boot installer has no " + std::string(what) + " list set";
    engine::Debug::LogError(message);
    throw MissingResourceError(message);
}

}  // namespace

BootInstaller& BootInstaller::InstallProjectContext(engine::di::ProjectContext& context) {
    // Checked before AddComponent, so a refused second call leaves no extra installer on the
    // context's object.
    if (context.IsInstalled()) throw std::logic_error("The project context is already installed");
    auto& installer = context.GetTransform().GetGameObject().AddComponent<BootInstaller>();
    installer.serviceSearcher = &LoadRequiredResource<ServiceSearcher>(ServiceSearcherPath);
    installer.moduleSearcher = &LoadRequiredResource<ModuleSearcher>(ModuleSearcherPath);
    context.AddInstaller(installer);
    context.Install();
    // The counters are meaningful only after Install, since the walks fill them.
    engine::Debug::Log("[BootInstaller] Container built: " + std::to_string(installer._initializedServices) +
                       " services, " + std::to_string(installer._initializedModules) + " modules");
    return installer;
}

void BootInstaller::InstallBindings() {
    // Services go first; if one throws, no module initialiser runs.
    InitializeServices();
    InitializeModules();
}

void BootInstaller::InitializeServices() {
    engine::Transform& parent = GetTransform();
    engine::di::Container& container = GetContainer();
    _initializedServices = TypeInitialize<IService>(
        Required(serviceSearcher, "service").itemInfos, [&](const engine::TypeInfo& type) {
            return TypeInitializer::InitializeService(type, container, parent);
        });
}

void BootInstaller::InitializeModules() {
    engine::di::Container& container = GetContainer();
    // The count is assigned after the whole walk, so a throwing initialiser leaves the previous
    // value in place.
    _initializedModules = TypeInitialize<IModule>(
        Required(moduleSearcher, "module").itemInfos,
        [&](const engine::TypeInfo& type) { return TypeInitializer::InitializeModule(type, container); });
}

template <class Marker, class Info>
int BootInstaller::TypeInitialize(std::vector<Info> typeNames, const InitializeStep& initialize) {
    const engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
    int initialized = 0;
    for (const Info& entry : typeNames) {
        // Lookup uses the full name because entries read from the asset carry no ItemType.
        const engine::TypeInfo* type = registry.Find(entry.ItemFullName);
        if (!type || !type->template Implements<Marker>()) {
            engine::Debug::LogError("Cannot find type: " + entry.ItemName);
            continue;
        }
        // Five entries, one unknown and one without an initialiser, give 3; a type listed twice is
        // initialised and counted twice.
        if (initialize(*type)) ++initialized;
    }
    return initialized;
}

void BootInstaller::Describe(engine::TypeBuilder<BootInstaller>& b) {
    b.Name("framework::BootInstaller")
        .Base<engine::di::MonoInstaller>()
        .Field("serviceSearcher", &BootInstaller::serviceSearcher)
        .Field("moduleSearcher", &BootInstaller::moduleSearcher);
}

}  // namespace framework
