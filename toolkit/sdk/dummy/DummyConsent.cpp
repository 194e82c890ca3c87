#include "toolkit/sdk/dummy/DummyConsent.h"

#include "toolkit/utils/TorvexGamesLoger.h"

namespace toolkit {

void DummyConsent::ShowWarningPopUp() { TorvexGamesLoger::DebugLog("DummyConsent: Show warning view"); }

void DummyConsent::ShowCustomView(const std::string& placementId) {
    TorvexGamesLoger::DebugLog("DummyConsent: Show custom view: " + placementId);
    _currentPlacementId = placementId;
}

void DummyConsent::ShowDefaultView(const std::string& placementId) {
    TorvexGamesLoger::DebugLog("DummyConsent: Show default view: " + placementId);
    _currentPlacementId = placementId;
}

bool DummyConsent::IsConsentApplyed() {
    TorvexGamesLoger::DebugLog(std::string("DummyConsent: Is consent applyed: ") + (_isConsentApplyed ? "True" : "False") +
                               " for placement: " + _currentPlacementId + "\t");
    return _isConsentApplyed;
}

void DummyConsent::ApplyConsent(const std::string& placementId) {
    TorvexGamesLoger::DebugLog("DummyConsent: Apply consent: " + placementId);
    _currentPlacementId = placementId;
    _isConsentApplyed = true;
    _onAgree.Raise(placementId);
}

void DummyConsent::DeclineConsent(const std::string& placementId) {
    TorvexGamesLoger::DebugLog("DummyConsent: Decline consent: " + placementId);
    _currentPlacementId = placementId;
    _isConsentApplyed = false;
    _onDisagree.Raise(placementId);
}

}  // namespace toolkit
