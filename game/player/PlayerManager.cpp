/*
 * Turns the saved item numbers into one scanner and one blaster and gives each to a holding state
 * in the player state manager. Start has to build those states before ActivateControl has any
 * effect. Control then travels as the OnControlToggle event, which the state manager hears, so the
 * states are not entered or left from here.
 */
#include "game/player/PlayerManager.h"

#include <string>

#include "engine/core/Log.h"
#include "game/handlers/SaveManager.h"
#include "game/player/Blaster.h"
#include "game/player/PlayerEquipment.h"
#include "game/player/PlayerStateManager.h"
#include "game/player/Scanner.h"
#include "game/states/BlasterHoldingState.h"
#include "game/states/ScannerHoldingState.h"

namespace game {

namespace {
// Item `slot` of the stored list, or 0 when it is missing or names no model of the rig.
int ModelIndex(const std::vector<int>& items, std::size_t slot, std::size_t modelCount, const char* kind) {
    // A list shorter than expected counts as item 0: with {2} stored, slot 0 gives 2 and slot 1
    // gives 0.
    const int item = slot < items.size() ? items[slot] : 0;
    // With 3 models, items 0 to 2 are kept, while 3 or -1 is logged and becomes 0.
    if (item >= 0 && static_cast<std::size_t>(item) < modelCount) return item;
    engine::Debug::LogWarning(std::string("Equipped ") + kind + " " + std::to_string(item) + " is not one of the " +
                              std::to_string(modelCount) + " models; using model 0");
    return 0;
}

// Null for an index past the end or an unset reference. An empty model list still yields index 0
// from ModelIndex, and this check catches it.
template <class T>
T* ModelAt(const std::vector<engine::Ref<T>>& models, int index) {
    const auto i = static_cast<std::size_t>(index);
    return i < models.size() ? models[i].Get() : nullptr;
}
}  // namespace

PlayerManager::EquippedItems PlayerManager::ReadEquippedItems() const {
    // With nothing saved the list is empty, so both slots fall back to model 0.
    const std::vector<int> items = SaveManager::Instance().GetEquippedItems().value_or(std::vector<int>{});
    return {ModelIndex(items, 0, _blasters.size(), "blaster"), ModelIndex(items, 1, _scanners.size(), "scanner")};
}

void PlayerManager::Start() {
    const EquippedItems items = ReadEquippedItems();
    Scanner* scanner = ModelAt(_scanners, items.scanner);
    Blaster* blaster = ModelAt(_blasters, items.blaster);
    // Returning here leaves no states added, so a later ActivateControl does nothing.
    if (!scanner || !blaster || !_playerStateManager) {
        engine::Debug::LogError("PlayerManager on '" + GetGameObject().Name() +
                                "' needs its state manager, a scanner and a blaster");
        return;
    }

    PlayerStateManager& states = *_playerStateManager;
    states.Initialize();
    // The scanner state goes in first and takes index 0, where the state manager's index starts;
    // the blaster state gets index 1, reached by an inventory tap.
    states.AddEquipmentState(
        std::make_unique<ScannerHoldingState>(*scanner, items.scanner, states, _charactersToScan, true));
    states.AddEquipmentState(std::make_unique<BlasterHoldingState>(*blaster, states, false));
    // Only the chosen pair is activated; the other models are left as they are.
    blaster->GetGameObject().SetActive(true);
    scanner->GetGameObject().SetActive(true);
}

// Before the first frame has built the states there is nothing to control.
void PlayerManager::ActivateControl() {
    if (!_playerStateManager || _playerStateManager->StateCount() == 0) return;
    if (auto* equipment = _playerEquipment.Get()) equipment->Take();
    OnControlToggle.Raise(true);
}

void PlayerManager::DeactivateControl() { OnControlToggle.Raise(false); }

void PlayerManager::ToggleBlasterActivity(bool active) {
    // Reads the saved items again instead of keeping Start's pointer, and does nothing if the slot
    // holds no model.
    if (Blaster* blaster = ModelAt(_blasters, ReadEquippedItems().blaster)) blaster->ToggleBlasterActivity(active);
}

void PlayerManager::Describe(engine::TypeBuilder<PlayerManager>& b) {
    b.Name("game::PlayerManager")
        .Field("_playerEquipment", &PlayerManager::_playerEquipment)
        .Field("_playerStateManager", &PlayerManager::_playerStateManager)
        .Field("_scanners", &PlayerManager::_scanners)
        .Field("_blasters", &PlayerManager::_blasters)
        .Field("_charactersToScan", &PlayerManager::_charactersToScan)
        .Command("ActivateControl", &PlayerManager::ActivateControl)
        .Command("DeactivateControl", &PlayerManager::DeactivateControl)
        .Command("ToggleBlasterActivity", &PlayerManager::ToggleBlasterActivity);
}

}  // namespace game
