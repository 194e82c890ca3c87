// BrightSDKInit.h — the web-indexing consent SDK's initialiser. It makes its choice listener when constructed, so
// the consent adapter built from it always has one to subscribe to.
#pragma once

#include <memory>

#include "toolkit/monetization/ConsentInit.h"
#include "vendors/bright/AndroidObject.h"
#include "vendors/bright/ChoiceListener.h"

namespace vendors {

class BrightSDKInit final : public toolkit::ConsentInit {
public:
    BrightSDKInit();

    engine::Task<> InitializeAsync() override;
    void DebugInitilize() override;

    // The receiver of the vendor's consent choices.
    std::shared_ptr<ChoiceListener> choiceListener;

private:
    // Set by the vendor's initialisation.
    AndroidObjectHandle _playerClass;
    AndroidObjectHandle _currentActivity;
    AndroidObjectHandle _brightApi;
    AndroidObjectHandle _brightSettings;
};

}  // namespace vendors
