#include "toolkit/sdk/dummy/DummyAdsImplementation.h"

#include "toolkit/events_observer/EventsNameCreator.h"
#include "toolkit/events_observer/EventsObserver.h"
#include "toolkit/utils/TorvexGamesLoger.h"

namespace toolkit {

namespace {
// The three result events of one ad, sharing one payload.
void RaiseResults(AdTypes type, const std::string& placement) {
    EventPayload payload{{"ad_placement", placement},
                         {"ad_availability_status", true},
                         {"ad_watch_result", AdActionsEnum::Watched}};
    auto& bus = EventsObserver::Instance();
    for (AdActionsEnum action : {AdActionsEnum::Shown, AdActionsEnum::Hidden, AdActionsEnum::AvailabilityStatus})
        bus.RaiseEvent(EventsNameCreator::GetName(type, action), &payload);
}
}  // namespace

bool DummyAdsImplementation::IsRewardedAvailable(const std::string& placementId) {
    TorvexGamesLoger::DebugLog("Is Dummy rw available" + placementId);
    return true;
}

void DummyAdsImplementation::ShowRewarded(const std::string& placementId, std::function<void()> rwCompleted,
                                          std::function<void()> rwClosed) {
    TorvexGamesLoger::DebugLog("Show Dummy rw " + placementId);
    if (rwClosed) rwClosed();
    if (rwCompleted) rwCompleted();
    RaiseResults(AdTypes::Rewarded, placementId);
}

void DummyAdsImplementation::ShowInterstitial(const std::string& placementID) {
    TorvexGamesLoger::DebugLog("Show Dummy inter " + placementID);
    RaiseResults(AdTypes::Interstitial, placementID);
}

bool DummyAdsImplementation::IsInterAvailable(const std::string& placementID) {
    TorvexGamesLoger::DebugLog("Is Dummy inter available" + placementID);
    return true;
}

void DummyAdsImplementation::ShowBanner() {
    TorvexGamesLoger::DebugLog("Show Dummy banner");
    _isBannerVisible = true;
}

void DummyAdsImplementation::HideBanner() {
    TorvexGamesLoger::DebugLog("Hide Dummy banner");
    _isBannerVisible = false;
}

bool DummyAdsImplementation::IsBannerAvailable(const std::string&) {
    TorvexGamesLoger::DebugLog("Is Dummy banner available");
    return true;
}

}  // namespace toolkit
