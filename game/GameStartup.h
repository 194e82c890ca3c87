// GameStartup.h — how a run of the game begins; the app and the end-to-end tests share it.
#pragma once

namespace engine {
class Runtime;
}

namespace game {

// Builds the container of the whole run from the shipped service and module lists, then opens the build's
// first scene, whose start object takes it from there. A failure is logged and the run goes on with what
// could be set up.
void StartGame(engine::Runtime& runtime);

}  // namespace game
