// ScreenStates.h — the states of ScreenStateManager. Each writes "<Name> Enter" when entered and
// "<Name> Exit" when left, and nothing else. The framework's state assets of the same names are others.
#pragma once

#include <string_view>

#include "game/states/IScreenState.h"

namespace game {

class LoggedScreenState : public IScreenState {
public:
    void EnterState() override;
    void ExitState() override;

protected:
    explicit LoggedScreenState(std::string_view name) : _name(name) {}

private:
    std::string_view _name;
};

class BootstrapState final : public LoggedScreenState {
public:
    BootstrapState() : LoggedScreenState("BootstrapState") {}
};

class GameplayState final : public LoggedScreenState {
public:
    GameplayState() : LoggedScreenState("GameplayState") {}
};

class LoadingState final : public LoggedScreenState {
public:
    LoadingState() : LoggedScreenState("LoadingState") {}
};

class MainMenuState final : public LoggedScreenState {
public:
    MainMenuState() : LoggedScreenState("MainMenuState") {}
};

class StoreState final : public LoggedScreenState {
public:
    StoreState() : LoggedScreenState("StoreState") {}
};

class ResultState final : public LoggedScreenState {
public:
    ResultState() : LoggedScreenState("ResultState") {}
};

}  // namespace game
