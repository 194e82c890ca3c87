// DemoManager.h — runs the bonus wheel on its own: a logging listener, the services toolkit started when
// created, the wheel started on the first frame.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "framework/roulette/DebugRouletteListener.h"
#include "framework/roulette/RouletteManager.h"

namespace framework {

class DemoManager final : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<DemoManager>& b) {
        b.Name("framework::DemoManager").Field("_rouletteManager", &DemoManager::_rouletteManager);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<RouletteManager> _rouletteManager;
    std::unique_ptr<DebugRouletteListener> _listener = std::make_unique<DebugRouletteListener>();
};

}  // namespace framework
