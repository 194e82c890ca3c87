// LevelMove.h — a screen's move to another state or level (play, shop, next level, retry, skip, leaving the
// shop), built when the container constructs the screen.
#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace framework {

// A screen that was never constructed (no container injected it) has no move to make: an error says so.
inline void RunLevelMove(const std::function<void()>& move, const engine::Component& screen, const char* field) {
    if (move) {
        move();
        return;
    }
    engine::Debug::LogError("[" + screen.GetGameObject().Name() + "] " + field +
                            " is empty: no container constructed the screen");
}

}  // namespace framework
