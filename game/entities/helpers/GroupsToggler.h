// GroupsToggler.h — groups of scene objects the scenario switches on and off; some are switched off when
// the player taps to start the level.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class GroupsToggler final : public engine::Behaviour {
public:
    void ActivateGroup(int index);
    void DeactivateGroup(int index);

    static void Describe(engine::TypeBuilder<GroupsToggler>& b) {
        b.Name("game::GroupsToggler")
            .Field("_groups", &GroupsToggler::_groups)
            .Field("_disableAfterInitializingGroups", &GroupsToggler::_disableAfterInitializingGroups)
            .Command("ActivateGroup", &GroupsToggler::ActivateGroup)
            .Command("DeactivateGroup", &GroupsToggler::DeactivateGroup);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Heard on TimelineController::OnGameStart.
    void DisableAfterInitializing();
    // The group at `index`; logged and null when there is none.
    engine::GameObject* GroupAt(int index) const;

    std::vector<engine::Ref<engine::GameObject>> _groups;
    std::vector<int> _disableAfterInitializingGroups;  // indices into _groups
};

}  // namespace game
