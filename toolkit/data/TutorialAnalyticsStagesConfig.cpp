/*
 * Translates a tutorial stage name into the name a given SDK uses, searching the stage list of the
 * cached asset from the front.
 */
#include "toolkit/data/TutorialAnalyticsStagesConfig.h"

#include "engine/core/TypeRegistry.h"
#include "toolkit/data/CachedResource.h"
#include "toolkit/utils/TorvexGamesLoger.h"

namespace toolkit {

TutorialAnalyticsStagesConfig* TutorialAnalyticsStagesConfig::Instance() {
    return CachedResource<TutorialAnalyticsStagesConfig>::Get(kPath);
}

void TutorialAnalyticsStagesConfig::ReleaseInstance() { CachedResource<TutorialAnalyticsStagesConfig>::Release(kPath); }

std::string TutorialAnalyticsStagesConfig::GetValueByNameOfEvent(const std::string& stageName, SDK sdk) const {
    for (const auto& stage : _stages) {
        if (stage.StageName != stageName) continue;
        for (const auto& data : stage.StageData)
            if (data.SDKValue == sdk) return data.Value;
        // Only the first stage with this name is searched. If it lacks the SDK, a later stage of
        // the same name is not tried, and the lookup falls through to the stage name.
        break;
    }
    TorvexGamesLoger::DebugLog("No value found for stage " + stageName + " and SDK " + engine::EnumToString(sdk));
    return stageName;
}

}  // namespace toolkit
