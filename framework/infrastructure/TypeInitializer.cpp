/*
 * Looks up a type's static initialiser by name and signature in its registry record and calls it
 * at once, telling the caller through the result whether there was one to call.
 */
#include "framework/infrastructure/TypeInitializer.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace framework {

bool TypeInitializer::InitializeService(const engine::TypeInfo& serviceType, engine::di::Container& container,
                                        engine::Transform& parentTransform) {
    const auto* initialize = serviceType.FindStatic<ServiceInitializer>(InitializeServiceName);
    if (!initialize) {
        engine::Debug::LogError("Cannot initialize service with type " + serviceType.name +
                                ", cant find 'InitializeService' method");
        return false;
    }
    (*initialize)(container, parentTransform);
    // True means the initialiser was found and returned normally; the boot installer counts these
    // results.
    return true;
}

// Modules get only the container, so their initialisers have no installer transform to parent
// instances to.
bool TypeInitializer::InitializeModule(const engine::TypeInfo& moduleType, engine::di::Container& container) {
    const auto* initialize = moduleType.FindStatic<ModuleInitializer>(InitializeModuleName);
    if (!initialize) {
        engine::Debug::LogError("Cannot initialize module with type " + moduleType.name +
                                ", cant find 'InitializeModule' method");
        return false;
    }
    (*initialize)(container);
    return true;
}

}  // namespace framework
