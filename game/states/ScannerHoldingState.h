// ScannerHoldingState.h — the scanner in the hand.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/interfaces/IEquipmentState.h"

namespace game {

class PlayerStateManager;
class Scanner;

class ScannerHoldingState final : public IEquipmentState {
public:
    // Initialises the scanner; `wasTaken` says it starts in the hand.
    ScannerHoldingState(Scanner& scanner, int index, PlayerStateManager& playerStateManager,
                        const std::vector<engine::Ref<engine::Transform>>& charactersToScan, bool wasTaken);

    void EnterState() override;
    void UpdateState() override;
    void FixedUpdateState() override;
    void ExitState() override;

private:
    bool _wasTaken;
    int _index;
    engine::Ref<Scanner> _scanner;
};

}  // namespace game
