// PlayerStateManager.h — a small state machine over the ways of holding the equipment: it forwards
// frames and physics steps to the current state, moves to the next state on an inventory tap, and enters
// or leaves the current state as the level gives or takes the player's control.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "game/interfaces/IEquipmentState.h"

namespace game {

class PlayerStateManager final : public engine::Behaviour {
public:
    // A new, empty list of states.
    void Initialize();
    void AddEquipmentState(std::unique_ptr<IEquipmentState> state);
    void ChangeState(IEquipmentState* newState);
    void SelectNextState();
    // Set by the scanner on a press, cleared on a release it handles.
    void ToggleHolding(bool isHolding) { _isHolding = isHolding; }

    bool IsHolding() const { return _isHolding; }
    bool IsControlAvailable() const { return _controlAvailable; }
    int CurrentStateIndex() const { return _currentStateIndex; }
    IEquipmentState* CurrentState() const { return _currentState; }
    std::size_t StateCount() const { return _equipmentStates.size(); }

    static void Describe(engine::TypeBuilder<PlayerStateManager>& b) { b.Name("game::PlayerStateManager"); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;

private:
    // Heard on PlayerManager::OnControlToggle.
    void ToggleControl(bool isActive);

    bool _controlAvailable = false;
    bool _isHolding = false;
    int _currentStateIndex = 0;
    IEquipmentState* _currentState = nullptr;  // one of _equipmentStates
    std::vector<std::unique_ptr<IEquipmentState>> _equipmentStates;
};

}  // namespace game
