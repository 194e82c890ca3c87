#include "game/states/BlasterHoldingState.h"

#include "game/player/Blaster.h"
#include "game/player/PlayerStateManager.h"

namespace game {

BlasterHoldingState::BlasterHoldingState(Blaster& blaster, PlayerStateManager& playerStateManager, bool wasTaken)
    : _wasTaken(wasTaken), _blaster(&blaster), _playerStateManager(&playerStateManager) {
    blaster.Initialize(playerStateManager);
}

// The blaster comes into the hand through OnBlasterTaken, which the tutorial also hears.
void BlasterHoldingState::EnterState() {
    if (_wasTaken) return;
    _wasTaken = true;
    Blaster::OnBlasterTaken.Raise();
}

void BlasterHoldingState::UpdateState() { _blaster->UpdateScanner(); }

void BlasterHoldingState::ExitState() {
    _blaster->Remove();
    _wasTaken = false;
}

}  // namespace game
