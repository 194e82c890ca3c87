// AdsSettings.h — the ad defaults of the toolkit's settings asset (the pacing that runs comes from remote
// configuration).
#pragma once

#include "engine/core/TypeRegistry.h"

namespace toolkit {

struct AdsSettings {
    bool isEnabled = true;
    bool useMinLevels = true;
    int minLevelToShowAd = 2;
    int minPlaytimeToShowAd = 120;
    int interstitialCD_aInter = 30;
    int interstitialCD_aRewarded = 30;

    static void Describe(engine::TypeBuilder<AdsSettings>& b) {
        b.Name("toolkit::AdsSettings")
            .Field("isEnabled", &AdsSettings::isEnabled)
            .Field("useMinLevels", &AdsSettings::useMinLevels)
            .Field("minLevelToShowAd", &AdsSettings::minLevelToShowAd)
            .Field("minPlaytimeToShowAd", &AdsSettings::minPlaytimeToShowAd)
            .Field("interstitialCD_aInter", &AdsSettings::interstitialCD_aInter)
            .Field("interstitialCD_aRewarded", &AdsSettings::interstitialCD_aRewarded);
    }
};

}  // namespace toolkit
