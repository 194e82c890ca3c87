#include "game/states/ScannerHoldingState.h"

#include "game/player/Scanner.h"

namespace game {

ScannerHoldingState::ScannerHoldingState(Scanner& scanner, int index, PlayerStateManager& playerStateManager,
                                         const std::vector<engine::Ref<engine::Transform>>& charactersToScan,
                                         bool wasTaken)
    : _wasTaken(wasTaken), _index(index), _scanner(&scanner) {
    scanner.Initialize(_index, playerStateManager, charactersToScan);
}

// Taken back after being put away, the scanner moves into the hand; OnReadyToUse follows on arrival.
void ScannerHoldingState::EnterState() {
    if (_wasTaken) return;
    _wasTaken = true;
    _scanner->Take();
}

void ScannerHoldingState::UpdateState() { _scanner->UpdateScanner(); }

void ScannerHoldingState::FixedUpdateState() { _scanner->FixedUpdateScanner(); }

void ScannerHoldingState::ExitState() {
    _scanner->Remove();
    _wasTaken = false;
}

}  // namespace game
