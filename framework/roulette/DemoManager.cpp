#include "framework/roulette/DemoManager.h"

#include "toolkit/infrastructure/TorvexToolKit.h"

namespace framework {

void DemoManager::Awake() {
    _rouletteManager->SetListener(_listener.get());
    toolkit::TorvexToolKit::Instance().Initilize();
}

void DemoManager::Start() { _rouletteManager->Activate(); }

void DemoManager::OnDestroy() {
    // The wheel may outlive this object: it must not keep a listener that goes with it.
    if (RouletteManager* manager = _rouletteManager.Get())
        if (BaseRoulette* wheel = manager->Roulette(); wheel && wheel->Listener() == _listener.get())
            wheel->SetActionImplementation(nullptr);
}

}  // namespace framework
