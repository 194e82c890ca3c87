// TrackersEnumHolder.h — which trackers each kind of analytics event goes to, as authored in the analytics
// settings (one list per kind; the lists come from the asset).
#pragma once

#include <vector>

#include "engine/core/TypeRegistry.h"
#include "toolkit/analytics/TrackersEnum.h"

namespace toolkit {

// Stores the authored choice of trackers as plain enum values, one list per event kind, and
// describes those lists to the type registry by name. It holds identifiers only; the tracker
// objects themselves are kept in the lists of AnalyticsTrackersHolder. A new event kind needs both
// a list and a matching entry in Describe.
struct TrackersEnumHolder {
    using List = std::vector<TrackersEnum>;

    // Named differently from its counterpart AbGroupVersionTrackers in AnalyticsTrackersHolder;
    // the other lists have the same names in both classes.
    List SendAbGroupVersionTrackers;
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

    // Pairs each list with the text name the registry knows it by. That text is separate from the
    // C++ name, so renaming a member does not rename the registered field.
    static void Describe(engine::TypeBuilder<TrackersEnumHolder>& b) {
        using H = TrackersEnumHolder;
        // All the lists have the same type, so the compiler does not notice a name paired with the
        // wrong member; check both halves of an entry when adding or moving one.
        b.Name("toolkit::TrackersEnumHolder")
            .Field("SendAbGroupVersionTrackers", &H::SendAbGroupVersionTrackers)
            .Field("LevelStartTrackers", &H::LevelStartTrackers)
            .Field("LevelCompleteTrackers", &H::LevelCompleteTrackers)
            .Field("LevelFailTrackers", &H::LevelFailTrackers)
            .Field("DesignEventsTrackers", &H::DesignEventsTrackers)
            .Field("HardCurrencyTrackers", &H::HardCurrencyTrackers)
            .Field("SoftCurrencyTrackers", &H::SoftCurrencyTrackers)
            .Field("CurrentBalanceTrackers", &H::CurrentBalanceTrackers)
            .Field("RewardButtonAppearTrackers", &H::RewardButtonAppearTrackers)
            .Field("TutorialStepTrackers", &H::TutorialStepTrackers)
            .Field("TutorialCompleteTrackers", &H::TutorialCompleteTrackers)
            .Field("StageCompleteTrackers", &H::StageCompleteTrackers)
            .Field("StageFailTrackers", &H::StageFailTrackers)
            .Field("StageStartTrackers", &H::StageStartTrackers)
            .Field("ExtraLevelCompleteTrackers", &H::ExtraLevelCompleteTrackers)
            .Field("ExtraLevelFailTrackers", &H::ExtraLevelFailTrackers)
            .Field("ExtraLevelStartTrackers", &H::ExtraLevelStartTrackers)
            .Field("LevelUpTrackers", &H::LevelUpTrackers);
    }
};

}  // namespace toolkit
