// FrameworkDemoRunner.h — the framework demo's stand-in for the level scenes it has none of. The framework's
// level loads load nothing here, so no loaded level ever enters the menu state: this runner enters it on its
// first frame (after the start object has entered the boot state), and its EnterMenu command (the demo's Menu
// button) brings the menu back after a level move.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "framework/state_machine/ScriptableState.h"
#include "framework/state_machine/StateMachine.h"

namespace framework {

class FrameworkDemoRunner final : public engine::Behaviour {
public:
    // Does nothing while the menu is the current state.
    void EnterMenu() {
        ScriptableState* menu = _menuState.Get();
        if (!menu) return;
        if (StateMachine* machine = menu->GetStateMachine(); machine && machine->currentState() == menu) return;
        menu->Enter();
    }

    static void Describe(engine::TypeBuilder<FrameworkDemoRunner>& b) {
        b.Name("framework::FrameworkDemoRunner")
            .Field("_menuState", &FrameworkDemoRunner::_menuState)
            .Command("EnterMenu", &FrameworkDemoRunner::EnterMenu);
    }

protected:
    void Start() override { EnterMenu(); }

private:
    engine::Ref<ScriptableState> _menuState;
};

}  // namespace framework
