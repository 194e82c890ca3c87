/*
 * Turns the tracker ids in the analytics settings into lists of tracker objects, one list per kind
 * of event. CreateTrackersList takes the ids and the runtime's registry and runs
 * CreateTrackersFromSettings for each list. Matching goes by registered type name, so renaming a
 * tracker type or an id can change which trackers a list receives.
 */
#include "toolkit/sdk/AnalyticsImplementationFactory.h"

#include <typeindex>

#include "engine/core/TypeRegistry.h"
#include "toolkit/infrastructure/ToolkitRuntime.h"
#include "toolkit/sdk/dummy/DummyEventTracker.h"

namespace toolkit {

namespace {
struct Registry {
    AnalyticsImplementationFactory::Trackers trackers;
};

// Looks up the tracker's concrete type. An unregistered type gives an empty name, which matches no
// id.
std::string TypeNameOf(const ITracker& tracker) {
    const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find(std::type_index(typeid(tracker)));
    return type ? type->name : std::string();
}
}  // namespace

// Returns the runtime's own list by reference, so changes to it affect lists built afterwards, not
// those already built.
AnalyticsImplementationFactory::Trackers& AnalyticsImplementationFactory::TrackersImplementations() {
    return ToolkitRuntime::Current().Get<Registry>().trackers;
}

// Results follow the order of the ids, then that of the registry. A tracker whose name matches two
// ids is added twice. The member.empty() test matters because searching for an empty string
// succeeds at position 0 and would match every tracker. Null registry entries are skipped.
AnalyticsImplementationFactory::Trackers AnalyticsImplementationFactory::CreateTrackersFromSettings(
    const std::vector<TrackersEnum>& trackersEnums, const Trackers& trackersImplementations) {
    Trackers result;
    for (TrackersEnum id : trackersEnums) {
        const std::string_view member = NameOf(id);
        for (const auto& tracker : trackersImplementations)
            if (tracker && !member.empty() && TypeNameOf(*tracker).find(member) != std::string::npos)
                result.push_back(tracker);
    }
    // Keeps the result from being empty, even when no ids were given.
    if (result.empty()) result.push_back(std::make_shared<DummyEventTracker>());
    return result;
}

// Fills 18 lists; with an empty registry that makes 18 separate DummyEventTracker objects.
std::shared_ptr<AnalyticsTrackersHolder> AnalyticsImplementationFactory::CreateTrackersList(const AnalyticsSettings& settings) {
    auto holder = std::make_shared<AnalyticsTrackersHolder>();
    const TrackersEnumHolder& ids = settings.GetTrackersFromCurrentPlatform();
    const Trackers& registry = TrackersImplementations();
    auto fill = [&](AnalyticsTrackersHolder::List& list, const std::vector<TrackersEnum>& from) {
        list = CreateTrackersFromSettings(from, registry);
    };
    fill(holder->LevelStartTrackers, ids.LevelStartTrackers);
    fill(holder->LevelCompleteTrackers, ids.LevelCompleteTrackers);
    fill(holder->LevelFailTrackers, ids.LevelFailTrackers);
    fill(holder->DesignEventsTrackers, ids.DesignEventsTrackers);
    fill(holder->SoftCurrencyTrackers, ids.SoftCurrencyTrackers);
    fill(holder->HardCurrencyTrackers, ids.HardCurrencyTrackers);
    fill(holder->RewardButtonAppearTrackers, ids.RewardButtonAppearTrackers);
    fill(holder->TutorialStepTrackers, ids.TutorialStepTrackers);
    fill(holder->TutorialCompleteTrackers, ids.TutorialCompleteTrackers);
    fill(holder->StageCompleteTrackers, ids.StageCompleteTrackers);
    fill(holder->StageFailTrackers, ids.StageFailTrackers);
    fill(holder->StageStartTrackers, ids.StageStartTrackers);
    fill(holder->ExtraLevelCompleteTrackers, ids.ExtraLevelCompleteTrackers);
    fill(holder->ExtraLevelFailTrackers, ids.ExtraLevelFailTrackers);
    fill(holder->ExtraLevelStartTrackers, ids.ExtraLevelStartTrackers);
    fill(holder->CurrentBalanceTrackers, ids.CurrentBalanceTrackers);
    fill(holder->LevelUpTrackers, ids.LevelUpTrackers);
    // The field names differ here: the settings' SendAbGroupVersionTrackers feeds the holder's
    // AbGroupVersionTrackers.
    fill(holder->AbGroupVersionTrackers, ids.SendAbGroupVersionTrackers);
    return holder;
}

}  // namespace toolkit
