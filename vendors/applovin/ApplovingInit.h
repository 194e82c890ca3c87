// ApplovingInit.h — the ad SDK's initialiser. It marks consent as accepted in the key-value store, then waits,
// one frame at a time, until the vendor's "initialised" callback has set IsInitialized; the toolkit's start-up waits
// here with it, without a time-out.
#pragma once

#include <string>

#include "toolkit/interfaces/ISDKInit.h"

namespace vendors {

class ApplovingInit final : public toolkit::ISDKInit {
public:
    // Set by the vendor's "initialised" callback (on the main thread); lives for the process.
    static inline bool IsInitialized = false;

    // Done at once when already initialised; otherwise stores 1 under "AcceptedConcent" first.
    engine::Task<> InitializeAsync() override;
    void DebugInitilize() override;
    // Stores 1 under "AcceptedConcent".
    void AfterConsentCallback();

private:
    std::string _consentKey = "AcceptedConcent";
};

}  // namespace vendors
