// BrightConsent.h — the web-indexing consent behind the toolkit's consent flow.
//
// Built from the consent initialiser the facade hands the consent factory: from a BrightSDKInit it reads the stored
// choice under Key (1 = allowed) and subscribes to the initialiser's choice listener; from anything else (or a
// BrightSDKInit without a listener) it reads consent false and hears nothing. A choice from the vendor is stored and
// raises OnAgree or OnDisagree with the placement of the latest request. Until the vendor calls are written, every
// request but the warning pop-up and the state query stores its placement and throws NotImplementedError.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "toolkit/interfaces/IConsent.h"
#include "toolkit/monetization/ConsentInit.h"
#include "vendors/bright/AndroidObject.h"
#include "vendors/bright/ChoiceListener.h"

namespace engine {
class Template;
}

namespace vendors {

// A consent request this platform's vendor calls do not serve.
class NotImplementedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class BrightConsent final : public toolkit::IConsent {
public:
    static constexpr const char* Key = "BRIGHT_CONSENT_MONETIZATION_STATUS_KEY";

    explicit BrightConsent(const std::shared_ptr<toolkit::ConsentInit>& consentInit);
    ~BrightConsent() override;
    BrightConsent(const BrightConsent&) = delete;
    BrightConsent& operator=(const BrightConsent&) = delete;

    PlacementEvent& OnAgree() override { return _onAgree; }
    PlacementEvent& OnDisagree() override { return _onDisagree; }
    PlacementEvent& OnBack() override { return _onBack; }

    // Whether the user allows web indexing; setting it also stores it under Key (1 or 0).
    bool MonetizationConsent() const { return _monetizationConsent; }
    void SetMonetizationConsent(bool value);

    bool IsConsentApplyed() override { return _monetizationConsent; }
    // The warning view of the monetization settings: its disagree declines at the latest placement, its agree
    // closes without consent. Without a template it logs and shows nothing.
    void ShowWarningPopUp() override;
    void ShowCustomView(const std::string& placementId) override;
    void ShowDefaultView(const std::string& placementId) override;
    void ApplyConsent(const std::string& placementId) override;
    void DeclineConsent(const std::string& placementId) override;

    // The custom view of the monetization settings: agree applies, disagree declines (both at the latest placement),
    // back closes without consent. Nothing calls it.
    void CreateConsentView();
    void CloseWithoutConsent();

    // The choice listener's handler: stores the choice and raises OnAgree or OnDisagree.
    void OnConsentUpdated(bool allowed);

private:
    using ViewAction = void (*)(BrightConsent&);
    struct ViewWiring {
        ViewAction agree = nullptr;
        ViewAction disagree = nullptr;
        ViewAction back = nullptr;
    };
    // Instantiates the view and wires its answers to this adapter for as long as it lives.
    void ShowView(engine::Template& source, const ViewWiring& wiring);
    [[noreturn]] void NotImplemented(const std::string& placementId);

    PlacementEvent _onAgree, _onDisagree, _onBack;
    bool _monetizationConsent = false;
    // Set by the vendor's setup.
    AndroidObjectHandle _brightApi;
    AndroidObjectHandle _playerClass;
    AndroidObjectHandle _currentActivity;
    AndroidObjectHandle _brightSettings;
    std::shared_ptr<ChoiceListener> _choiceListener;
    std::string _currentPlacementId;
    // The views' handlers reach the adapter through it only while the adapter lives.
    std::shared_ptr<BrightConsent*> _self = std::make_shared<BrightConsent*>(this);
};

}  // namespace vendors
