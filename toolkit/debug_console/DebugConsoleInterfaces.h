// DebugConsoleInterfaces.h — the debug console's seams: the panel's commands, the console behind it and the
// launcher that decides when it starts.
#pragma once

#include <any>

namespace toolkit {

class IDebugConsoleClickHandler {
public:
    virtual ~IDebugConsoleClickHandler() = default;
    virtual void RaiseLevelComplete() = 0;
    virtual void RaiseLevelFail() = 0;
    virtual void RaiseLoadNextLevel() = 0;
    virtual void RaiseLoadLevel(const std::any& level) = 0;
    virtual void RaiseShowMediationDebugger() = 0;
};

class IConsoleImplementation {
public:
    virtual ~IConsoleImplementation() = default;
    virtual void Init() = 0;
};

class IDCLauncherImplementation {
public:
    virtual ~IDCLauncherImplementation() = default;
    virtual void Start(IDebugConsoleClickHandler& handler) = 0;
};

}  // namespace toolkit
