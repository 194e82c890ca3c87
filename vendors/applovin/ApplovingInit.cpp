#include "vendors/applovin/ApplovingInit.h"

#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"

namespace vendors {

engine::Task<> ApplovingInit::InitializeAsync() {
    if (IsInitialized) co_return;
    engine::PlayerPrefs::SetInt(_consentKey, 1);
    // Vendor step: start the ad SDK with its key; its "initialised" callback sets IsInitialized.
    while (!IsInitialized) co_await engine::NextFrame();
}

void ApplovingInit::DebugInitilize() { engine::Debug::Log("[SDKes] Applovin Initilize"); }

void ApplovingInit::AfterConsentCallback() { engine::PlayerPrefs::SetInt(_consentKey, 1); }

}  // namespace vendors
