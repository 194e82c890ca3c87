// ObjectFactory.h — instances of keyed templates ("MainScreen", "PlaytimeStatisticNote") under an optional
// parent, and their release. A template that fails to load is logged and gives no transform.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/Transform.h"

namespace engine::di {
class Container;
}

namespace game {

class ObjectFactory {
public:
    // The new instance's transform (its authored pose local to `parent`, or at the root of the active scene),
    // or null after a failure. The instance has run its first frame by then.
    engine::Task<engine::Transform*> CreatePart(std::string partName, engine::Transform* parent = nullptr);
    // The same, and the container injects every component of the new instance.
    engine::Task<engine::Transform*> CreatePart(std::string partName, engine::di::Container& container,
                                                engine::Transform* parent = nullptr);

    // Hands an instance back to the keyed loader, which destroys it. One that went with its scene is left be.
    void Release(const engine::Ref<engine::GameObject>& obj);
};

}  // namespace game
