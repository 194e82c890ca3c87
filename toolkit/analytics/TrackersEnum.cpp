/*
 * Ties each tracker identifier to its name through one constant table, which serves both the
 * lookup by value and the registration with the type registry. A name added to the table thus
 * reaches both.
 */
#include "toolkit/analytics/TrackersEnum.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/TypeRegistry.h"

namespace toolkit {

namespace {
// The name is made from the enumerator itself, so the text and the value cannot drift apart.
#define TRACKER(name) std::pair<std::string_view, TrackersEnum>{#name, TrackersEnum::name}
constexpr std::array kMembers{
    TRACKER(DTDCustomEventTracker),        TRACKER(DTDHardCurrencyTracker),
    TRACKER(DTDLevelCompleteTracker),      TRACKER(DTDLevelFailTracker),
    TRACKER(DTDLevelStartTracker),         TRACKER(DTDLevelUpTracker),
    TRACKER(DTDSendCurrentBalance),        TRACKER(DTDSoftCurrencyTracker),
    TRACKER(DTDTutorialCompleteTracker),   TRACKER(DTDTutorialStepTracker),
    TRACKER(AppsFlyerDesignEventsTracker), TRACKER(DummyEventTracker),
    TRACKER(FBDesignEventTracker),         TRACKER(GADesignEventTracker),
    TRACKER(GALevelFailTracker),           TRACKER(GALevelFinishTracker),
    TRACKER(GALevelStartTracker),          TRACKER(NoInternetTracker),
    TRACKER(SabrikDesignEventTracker),     TRACKER(SabrikExtraLevelCompleteTracker),
    TRACKER(SabrikExtraLevelFailTracker),  TRACKER(SabrikExtraLevelStartTracker),
    TRACKER(SabrikHardCurrencyTracker),    TRACKER(SabrikLevelFailTracker),
    TRACKER(SabrikLevelFinishTracker),     TRACKER(SabrikLevelStartTracker),
    TRACKER(SabrikRewardButtonAppearTracker), TRACKER(SabrikSoftCurrencyTracker),
    TRACKER(SabrikStageCompleteTracker),   TRACKER(SabrikStageFailTracker),
    TRACKER(SabrikStageStartTracker),      TRACKER(SabrikTutorialCompleteTracker),
    TRACKER(SabrikTutorialStepTracker),
};
#undef TRACKER
// Checks the table's length, not the enum: a new enumerator needs a row above and a higher number
// here. Without the row it still compiles, but NameOf returns an empty name for it.
static_assert(kMembers.size() == 33);
}  // namespace

// A linear search. The returned view points at a string literal, so it stays valid for the whole
// run.
std::string_view NameOf(TrackersEnum value) {
    for (const auto& [name, v] : kMembers)
        if (v == value) return name;
    return {};
}

void RegisterTrackersEnum(engine::TypeRegistry& registry) {
    std::vector<std::pair<std::string, TrackersEnum>> members;
    // The registry's list takes std::string, so each view is copied into a string of its own.
    for (const auto& [name, v] : kMembers) members.emplace_back(std::string(name), v);
    registry.Enum<TrackersEnum>("toolkit::TrackersEnum", std::move(members));
}

}  // namespace toolkit
