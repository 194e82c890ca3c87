// CoroutineRunner.h — the runner of timed sequences: a component whose sequences live as long as its object.
#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "framework/infrastructure/ICoroutineRunner.h"
#include "framework/infrastructure/IService.h"

namespace engine::di {
class Container;
}

namespace framework {

class CoroutineRunner final : public engine::Behaviour, public ICoroutineRunner, public IService {
public:
    static constexpr std::string_view CoroutineRunnerPath = "Infrastructure/CoroutineRunner";

    // Binds ICoroutineRunner, lazily, to a new instance of the runner template under the installer.
    static void InitializeService(engine::di::Container& container, engine::Transform& parentTransform);

    engine::CoroutineHandle StartCoroutine(engine::Coroutine sequence) override {
        return Behaviour::StartCoroutine(std::move(sequence));
    }
    void StopCoroutine(const engine::Coroutine& sequence) override { Behaviour::StopCoroutine(sequence); }
    void StopCoroutine(engine::CoroutineHandle handle) override { Behaviour::StopCoroutine(handle); }

    static void Describe(engine::TypeBuilder<CoroutineRunner>& b);
};

}  // namespace framework
