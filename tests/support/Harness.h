// Harness.h — a fresh headless runtime per test, on a stepped clock.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "backends/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine::testing {

class Harness {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    Harness();
    ~Harness();

    Runtime& GetRuntime() { return *_runtime; }
    Logger& Log() { return _runtime->GetLogger(); }
    Scene& GetScene() { return *_runtime->ActiveScene(); }
    const std::filesystem::path& DataFolder() const { return _dataFolder; }

    void Step(int frames = 1, float dt = kFrame);
    void RunFor(float seconds, float dt = kFrame);
    // Steps until `done` holds; false when `limitSeconds` of game time ran out first.
    bool RunUntil(const std::function<bool()>& done, float limitSeconds = 10.0f, float dt = kFrame);

    GameObject& Create(std::string name = "GameObject", Transform* parent = nullptr) {
        return GameObject::Create(*_runtime, std::move(name), parent);
    }

private:
    std::filesystem::path _dataFolder;
    std::unique_ptr<Runtime> _runtime;
    std::unique_ptr<backend::HeadlessBackend> _backend;
};

}  // namespace engine::testing
