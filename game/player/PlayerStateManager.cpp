/*
 * Owns the equipment states and routes frames and physics steps to the current one. The list order
 * is the order of switching, and an index into it remembers the tool in use while control is away.
 * States must be added before control is given, or there is nothing to enter.
 */
#include "game/player/PlayerStateManager.h"

#include "game/player/PlayerManager.h"

namespace game {

void PlayerStateManager::Awake() { PlayerManager::OnControlToggle.Add(this, &PlayerStateManager::ToggleControl); }

void PlayerStateManager::OnDestroy() {
    PlayerManager::OnControlToggle.Remove(this, &PlayerStateManager::ToggleControl);
}

void PlayerStateManager::Initialize() {
    // The current state points into the list, so it is dropped before the list destroys its
    // states.
    _currentState = nullptr;
    _equipmentStates.clear();
}

void PlayerStateManager::AddEquipmentState(std::unique_ptr<IEquipmentState> state) {
    _equipmentStates.push_back(std::move(state));
}

// The old state exits before the new one enters, so the two never overlap; null leaves no current
// state.
void PlayerStateManager::ChangeState(IEquipmentState* newState) {
    if (_currentState) _currentState->ExitState();
    _currentState = newState;
    if (_currentState) _currentState->EnterState();
}

void PlayerStateManager::SelectNextState() {
    if (_equipmentStates.empty()) return;
    // Wraps at the end: with two states, index 0 goes to 1 and 1 back to 0.
    _currentStateIndex = (_currentStateIndex + 1) % static_cast<int>(_equipmentStates.size());
    ChangeState(_equipmentStates[static_cast<std::size_t>(_currentStateIndex)].get());
}

// Taking control away leaves the current state but keeps its index (and the holding flag), so giving it
// back re-enters the same state.
void PlayerStateManager::ToggleControl(bool isActive) {
    _controlAvailable = isActive;
    if (isActive) {
        if (static_cast<std::size_t>(_currentStateIndex) >= _equipmentStates.size()) return;
        _currentState = _equipmentStates[static_cast<std::size_t>(_currentStateIndex)].get();
        _currentState->EnterState();
    } else if (_currentState) {
        _currentState->ExitState();
    }
}

void PlayerStateManager::Update() {
    if (_controlAvailable && _currentState) _currentState->UpdateState();
}

void PlayerStateManager::FixedUpdate() {
    if (_isHolding && _currentState) _currentState->FixedUpdateState();
}

}  // namespace game
