/*
 * Stands between the consent implementation and the rest of the toolkit: requests go down to the
 * implementation, and its answers come back as bus events and ConsentStateChanged. The constructor
 * only stores an implementation; SetImplementation is what connects its answers and picks the view
 * kind. ShowConsent records the placement, which a later answer without one falls back to. A
 * status can also arrive over the bus, and it then reaches only ConsentStateChanged.
 */
#include "toolkit/monetization/MonetisationManager.h"

#include "engine/io/PlayerPrefs.h"
#include "toolkit/data/SDKSettings.h"
#include "toolkit/events_observer/EventsNameCreator.h"
#include "toolkit/utils/TorvexGamesLoger.h"

namespace toolkit {

namespace {
constexpr const char* kMonetizationConsentEvent = "MonetizationConsent";
}

MonetisationManager::MonetisationManager(std::shared_ptr<IConsent> consentImplementation, GameStatistic&)
    : _bus(EventsObserver::Instance()), _consentImplementation(std::move(consentImplementation)) {
    _bus.SubscribeToEvent(kMonetizationConsentEvent, this, &MonetisationManager::OnConsentUpdated);
}

MonetisationManager::~MonetisationManager() {
    _bus.UnsubscribeFromEvent(kMonetizationConsentEvent, this, &MonetisationManager::OnConsentUpdated);
    // An implementation given to the constructor alone was never subscribed to, hence the flag. It
    // is shared and may outlive this manager, so handlers pointing here have to be removed.
    if (_subscribed && _consentImplementation) Unsubscribe(*_consentImplementation);
}

void MonetisationManager::Subscribe(IConsent& implementation) {
    implementation.OnAgree().Add(this, &MonetisationManager::OnConsentAgreed);
    implementation.OnDisagree().Add(this, &MonetisationManager::OnConsentDeclined);
    implementation.OnBack().Add(this, &MonetisationManager::OnConsentBack);
}

void MonetisationManager::Unsubscribe(IConsent& implementation) {
    implementation.OnAgree().Remove(this, &MonetisationManager::OnConsentAgreed);
    implementation.OnDisagree().Remove(this, &MonetisationManager::OnConsentDeclined);
    implementation.OnBack().Remove(this, &MonetisationManager::OnConsentBack);
}

void MonetisationManager::SetImplementation(std::shared_ptr<IConsent> consentImplementation) {
    // The old handlers go while the old pointer is still held. Installing the same object again
    // therefore leaves one set of handlers, not two.
    if (_subscribed && _consentImplementation) Unsubscribe(*_consentImplementation);
    _consentImplementation = std::move(consentImplementation);
    // The view kind is read here and kept, so a later change of useCustomView counts only from the
    // next installation.
    _isCustomView = SDKSettings::Require().monetizationSettings().useCustomView;
    _consentType = _isCustomView ? "custom" : "default";
    _subscribed = _consentImplementation != nullptr;
    if (_subscribed) Subscribe(*_consentImplementation);
}

void MonetisationManager::ShowConsent(const std::string& placementId) {
    // Stored before the view opens, so that an answer given during the show call already finds its
    // placement.
    _lastPlacementId = placementId;
    TorvexGamesLoger::DebugLog("MonetizationManager: ShowConsent: " + placementId);
    // The custom view needs both the flag and a view in the settings; otherwise the default one
    // opens.
    if (_isCustomView && SDKSettings::Require().monetizationSettings().GetConsentCustomView())
        _consentImplementation->ShowCustomView(placementId);
    else
        _consentImplementation->ShowDefaultView(placementId);
    _bus.RaiseEvent(EventsNameCreator::GetName(AdTypes::Consent, MonetizationActionsEnum::Shown),
                    EventPayload{{"consent_placement", placementId}, {"consent_type", _consentType}});
}

void MonetisationManager::TryAutoShowConsent() {
    TorvexGamesLoger::DebugLog("MonetizationManager: TryAutoShowConsent");
    if (!IsConsentApplyed() && SDKSettings::Require().monetizationSettings().autoShowConsent)
        ShowConsent("application_start");
}

void MonetisationManager::ShowWarningPopUp() { _consentImplementation->ShowWarningPopUp(); }

bool MonetisationManager::IsConsentApplyed() { return _consentImplementation->IsConsentApplyed(); }

void MonetisationManager::ApplyConsent(const std::string& placementId) {
    _consentImplementation->ApplyConsent(placementId);
    ConsentStateChanged.Raise(true);
}

void MonetisationManager::DeclineConsent(const std::string& placementId) {
    _consentImplementation->DeclineConsent(placementId);
    ConsentStateChanged.Raise(false);
}

EventPayload MonetisationManager::AnswerPayload(const std::string& placementId) const {
    // After ShowConsent("before_level"), an answer with an empty placement is reported as
    // "before_level", while an answer naming "shop" keeps "shop". If nothing was shown yet, the
    // placement stays empty.
    const std::string& placement = placementId.empty() && !_lastPlacementId.empty() ? _lastPlacementId : placementId;
    return EventPayload{{"consent_type", _consentType}, {"consent_placement", placement}};
}

void MonetisationManager::OnConsentAgreed(const std::string& placementId) {
    // Built before the listeners run, since one that opens another prompt would change the
    // remembered placement.
    EventPayload payload = AnswerPayload(placementId);
    // Comes ahead of both notifications, so their listeners already see IsAppliedInThisSession and
    // the stored key.
    SetAppliedInThiSession();
    ConsentStateChanged.Raise(true);
    _bus.RaiseEvent(EventsNameCreator::GetName(AdTypes::Consent, MonetizationActionsEnum::Agreed), &payload);
}

void MonetisationManager::OnConsentDeclined(const std::string& placementId) {
    EventPayload payload = AnswerPayload(placementId);
    ConsentStateChanged.Raise(false);
    _bus.RaiseEvent(EventsNameCreator::GetName(AdTypes::Consent, MonetizationActionsEnum::Declined), &payload);
}

void MonetisationManager::OnConsentBack(const std::string& placementId) {
    EventPayload payload = AnswerPayload(placementId);
    _bus.RaiseEvent(EventsNameCreator::GetName(AdTypes::Consent, MonetizationActionsEnum::Closed), &payload);
}

void MonetisationManager::SetAppliedInThiSession() {
    // The key has to be tested before it is written. On the first agreement it is missing, so the
    // flag turns true; on a later launch it exists and the flag stays false. A second agreement in
    // the same run leaves the flag as it was.
    if (!engine::PlayerPrefs::HasKey(UnderConsentKey)) IsAppliedInThisSession = true;
    engine::PlayerPrefs::SetInt(UnderConsentKey, 1);
}

void MonetisationManager::OnConsentUpdated(EventPayload* data) {
    const bool status = EventPayload::Require(data, kMonetizationConsentEvent).Get<bool>("monetization_consent_status");
    TorvexGamesLoger::DebugLog(std::string("MonetizationManager: OnConsent: ") + (status ? "True" : "False"));
    ConsentStateChanged.Raise(status);
}

}  // namespace toolkit
