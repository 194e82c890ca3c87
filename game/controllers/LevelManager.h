// LevelManager.h — counts the level's aliens down to its end. OnAlienZapped is raised by each zapped alien
// with the number still alive.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class LevelManager final : public engine::Behaviour {
public:
    static inline engine::Event<int> OnAlienZapped{"LevelManager::OnAlienZapped"};  // aliens left

    static void Describe(engine::TypeBuilder<LevelManager>& b) { b.Name("game::LevelManager"); }
};

}  // namespace game
