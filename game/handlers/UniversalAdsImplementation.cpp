/*
 * Stateless hooks that return at once; apart from a log line and the reward callback they have no
 * effect.
 */
#include "game/handlers/UniversalAdsImplementation.h"

#include "engine/core/Log.h"

namespace game {

void UniversalAdsImplementation::InitializeSDK() { engine::Debug::Log("InitializeSDK"); }

void UniversalAdsImplementation::ShowRw(std::string_view, const std::function<void()>& OnComplete,
                                        const std::function<void()>&) {
    // Calling an empty std::function throws, hence the test. The reward runs inside this call, so
    // whatever the callback relies on must be ready beforehand.
    if (OnComplete) OnComplete();
}

void UniversalAdsImplementation::ShowInter(std::string_view) {}
void UniversalAdsImplementation::ShowAdOnLevelEnd(std::string_view) {}
void UniversalAdsImplementation::SendAnalytics(AnalyticsType, std::string_view) {}
void UniversalAdsImplementation::SendTutorialAnalytics(std::string_view, std::string_view) {}
void UniversalAdsImplementation::SendCurrencyAnalytics(const toolkit::CurrencyAnalyticsData&) {}
void UniversalAdsImplementation::SendLevelStartAnalytics(int, int, int) {}

}  // namespace game
