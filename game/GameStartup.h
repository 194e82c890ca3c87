// GameStartup.h — how a run of the game begins; the app and the end-to-end tests share it.
#pragma once

#include <memory>
#include <stdexcept>

namespace engine {
class AsyncOperation;
class Runtime;
}  // namespace engine

namespace game {

// A run that cannot begin: the container did not build, or the build names no first scene to open.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Builds the container of the whole run from the shipped service and module lists, then starts loading the
// build's first scene, whose start object takes it from there. Throws StartupError when either cannot be had.
// The returned load ends Failed() when the first scene cannot load: a run that shows nothing is a failed start.
std::shared_ptr<engine::AsyncOperation> StartGame(engine::Runtime& runtime);

}  // namespace game
