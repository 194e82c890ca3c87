/*
 * Stores the container before calling the derived InstallBindings, which is what lets GetContainer
 * work inside it; asking any earlier throws std::logic_error naming the installer's object.
 */
#include "engine/di/MonoInstaller.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/di/Container.h"

namespace engine::di {

void MonoInstaller::RunInstallBindings(Container& container) {
    _container = &container;
    _installed = true;
    InstallBindings();
}

Container& MonoInstaller::GetContainer() const {
    if (!_container)
        throw std::logic_error("The installer on '" + GetGameObject().Name() +
                               "' has not been installed yet");
    return *_container;
}

}  // namespace engine::di
