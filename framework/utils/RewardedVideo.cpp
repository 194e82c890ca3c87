/*
 * Passes a rewarded ad request on to the toolkit's ad manager, if there is one.
 */
#include "framework/utils/RewardedVideo.h"

#include "engine/core/Log.h"
#include "toolkit/ads/AdManager.h"
#include "toolkit/infrastructure/TorvexToolKit.h"

namespace framework {

void ShowRewardedVideo(const std::string& placement, std::function<void()> completed, std::function<void()> closed) {
    toolkit::AdManager* ads = toolkit::TorvexToolKit::Instance().adManager();
    // On this path neither callback is called, so a caller must not rely on `closed` to resume
    // what it paused.
    if (!ads) {
        engine::Debug::LogWarning("Rewarded video \"" + placement +
                                  "\" is not available: the services toolkit has not been started");
        return;
    }
    ads->ShowRewardedAd(placement, std::move(completed), std::move(closed));
}

}  // namespace framework
