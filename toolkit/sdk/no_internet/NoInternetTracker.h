// NoInternetTracker.h — the tracker every list starts with: sends nothing; NoInternetTrackersHolder gives 15 of the
// 18 lists one each (the version, balance and level-up lists stay empty).
#pragma once

#include <memory>

#include "toolkit/analytics/AnalyticsTrackersHolder.h"
#include "toolkit/analytics/DesignEvent.h"
#include "toolkit/interfaces/ITracker.h"
#include "toolkit/utils/TorvexGamesLoger.h"

namespace toolkit {

class NoInternetTracker final : public ITracker {
public:
    void TrackEvent(const DesignEvent& designEvent) override {
        TorvexGamesLoger::DebugLog("Trying to track event with no internet connection, event name: " +
                                   designEvent.EventName());
    }
};

class NoInternetTrackersHolder final : public AnalyticsTrackersHolder {
public:
    NoInternetTrackersHolder() {
        for (List* list : {&LevelStartTrackers, &LevelCompleteTrackers, &LevelFailTrackers, &DesignEventsTrackers,
                           &HardCurrencyTrackers, &SoftCurrencyTrackers, &RewardButtonAppearTrackers,
                           &TutorialStepTrackers, &TutorialCompleteTrackers, &StageCompleteTrackers, &StageFailTrackers,
                           &StageStartTrackers, &ExtraLevelCompleteTrackers, &ExtraLevelFailTrackers,
                           &ExtraLevelStartTrackers})
            list->push_back(std::make_shared<NoInternetTracker>());
    }
};

}  // namespace toolkit
