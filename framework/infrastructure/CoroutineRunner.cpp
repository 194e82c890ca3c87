/*
 * Registers the coroutine runner as a listed service and binds its interface to a single instance
 * made from a template.
 */
#include "framework/infrastructure/CoroutineRunner.h"

#include "engine/assets/Template.h"
#include "engine/di/Container.h"
#include "framework/infrastructure/MissingResourceError.h"
#include "framework/infrastructure/TypeInitializer.h"

namespace framework {

void CoroutineRunner::InitializeService(engine::di::Container& container, engine::Transform& parentTransform) {
    // Loaded during installation although the instance is made later, so a missing template fails
    // at start-up.
    auto& source = LoadRequiredResource<engine::Template>(CoroutineRunnerPath);
    container.Bind<ICoroutineRunner>().To<CoroutineRunner>().FromComponentInNewTemplate(source, &parentTransform).AsSingle();
}

void CoroutineRunner::Describe(engine::TypeBuilder<CoroutineRunner>& b) {
    // The installer skips the type without the marker.
    b.Name("framework::CoroutineRunner")
        .Marker<IService>()
        .Static<TypeInitializer::ServiceInitializer>(TypeInitializer::InitializeServiceName,
                                                     &CoroutineRunner::InitializeService);
}

}  // namespace framework
