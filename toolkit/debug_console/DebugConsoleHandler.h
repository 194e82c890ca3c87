// DebugConsoleHandler.h — turns the console's panel commands into five static events for the game to observe.
// One per runtime; Init hands it to the launcher.
#pragma once

#include <any>

#include "engine/core/Event.h"
#include "toolkit/debug_console/DebugConsoleInterfaces.h"

namespace toolkit {

class DebugConsoleHandler final : public IDebugConsoleClickHandler {
public:
    static inline engine::Event<> OnCompleteLevel{"DebugConsoleHandler::OnCompleteLevel"};
    static inline engine::Event<> OnFailLevel{"DebugConsoleHandler::OnFailLevel"};
    static inline engine::Event<> OnNextLevelClick{"DebugConsoleHandler::OnNextLevelClick"};
    static inline engine::Event<> OnShowMediationDebugger{"DebugConsoleHandler::OnShowMediationDebugger"};
    static inline engine::Event<const std::any&> OnLevelClick{"DebugConsoleHandler::OnLevelClick"};

    static DebugConsoleHandler& Instance();

    void Init();

    void RaiseLevelComplete() override { OnCompleteLevel.Raise(); }
    void RaiseLevelFail() override { OnFailLevel.Raise(); }
    void RaiseLoadNextLevel() override { OnNextLevelClick.Raise(); }
    void RaiseLoadLevel(const std::any& level) override { OnLevelClick.Raise(level); }
    void RaiseShowMediationDebugger() override { OnShowMediationDebugger.Raise(); }
};

}  // namespace toolkit
