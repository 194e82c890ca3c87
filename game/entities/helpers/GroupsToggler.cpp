/*
 * Switches scene groups by index, with each lookup going through GroupAt, so a bad index is logged
 * and otherwise ignored. The game start event runs DeactivateGroup over the configured list.
 */
#include "game/entities/helpers/GroupsToggler.h"

#include <string>

#include "engine/core/Log.h"
#include "game/controllers/TimelineController.h"

namespace game {

void GroupsToggler::Awake() { TimelineController::OnGameStart.Add(this, &GroupsToggler::DisableAfterInitializing); }

void GroupsToggler::OnDestroy() {
    TimelineController::OnGameStart.Remove(this, &GroupsToggler::DisableAfterInitializing);
}

engine::GameObject* GroupsToggler::GroupAt(int index) const {
    // The sign is tested before the cast, since -1 would become a huge size_t. A null entry falls
    // through to the same error as an index out of range.
    if (index >= 0 && static_cast<std::size_t>(index) < _groups.size())
        if (auto* group = _groups[static_cast<std::size_t>(index)].Get()) return group;
    engine::Debug::LogError("GroupsToggler on '" + GetGameObject().Name() + "' has no group " + std::to_string(index));
    return nullptr;
}

void GroupsToggler::ActivateGroup(int index) {
    if (auto* group = GroupAt(index)) group->SetActive(true);
}

void GroupsToggler::DeactivateGroup(int index) {
    if (auto* group = GroupAt(index)) group->SetActive(false);
}

void GroupsToggler::DisableAfterInitializing() {
    for (int index : _disableAfterInitializingGroups) DeactivateGroup(index);
}

}  // namespace game
