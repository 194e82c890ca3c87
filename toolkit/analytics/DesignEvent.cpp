/*
 * Builds named analytics events on a map of values that is held through a shared pointer.
 * Construction puts the configuration version in first, a Set... method adds its own values and
 * the name, and the returned DesignEventExtended points at the same map. Whatever is added later
 * through the builder or the returned event shows up in both, until SetCustomEvent gives the
 * builder a new map. Names are plain strings and are copied, so they are not shared in this way.
 */
#include "toolkit/analytics/DesignEvent.h"

#include "toolkit/analytics/DesignEventBasic.h"
#include "toolkit/analytics/DesignEventExtended.h"
#include "toolkit/analytics/DesignEventKeys.h"
#include "toolkit/infrastructure/TorvexToolKit.h"
#include "toolkit/remote_configs/RemoteConfigManager.h"
#include "toolkit/utils/ApplicationStatus.h"

namespace toolkit {

// The map must exist before AddConfigVersion writes to it. Adding the version here, ahead of
// anything a subclass adds, is what keeps "ab_id" the first key.
DesignEvent::DesignEvent() : _values(std::make_shared<OrderedStringMap>()) { AddConfigVersion(); }

void DesignEvent::AddConfigVersion() {
    // The version is read once, at construction, so an event built before the configuration
    // changes keeps the old one. Without a manager the key is still added, with an empty value.
    RemoteConfigManager* remote = TorvexToolKit::Instance().remoteConfigManager();
    AddKeyValue(DesignEventKeys::RemoteConfigVersion, remote ? remote->GetConfigVersion() : std::string());
}

// The copy constructor of the base copies the shared pointer and does not run DesignEvent(), so
// the version is neither read nor added again.
DesignEventExtended::DesignEventExtended(const DesignEvent& designEvent) : DesignEvent(designEvent) {}

DesignEventExtended& DesignEventExtended::AddConnectionStatus() {
    // This writes to the shared map, so the builder holds "connection" afterwards too. Calling it
    // again overwrites the value in place with the current state.
    AddKeyValue("connection", ApplicationStatus::IsInternetReachable() ? "1" : "0");
    return *this;
}

// Number 12 with type "bonus" gives "12_level_bonus"; an empty type gives "12_level_".
std::string DesignEventBasic::LevelName(int levelNumber, const std::string& levelType) {
    return std::to_string(levelNumber) + "_level_" + levelType;
}

void DesignEventBasic::SetValues(const OrderedStringMap& values) {
    for (const auto& [k, v] : values) AddKeyValue(k, v);
}

DesignEventExtended DesignEventBasic::SetCustomEvent(const std::string& eventName, const OrderedStringMap* values) {
    if (values) {
        // The merge works on a copy, so a conflict that throws halfway leaves this event's values
        // and name as they were, along with the events that share its map.
        auto merged = std::make_shared<OrderedStringMap>(*_values);
        for (const auto& [key, value] : *values) {
            if (const std::string* present = merged->Find(key)) {
                // With "ab_id" = "7" present, a given "7" is skipped and keeps its place in the
                // order, while a given "8" throws.
                if (*present != value)
                    throw AnalyticsError("The analytics event '" + eventName + "' already holds '" + key +
                                         "' with another value");
                continue;
            }
            merged->Set(key, value);
        }
        // From here the builder has a map of its own; events handed out earlier keep the old one.
        // When no values are given this step is skipped and the map stays shared.
        _values = std::move(merged);
    }
    _eventName = eventName;
    return DesignEventExtended(*this);
}

// Keys already present are overwritten where they stand, so calling this twice on one builder
// changes the values but not their order.
void DesignEventBasic::AddLevelValues(int levelNumber, int levelStartCount, const std::string& levelType, int cycleNumber,
                                      int levelIndex) {
    AddKeyValue(DesignEventKeys::LevelNumber, std::to_string(levelNumber));
    AddKeyValue(DesignEventKeys::LevelName, LevelName(levelNumber, levelType));
    AddKeyValue(DesignEventKeys::LevelStartCount, std::to_string(levelStartCount));
    AddKeyValue(DesignEventKeys::LevelType, levelType);
    AddKeyValue(DesignEventKeys::LevelCycleNumber, std::to_string(cycleNumber));
    AddKeyValue(DesignEventKeys::LevelIndex, std::to_string(levelIndex));
}

DesignEventExtended DesignEventBasic::SetLevelStartEvent(int levelNumber, int levelStartCount, const std::string& levelType,
                                                         int cycleNumber, int levelIndex, int previousLevelNumber) {
    AddLevelValues(levelNumber, levelStartCount, levelType, cycleNumber, levelIndex);
    AddKeyValue(DesignEventKeys::LevelPreviousNumber, std::to_string(previousLevelNumber));
    // The name has to be set before the return, because DesignEventExtended takes its own copy of
    // it; a name set later would not reach the returned event.
    _eventName = "level_start";
    return DesignEventExtended(*this);
}

DesignEventExtended DesignEventBasic::SetLevelFinishEvent(int levelNumber, int levelStartCount,
                                                          const std::string& levelType, int cycleNumber, int levelIndex,
                                                          int timeInSeconds, const std::string& result) {
    AddLevelValues(levelNumber, levelStartCount, levelType, cycleNumber, levelIndex);
    AddKeyValue(DesignEventKeys::LevelTime, std::to_string(timeInSeconds));
    // The result is passed on as given, without a check against the LevelResult names.
    AddKeyValue(DesignEventKeys::Result, result);
    _eventName = "level_finish";
    return DesignEventExtended(*this);
}

DesignEventExtended DesignEventBasic::SetTutorialStepEvent(const std::string& tutorialName, const std::string& step) {
    AddKeyValue(DesignEventKeys::TutorialName, tutorialName);
    AddKeyValue(DesignEventKeys::TutorialStep, step);
    _eventName = "tutorial";
    return DesignEventExtended(*this);
}

DesignEventExtended DesignEventBasic::SetVideoAdsAvailableEvent(const std::string& adType, const std::string& adPlacement,
                                                                bool isAvailable) {
    AddKeyValue(DesignEventKeys::AdType, adType);
    AddKeyValue(DesignEventKeys::AdPlacement, adPlacement);
    // An unavailable ad is still reported under the same event name; only the result tells the two
    // cases apart.
    AddKeyValue(DesignEventKeys::Result, isAvailable ? "success" : "not_available");
    _eventName = "video_ads_available";
    return DesignEventExtended(*this);
}

DesignEventExtended DesignEventBasic::SetVideoAdsStarted(const std::string& adType, const std::string& adPlacement,
                                                         bool isStarted) {
    AddKeyValue(DesignEventKeys::AdType, adType);
    AddKeyValue(DesignEventKeys::AdPlacement, adPlacement);
    // False means "cancel", and the event is still called "video_ads_started".
    AddKeyValue(DesignEventKeys::Result, isStarted ? "start" : "cancel");
    _eventName = "video_ads_started";
    return DesignEventExtended(*this);
}

DesignEventExtended DesignEventBasic::SetVideoAdsWatched(const std::string& adType, const std::string& adPlacement,
                                                         int levelNumber, const std::string& result) {
    AddKeyValue(DesignEventKeys::AdType, adType);
    AddKeyValue(DesignEventKeys::AdPlacement, adPlacement);
    AddKeyValue(DesignEventKeys::Result, result);
    AddKeyValue(DesignEventKeys::LevelNumber, std::to_string(levelNumber));
    _eventName = "video_ads_watch";
    return DesignEventExtended(*this);
}

}  // namespace toolkit
