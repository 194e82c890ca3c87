/*
 * Decides whether an interstitial may show by joining a first-ad gate (level or played seconds)
 * with a cooldown since the last closed ad. The bus feeds it: Hidden events restart the cooldown
 * clock and record which kind of ad closed, and Start sets the level. Thresholds come from remote
 * configuration, and an override replaces one where its field is not -1. Overrides are written to
 * PlayerPrefs when set and read back by the constructor.
 */
#include "toolkit/ads/AdsLimiter.h"

#include <chrono>
#include <limits>

#include "engine/core/Log.h"
#include "engine/io/JsonRecord.h"
#include "engine/io/PlayerPrefs.h"
#include "toolkit/ads/AdManager.h"
#include "toolkit/events_observer/EventsNameCreator.h"
#include "toolkit/infrastructure/TorvexToolKit.h"
#include "toolkit/remote_configs/RemoteConfigValues.h"

namespace toolkit {

using engine::PlayerPrefs;
using engine::WallClock;

AdsLimiter::AdsLimiter(InterstitialAdCooldown& interstitialAdCooldown)
    : _bus(EventsObserver::Instance()), _interstitialAdCooldown(interstitialAdCooldown) {
    InitValues();
    InitEvents();
    LoadOverrides();
}

AdsLimiter::~AdsLimiter() { UnsubscribeEvents(); }

// Back-dates the last ad by inters_cd so that a fresh start does not wait a full cooldown. With
// inters_cd and the cooldown both 30, elapsed starts at 30 and the strict comparison first passes
// at 31, one second after start.
void AdsLimiter::InitValues() {
    const auto now = WallClock::Now();
    _lastAdTime = now - std::chrono::seconds(RemoteConfigValues::inters_cd());
    _startUpTime = now;
}

void AdsLimiter::InitEvents() {
    _bus.SubscribeToEvent(EventsNameCreator::GetName(AdTypes::Interstitial, AdActionsEnum::Hidden), this,
                          &AdsLimiter::OnInterHiden);
    _bus.SubscribeToEvent(EventsNameCreator::GetName(AdTypes::Rewarded, AdActionsEnum::Hidden), this,
                          &AdsLimiter::OnRewardedHiden);
    _bus.SubscribeToEvent(EventsNameCreator::GetName(GameLoopEnum::Start), this, &AdsLimiter::OnLevelStarted);
}

// Mirrors InitEvents pair by pair. A subscription added there needs its removal here, since the
// bus is handed a raw this pointer.
void AdsLimiter::UnsubscribeEvents() {
    _bus.UnsubscribeFromEvent(EventsNameCreator::GetName(AdTypes::Interstitial, AdActionsEnum::Hidden), this,
                              &AdsLimiter::OnInterHiden);
    _bus.UnsubscribeFromEvent(EventsNameCreator::GetName(AdTypes::Rewarded, AdActionsEnum::Hidden), this,
                              &AdsLimiter::OnRewardedHiden);
    _bus.UnsubscribeFromEvent(EventsNameCreator::GetName(GameLoopEnum::Start), this, &AdsLimiter::OnLevelStarted);
}

void AdsLimiter::LoadOverrides() {
    if (PlayerPrefs::HasKey(kInterOverrideKey)) {
        // Read into a local first, so a record that fails midway leaves the live settings at -1
        // and the override off.
        InterOverrideSettings read;
        try {
            engine::FromJsonOverwrite(PlayerPrefs::GetString(kInterOverrideKey, "{}"), read);
            _interOverrideSettings = read;
            _isInterOverride = true;
        } catch (const engine::JsonRecordError& e) {
            engine::Debug::LogError(std::string("AdsLimiter: the stored interstitial override is not readable (") +
                                    e.what() + "); it is deleted");
            PlayerPrefs::DeleteKey(kInterOverrideKey);
        }
    }
    if (PlayerPrefs::HasKey(kBannerOverrideKey)) _isBannerOverride = PlayerPrefs::GetInt(kBannerOverrideKey, 0) == 1;
}

bool AdsLimiter::CanShowInter() { return IsFirstInterAvaliable() && IsInterOffCD() && _canShowInter; }

int AdsLimiter::PlayedTime() {
    const auto now = WallClock::Now();
    const std::int64_t seconds = WallClock::WholeSecondsBetween(_startUpTime, now);
    std::int64_t total = PlayerPrefs::GetInt(kPlayedTimeKey, 0);
    // A clock set back gives a negative count and leaves total and mark alone. After 2.7 s the
    // total grows by 2 and 0.7 s stays for the next call; the sum is made in 64 bits and capped at
    // the int maximum.
    if (seconds > 0) {
        total = std::min<std::int64_t>(total + seconds, std::numeric_limits<int>::max());
        _startUpTime += std::chrono::seconds(seconds);
    }
    PlayerPrefs::SetInt(kPlayedTimeKey, static_cast<int>(total));
    return static_cast<int>(total);
}

bool AdsLimiter::IsFirstInterAvaliable() {
    const InterOverrideSettings& o = _interOverrideSettings;
    const int minLevel = _isInterOverride && o.minLevel != -1 ? o.minLevel : RemoteConfigValues::inters_level();
    const int minSeconds = _isInterOverride && o.minPlayedTime != -1 ? o.minPlayedTime : RemoteConfigValues::inters_seconds();
    // A played-time override selects the time gate even when inters_uselvls is on: minPlayedTime
    // 120 passes from 120 seconds, whatever the level.
    if ((_isInterOverride && o.minPlayedTime != -1) || !RemoteConfigValues::inters_uselvls()) return PlayedTime() >= minSeconds;
    return _curLevel >= minLevel;
}

bool AdsLimiter::IsInterOffCD() {
    const InterOverrideSettings& o = _interOverrideSettings;
    const int cd = _isInterOverride && o.inters_cd != -1 ? o.inters_cd : _interstitialAdCooldown.Value();
    const int cdRewarded = _isInterOverride && o.inters_cd_rv != -1 ? o.inters_cd_rv : RemoteConfigValues::inters_cd_rv();
    const std::int64_t elapsed = WallClock::WholeSecondsBetween(_lastAdTime, WallClock::Now());
    // Until an ad closes _lastAdIsInter is true, so the interstitial cooldown applies. With a
    // cooldown of 30, 30 elapsed seconds refuse and 31 allow.
    return (_lastAdIsInter ? cd : cdRewarded) < elapsed;
}

void AdsLimiter::OnInterHiden(EventPayload*) {
    _lastAdIsInter = true;
    _lastAdTime = WallClock::Now();
}

void AdsLimiter::OnRewardedHiden(EventPayload*) {
    _lastAdIsInter = false;
    _lastAdTime = WallClock::Now();
}

void AdsLimiter::OnLevelStarted(EventPayload* data) {
    // AnalyticsManager::SendLevelStart raises this event with level_number as an int; the type
    // must match on both sides.
    _curLevel = EventPayload::Require(data, "Start").Get<int>("level_number");
}

void AdsLimiter::StoreOverride() { PlayerPrefs::SetString(kInterOverrideKey, engine::ToJson(_interOverrideSettings)); }

void AdsLimiter::OverrideInterSettingsLevels(int minLevel, int inters_cd, int inters_cd_rv) {
    _isInterOverride = true;
    // Replaces the whole record, so an earlier played-time override is dropped.
    _interOverrideSettings = {minLevel, -1, inters_cd, inters_cd_rv};
    StoreOverride();
}

void AdsLimiter::OverrideInterSettingsPlayedTime(int minPlayedTime, int inters_cd, int inters_cd_rv) {
    _isInterOverride = true;
    _interOverrideSettings = {-1, minPlayedTime, inters_cd, inters_cd_rv};
    StoreOverride();
}

void AdsLimiter::ResetInterOverride() {
    _isInterOverride = false;
    _interOverrideSettings = {};
    PlayerPrefs::DeleteKey(kInterOverrideKey);
}

void AdsLimiter::OverrideBannerSettings() {
    // Set before the manager is called, so CanShowBanner already answers no during HideBanner.
    // Without a manager the override is still stored.
    _isBannerOverride = true;
    PlayerPrefs::SetInt(kBannerOverrideKey, 1);
    if (AdManager* ads = TorvexToolKit::Instance().adManager()) ads->HideBanner();
}

void AdsLimiter::ResetBannerOverride() {
    _isBannerOverride = false;
    PlayerPrefs::DeleteKey(kBannerOverrideKey);
    if (AdManager* ads = TorvexToolKit::Instance().adManager()) ads->ShowBanner();
}

}  // namespace toolkit
