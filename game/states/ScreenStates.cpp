/*
 * Copies the stored name into a std::string to build each entry and exit line.
 */
#include "game/states/ScreenStates.h"

#include <string>

#include "engine/core/Log.h"

namespace game {

void LoggedScreenState::EnterState() {
    engine::Debug::Log(std::string(_name) + " Enter");
}

void LoggedScreenState::ExitState() {
    engine::Debug::Log(std::string(_name) + " Exit");
}

}  // namespace game
