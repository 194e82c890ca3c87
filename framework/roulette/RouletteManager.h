// RouletteManager.h — what screens talk to: it starts the wheel, shows the highlighted multiplier on the
// Collect button ("Collect! x{0}") and takes the Collect and Decline taps. Collect asks for a rewarded video
// ("VALUE"); the wheel pays only once it has been watched.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "framework/roulette/BaseRoulette.h"

namespace framework {

class RouletteManager final : public engine::Behaviour {
public:
    void SetListener(IRouletteListener* rouletteListener);
    void Activate();
    void OnClickResult();
    void OnClickDecline();

    BaseRoulette* Roulette() const { return roulette.Get(); }

    static void Describe(engine::TypeBuilder<RouletteManager>& b) {
        b.Name("framework::RouletteManager")
            .Field("roulette", &RouletteManager::roulette)
            .Field("_label", &RouletteManager::_label)
            .Command("Activate", &RouletteManager::Activate)
            .Command("OnClickResult", &RouletteManager::OnClickResult)
            .Command("OnClickDecline", &RouletteManager::OnClickDecline);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowMultiplier(int boost);

    engine::Ref<BaseRoulette> roulette;
    engine::Ref<engine::Text> _label;
};

}  // namespace framework
