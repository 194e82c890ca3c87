// TrackersEnum.h — identifiers of tracker classes, stored in the analytics settings by these numbers. A tracker
// matches a member when the member's name occurs in the tracker's full type name; the number plays no part.
#pragma once

#include <string_view>

namespace engine {
class TypeRegistry;
}

namespace toolkit {

enum class TrackersEnum {
    DTDCustomEventTracker = 99660204,
    DTDHardCurrencyTracker = 576413733,
    DTDLevelCompleteTracker = 281728680,
    DTDLevelFailTracker = 186647500,
    DTDLevelStartTracker = 1306727243,
    DTDLevelUpTracker = 594533254,
    DTDSendCurrentBalance = 66530333,
    DTDSoftCurrencyTracker = 930340268,
    DTDTutorialCompleteTracker = 1044284146,
    DTDTutorialStepTracker = 1489890260,
    AppsFlyerDesignEventsTracker = 1866364436,
    DummyEventTracker = 1739974963,
    FBDesignEventTracker = 688108261,
    GADesignEventTracker = 1446381564,
    GALevelFailTracker = 613684303,
    GALevelFinishTracker = 138813668,
    GALevelStartTracker = 685160795,
    NoInternetTracker = 1816235781,
    SabrikDesignEventTracker = 1066145098,
    SabrikExtraLevelCompleteTracker = 793121740,
    SabrikExtraLevelFailTracker = 1436705024,
    SabrikExtraLevelStartTracker = 1762296994,
    SabrikHardCurrencyTracker = 379165515,
    SabrikLevelFailTracker = 1561413368,
    SabrikLevelFinishTracker = 1318038374,
    SabrikLevelStartTracker = 583287750,
    SabrikRewardButtonAppearTracker = 1297809923,
    SabrikSoftCurrencyTracker = 1596347813,
    SabrikStageCompleteTracker = 1751926389,
    SabrikStageFailTracker = 1868712139,
    SabrikStageStartTracker = 1039850282,
    SabrikTutorialCompleteTracker = 833205160,
    SabrikTutorialStepTracker = 907998543,
};

// The member's name ("" for a number that is no member).
std::string_view NameOf(TrackersEnum value);
void RegisterTrackersEnum(engine::TypeRegistry& registry);

}  // namespace toolkit
