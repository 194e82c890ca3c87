/*
 * Chooses the objects behind the toolkit's ad, rating, configuration and consent interfaces. The
 * ad and rate-us methods take an offered object and use it if it implements the wanted interface;
 * otherwise they create a dummy. The remaining methods create dummies unconditionally.
 */
#include "toolkit/sdk/ImplementationsFactory.h"

#include "toolkit/data/SDKSettings.h"
#include "toolkit/sdk/dummy/DummyAdsImplementation.h"
#include "toolkit/sdk/dummy/DummyAdsInit.h"
#include "toolkit/sdk/dummy/DummyConsent.h"
#include "toolkit/sdk/dummy/DummyRateUs.h"
#include "toolkit/sdk/dummy/DummyRemoteConfig.h"

namespace toolkit {

std::vector<std::shared_ptr<ISDKInit>> ImplementationsFactory::CreateSDKinits() {
    return {std::make_shared<DummyAdsInit>()};
}

std::shared_ptr<IInterstial> ImplementationsFactory::CreateInterstitialImplementation(const Offered& possible) {
    // The cast yields null for a null or unsuitable offer, which leads to the fallback. A
    // successful cast shares ownership, so one object can serve several ad roles.
    if (auto offered = std::dynamic_pointer_cast<IInterstial>(possible)) return offered;
    // The result is discarded, and the call is reached only when the offer did not fit.
    SDKSettings::Require().adsSettings();  // the ads need their settings
    return std::make_shared<DummyAdsImplementation>();
}

std::shared_ptr<IRewardedAd> ImplementationsFactory::CreateRewardedImplementation(const Offered& possible) {
    if (auto offered = std::dynamic_pointer_cast<IRewardedAd>(possible)) return offered;
    SDKSettings::Require().adsSettings();
    return std::make_shared<DummyAdsImplementation>();
}

// Unlike the other two ad methods, this fallback does not ask for the ads settings.
std::shared_ptr<IBannerAd> ImplementationsFactory::CreateBannerImplementation(const Offered& possible) {
    if (auto offered = std::dynamic_pointer_cast<IBannerAd>(possible)) return offered;
    return std::make_shared<DummyAdsImplementation>();
}

std::shared_ptr<IRateUs> ImplementationsFactory::CreateRateUsImplementation(const Offered& possible) {
    if (auto offered = std::dynamic_pointer_cast<IRateUs>(possible)) return offered;
    return std::make_shared<DummyRateUs>();
}

std::shared_ptr<IRemoteConfig> ImplementationsFactory::CreateRemoteConfigImplementation() {
    return std::make_shared<DummyRemoteConfig>();
}

// A separate object from the main provider, so each has its own initialisation.
std::shared_ptr<IRemoteConfig> ImplementationsFactory::CreateRemoteConfigImplementationForABTesting() {
    return std::make_shared<DummyRemoteConfig>();
}

// The ConsentInit argument is unnamed and has no influence on the result.
std::shared_ptr<IConsent> ImplementationsFactory::CreateConsentImplementation(const std::shared_ptr<ConsentInit>&) {
    return std::make_shared<DummyConsent>();
}

}  // namespace toolkit
