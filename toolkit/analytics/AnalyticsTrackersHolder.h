// AnalyticsTrackersHolder.h — one list of trackers per kind of analytics event, each starting empty.
#pragma once

#include <memory>
#include <vector>

#include "toolkit/interfaces/ITracker.h"

namespace toolkit {

// Keeps the live trackers grouped by event kind, as shared pointers. One tracker may therefore
// stand in several lists and lives until its last owner lets go. Copying a holder copies the
// pointers, so both copies reach the same trackers. The lists themselves check neither for
// duplicates nor for null.
class AnalyticsTrackersHolder {
public:
    using List = std::vector<std::shared_ptr<ITracker>>;

    virtual ~AnalyticsTrackersHolder() = default;

    List AbGroupVersionTrackers;
    List LevelStartTrackers;
    List LevelCompleteTrackers;
    List LevelFailTrackers;
    List DesignEventsTrackers;
    List HardCurrencyTrackers;
    List SoftCurrencyTrackers;
    List CurrentBalanceTrackers;
    List RewardButtonAppearTrackers;
    List TutorialStepTrackers;
    List TutorialCompleteTrackers;
    List StageCompleteTrackers;
    List StageFailTrackers;
    List StageStartTrackers;
    List ExtraLevelCompleteTrackers;
    List ExtraLevelFailTrackers;
    List ExtraLevelStartTrackers;
    List LevelUpTrackers;
};

}  // namespace toolkit
