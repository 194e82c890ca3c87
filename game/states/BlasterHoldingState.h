// BlasterHoldingState.h — the blaster in the hand.
#pragma once

#include "engine/core/Object.h"
#include "game/interfaces/IEquipmentState.h"

namespace game {

class Blaster;
class PlayerStateManager;

class BlasterHoldingState final : public IEquipmentState {
public:
    // Initialises the blaster; `wasTaken` says it starts in the hand.
    BlasterHoldingState(Blaster& blaster, PlayerStateManager& playerStateManager, bool wasTaken);

    void EnterState() override;
    void UpdateState() override;
    void FixedUpdateState() override {}
    void ExitState() override;

private:
    bool _wasTaken;
    engine::Ref<Blaster> _blaster;
    engine::Ref<PlayerStateManager> _playerStateManager;
};

}  // namespace game
