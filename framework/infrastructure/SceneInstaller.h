// SceneInstaller.h — a scene's own installer slot; it installs nothing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace framework {

class SceneInstaller final : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<SceneInstaller>& b) { b.Name("framework::SceneInstaller"); }
};

}  // namespace framework
