// UniversalAdsImplementation.h — the game's one door to ads and analytics. The game's screens, HUD, store and
// wallet call these hooks where an ad or an analytics event belongs; all do nothing except the rewarded
// video, which grants its reward at once.
#pragma once

#include <functional>
#include <string_view>

#include "toolkit/analytics/CurrencyAnalyticsData.h"

namespace game {

class UniversalAdsImplementation final {
public:
    enum class AnalyticsType {
        LevelStart = 0,
        LevelComplete = 1,
        LevelFailed = 2,
        RWButtonAppear = 3,
        TutorialStep = 4,
        TutorialComplete = 5,
        SoftCurrencyTransition = 6,
    };

    UniversalAdsImplementation() = delete;

    static void InitializeSDK();
    // Calls OnComplete before returning; OnFailed never runs.
    static void ShowRw(std::string_view placementID, const std::function<void()>& OnComplete,
                       const std::function<void()>& OnFailed);
    static void ShowInter(std::string_view placementID);
    static void ShowAdOnLevelEnd(std::string_view placementID);
    static void SendAnalytics(AnalyticsType type, std::string_view adPlacement = "");
    static void SendTutorialAnalytics(std::string_view tutorialName, std::string_view tutorialStep);
    static void SendCurrencyAnalytics(const toolkit::CurrencyAnalyticsData& data);
    static void SendLevelStartAnalytics(int levelNumber, int cycleNumber, int levelIndex);
};

}  // namespace game
