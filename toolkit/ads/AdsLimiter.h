// AdsLimiter.h — when an interstitial may show: not before a minimum level (or, by remote configuration or an
// override, a minimum of played seconds), and not within a cooldown after the last ad that closed (strictly more
// whole seconds must pass). Rewarded videos are never limited; banners only by the banner override.
//
// Overrides persist: "interOverrideSettings" (compact JSON of InterOverrideSettings; a field it lacks reads -1, and
// text that does not read is logged, deleted and ignored) and "bannerOverrideSettings" (1 = banners blocked).
// Played time accumulates in "playedTime" in whole seconds, the fraction kept for the next read. Its bus handlers
// are removed when it is destroyed.
#pragma once

#include <cstdint>

#include "engine/core/TypeRegistry.h"
#include "engine/core/WallClock.h"
#include "toolkit/ads/InterstitialAdCooldown.h"
#include "toolkit/events_observer/EventsObserver.h"

namespace toolkit {

class AdsLimiter {
public:
    static constexpr const char* kPlayedTimeKey = "playedTime";
    static constexpr const char* kInterOverrideKey = "interOverrideSettings";
    static constexpr const char* kBannerOverrideKey = "bannerOverrideSettings";

    struct InterOverrideSettings {
        int minLevel = -1;
        int minPlayedTime = -1;
        int inters_cd = -1;
        int inters_cd_rv = -1;

        static void Describe(engine::TypeBuilder<InterOverrideSettings>& b) {
            b.Name("toolkit::AdsLimiter::InterOverrideSettings")
                .Field("minLevel", &InterOverrideSettings::minLevel)
                .Field("minPlayedTime", &InterOverrideSettings::minPlayedTime)
                .Field("inters_cd", &InterOverrideSettings::inters_cd)
                .Field("inters_cd_rv", &InterOverrideSettings::inters_cd_rv);
        }
    };

    explicit AdsLimiter(InterstitialAdCooldown& interstitialAdCooldown);
    virtual ~AdsLimiter();
    AdsLimiter(const AdsLimiter&) = delete;
    AdsLimiter& operator=(const AdsLimiter&) = delete;

    virtual bool IsFirstInterAvaliable();
    virtual bool IsInterOffCD();
    virtual bool CanShowInter();
    virtual bool CanShowRW() { return true; }
    virtual bool CanShowBanner() { return !_isBannerOverride && _canShowBanner; }

    void OverrideInterSettingsLevels(int minLevel = -1, int inters_cd = -1, int inters_cd_rv = -1);
    void OverrideInterSettingsPlayedTime(int minPlayedTime = -1, int inters_cd = -1, int inters_cd_rv = -1);
    void ResetInterOverride();
    void OverrideBannerSettings();
    void ResetBannerOverride();

    bool IsInterOverride() const { return _isInterOverride; }
    const InterOverrideSettings& Override() const { return _interOverrideSettings; }
    int CurrentLevel() const { return _curLevel; }

protected:
    virtual void OnInterHiden(EventPayload* data);
    virtual void OnRewardedHiden(EventPayload* data);
    virtual void OnLevelStarted(EventPayload* data);
    virtual void InitValues();
    virtual void InitEvents();
    virtual void UnsubscribeEvents();

private:
    // Adds the whole seconds since the mark to the stored total; the mark moves by those seconds only.
    int PlayedTime();
    void StoreOverride();
    void LoadOverrides();

    EventsObserver& _bus;
    InterstitialAdCooldown& _interstitialAdCooldown;
    engine::WallClock::TimePoint _startUpTime;
    int _curLevel = 0;
    bool _lastAdIsInter = true;
    engine::WallClock::TimePoint _lastAdTime;
    bool _canShowBanner = true;
    bool _canShowInter = true;
    bool _isInterOverride = false;
    bool _isBannerOverride = false;
    InterOverrideSettings _interOverrideSettings;
};

}  // namespace toolkit
