// ObservableEventKeys.h — payload and analytics key texts shared by raisers and observers.
#pragma once

#include <string_view>

namespace toolkit {

// Names the text keys as compile-time views over literals, which can be passed directly to the
// payload's Set, Find and Get. Keys are compared by exact text, so a raiser and its readers agree
// as long as they use the same constant. The texts must stay distinct, because setting a second
// value under an equal text overwrites the first.
struct ObservableEventKeys {
    // The index, cycle number and level number are separate keys, so one payload can carry all
    // three at once.
    static constexpr std::string_view LevelIndex = "level_index";
    static constexpr std::string_view LevelCycleNumber = "level_cycle_number";
    static constexpr std::string_view LevelNumber = "level_number";
    static constexpr std::string_view LevelType = "level_type";
    static constexpr std::string_view LevelTime = "level_time";
    static constexpr std::string_view LevelName = "level_name";
    static constexpr std::string_view LevelCount = "level_count";
    static constexpr std::string_view TutorialName = "tutorial_name";
    static constexpr std::string_view TutorialStep = "tutorial_step";
    static constexpr std::string_view StageName = "stage_name";
    static constexpr std::string_view StageNumber = "stage_number";
    static constexpr std::string_view AdPlacement = "ad_placement";
    static constexpr std::string_view AdAvailabilityStatus = "ad_availability_status";
    static constexpr std::string_view AdMaxSDKAdInfo = "ad_max_sdk_ad_info";
    static constexpr std::string_view AdMaxSDKErrorInfo = "ad_max_sdk_error_info";
    static constexpr std::string_view AdMaxSDKReward = "ad_max_sdk_reward";
    // The text differs from the constant's name: a value set with this constant is stored under
    // "ad_reward_result", and a lookup for "ad_reward_collected" does not match it.
    static constexpr std::string_view AdRewardCollected = "ad_reward_result";
    static constexpr std::string_view AdWatchResult = "ad_watch_result";
    static constexpr std::string_view AdType = "ad_type";
    static constexpr std::string_view CurrencyType = "currency_type";
    static constexpr std::string_view CurrencyName = "currency_name";
    static constexpr std::string_view CurrencyChangeValue = "currency_change_value";
    static constexpr std::string_view CurrencyInitialAmount = "currency_initial_amount";
    static constexpr std::string_view CurrencyTransitionType = "currency_transition_type";
    static constexpr std::string_view CurrencyPlacement = "currency_placement";
    // The extra level has its own name and number keys, so setting them leaves "level_name" and
    // "level_number" in the same payload untouched.
    static constexpr std::string_view ExtraLevelName = "extra_level_name";
    static constexpr std::string_view ExtraLevelNumber = "extra_level_number";
    static constexpr std::string_view MonetizationConsentStatus = "monetization_consent_status";
    static constexpr std::string_view ConsentType = "consent_type";
    static constexpr std::string_view ConsentPlacement = "consent_placement";
};

}  // namespace toolkit
