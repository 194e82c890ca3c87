// MonetisationManager.h — the consent flow: asks the consent implementation for its prompt at a placement, reports
// each step on the bus (ConsentShown, ConsentAgreed, ConsentDeclined, ConsentClosed) and remembers whether the
// first agreement on the device happened in this run. Its handlers are removed when it is destroyed.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "toolkit/events_observer/EventsObserver.h"
#include "toolkit/interfaces/IConsent.h"
#include "toolkit/monetization/ConsentViewAutoPresenter.h"

namespace toolkit {

class GameStatistic;

class MonetisationManager {
public:
    static constexpr const char* UnderConsentKey = "underMonetizationConsent";

    MonetisationManager(std::shared_ptr<IConsent> consentImplementation, GameStatistic& gameStatistic);
    ~MonetisationManager();
    MonetisationManager(const MonetisationManager&) = delete;
    MonetisationManager& operator=(const MonetisationManager&) = delete;

    // Installs the implementation and takes the view kind from the settings' useCustomView.
    void SetImplementation(std::shared_ptr<IConsent> consentImplementation);
    void ShowConsent(const std::string& placementId);
    void TryAutoShowConsent();
    void ShowWarningPopUp();
    bool IsConsentApplyed();
    void ApplyConsent(const std::string& placementId);
    void DeclineConsent(const std::string& placementId);

    bool IsAppliedInThisSession = false;
    engine::Event<bool> ConsentStateChanged;
    const std::string& ConsentType() const { return _consentType; }

private:
    void OnConsentAgreed(const std::string& placementId);
    void OnConsentDeclined(const std::string& placementId);
    void OnConsentBack(const std::string& placementId);
    void OnConsentUpdated(EventPayload* data);
    void SetAppliedInThiSession();
    void Subscribe(IConsent& implementation);
    void Unsubscribe(IConsent& implementation);
    EventPayload AnswerPayload(const std::string& placementId) const;

    EventsObserver& _bus;
    ConsentViewAutoPresenter _consentViewAutoPresenter;
    std::shared_ptr<IConsent> _consentImplementation;
    bool _subscribed = false;
    bool _isCustomView = false;
    std::string _consentType = "default";
    std::string _lastPlacementId;
};

}  // namespace toolkit
