// TutorialAnalyticsStagesConfig.h — "ToolkitDataFiles/TutorialAnalyticsStagesConfig": the name each analytics
// vendor uses for a tutorial stage.
#pragma once

#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/TypeRegistry.h"

namespace toolkit {

// A two-level table: stages by name and, inside each stage, values by SDK. Both levels are vectors
// searched from the front, so nothing prevents duplicates and the first match wins.
class TutorialAnalyticsStagesConfig final : public engine::DataAsset {
public:
    static constexpr const char* kPath = "ToolkitDataFiles/TutorialAnalyticsStagesConfig";

    // These are consecutive values, not flags, and differ from RemoteConfigSettings::SDK: Sabrik
    // is 3 here but 4 there, so the two enums must not be cast into each other.
    enum class SDK { D2D = 0, Firebase = 1, GameAnalytics = 2, Sabrik = 3 };

    // If the stage "intro" holds only the value "a" for Firebase, a lookup for Firebase gives "a"
    // and one for Sabrik gives "intro".
    struct TutorialAnalyticsStageData {
        std::string Value;
        // An entry that never has its SDK set counts as one for D2D.
        SDK SDKValue = SDK::D2D;
        static void Describe(engine::TypeBuilder<TutorialAnalyticsStageData>& b) {
            b.Name("toolkit::TutorialAnalyticsStageData")
                .Field("Value", &TutorialAnalyticsStageData::Value)
                .Field("SDKValue", &TutorialAnalyticsStageData::SDKValue);
        }
    };
    struct TutorialAnalyticsStage {
        std::string StageName;
        std::vector<TutorialAnalyticsStageData> StageData;
        static void Describe(engine::TypeBuilder<TutorialAnalyticsStage>& b) {
            b.Name("toolkit::TutorialAnalyticsStage")
                .Field("StageName", &TutorialAnalyticsStage::StageName)
                .Field("StageData", &TutorialAnalyticsStage::StageData);
        }
    };

    static TutorialAnalyticsStagesConfig* Instance();
    static void ReleaseInstance();

    // The vendor's name of the stage; the stage name itself when the stage or its vendor entry is missing.
    std::string GetValueByNameOfEvent(const std::string& stageName, SDK sdk) const;

    // Gives the live list, so edits change later lookups on the same cached asset.
    std::vector<TutorialAnalyticsStage>& stages() { return _stages; }

    static void Describe(engine::TypeBuilder<TutorialAnalyticsStagesConfig>& b) {
        b.Name("toolkit::TutorialAnalyticsStagesConfig").Field("_stages", &TutorialAnalyticsStagesConfig::_stages);
    }

private:
    std::vector<TutorialAnalyticsStage> _stages;
};

}  // namespace toolkit
