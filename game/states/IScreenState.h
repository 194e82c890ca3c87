// IScreenState.h — a state of the screen-state manager.
#pragma once

namespace game {

class IScreenState {
public:
    virtual ~IScreenState() = default;

    virtual void EnterState() = 0;
    virtual void UpdateState() {}
    virtual void ExitState() = 0;
};

}  // namespace game
