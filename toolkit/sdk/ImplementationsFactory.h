// ImplementationsFactory.h — what the toolkit's start-up installs: the SDK initialiser list and the built-in
// implementations. An offered object that already implements the interface is handed back, so one ad object serves
// all three ad kinds. The interstitial and rewarded factories need the settings' adsSettings (ToolkitSettingsError
// naming "ToolkitDataFiles/SdkKeySettings" otherwise).
#pragma once

#include <memory>
#include <vector>

#include "toolkit/interfaces/IBannerAd.h"
#include "toolkit/interfaces/IConsent.h"
#include "toolkit/interfaces/IInterstial.h"
#include "toolkit/interfaces/IRateUs.h"
#include "toolkit/interfaces/IRemoteConfig.h"
#include "toolkit/interfaces/IRewardedAd.h"
#include "toolkit/interfaces/ISDKInit.h"

namespace toolkit {

class ConsentInit;

class ImplementationsFactory {
public:
    using Offered = std::shared_ptr<IToolkitObject>;

    static std::vector<std::shared_ptr<ISDKInit>> CreateSDKinits();
    static std::shared_ptr<IInterstial> CreateInterstitialImplementation(const Offered& possibleImplementation = nullptr);
    static std::shared_ptr<IRewardedAd> CreateRewardedImplementation(const Offered& possibleImplementation = nullptr);
    static std::shared_ptr<IBannerAd> CreateBannerImplementation(const Offered& possibleImplementation = nullptr);
    static std::shared_ptr<IRateUs> CreateRateUsImplementation(const Offered& possibleImplementation = nullptr);
    static std::shared_ptr<IRemoteConfig> CreateRemoteConfigImplementation();
    static std::shared_ptr<IRemoteConfig> CreateRemoteConfigImplementationForABTesting();
    static std::shared_ptr<IConsent> CreateConsentImplementation(const std::shared_ptr<ConsentInit>& consentInit);
};

}  // namespace toolkit
