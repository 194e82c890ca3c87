// PlayerManager.h — sets up the player's equipment for the level: reads which blaster and scanner models
// are equipped, builds the two holding states (scanner in hand, blaster in the inventory) and shows the
// chosen models. The scenario gives and takes the player's control through its commands.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class Blaster;
class PlayerEquipment;
class PlayerStateManager;
class Scanner;

class PlayerManager final : public engine::Behaviour {
public:
    // Control given (true) or taken (false).
    static inline engine::Event<bool> OnControlToggle{"PlayerManager::OnControlToggle"};

    // Commands for the scenario's actions.
    void ActivateControl();
    void DeactivateControl();
    void ToggleBlasterActivity(bool active);

    static void Describe(engine::TypeBuilder<PlayerManager>& b);

protected:
    void Start() override;

private:
    struct EquippedItems {
        int blaster = 0;
        int scanner = 0;
    };
    // The stored [blaster, scanner] item numbers, each kept to the models the rig holds.
    EquippedItems ReadEquippedItems() const;

    engine::Ref<PlayerEquipment> _playerEquipment;
    engine::Ref<PlayerStateManager> _playerStateManager;
    std::vector<engine::Ref<Scanner>> _scanners;  // indexed by store item number
    std::vector<engine::Ref<Blaster>> _blasters;
    std::vector<engine::Ref<engine::Transform>> _charactersToScan;
};

}  // namespace game
