/*
 * Keeps the user's monetization consent in step with a vendor choice listener and shows the
 * toolkit's consent views. The constructor loads the stored answer and subscribes; each later
 * answer passes through OnConsentUpdated, which stores it and then raises the agree or disagree
 * event. The views' buttons lead to the apply, decline and close methods, which throw
 * NotImplementedError at present.
 */
#include "vendors/bright/BrightConsent.h"

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "toolkit/data/SDKSettings.h"
#include "toolkit/gdpr/ConsentView.h"
#include "toolkit/utils/TorvexGamesLoger.h"
#include "vendors/bright/BrightSDKInit.h"

namespace vendors {

using toolkit::TorvexGamesLoger;

// Without a BrightSDKInit that already has its choiceListener, the object stays unsubscribed and
// the stored answer is not read. The listener must therefore exist before this object is made.
BrightConsent::BrightConsent(const std::shared_ptr<toolkit::ConsentInit>& consentInit) {
    auto bright = std::dynamic_pointer_cast<BrightSDKInit>(consentInit);
    if (!bright || !bright->choiceListener) {
        TorvexGamesLoger::DebugLog("BrightConsent: consentInit is null or not BrightSDKInit");
        return;
    }
    // Only a stored 1 counts as consent; a missing key reads as 0, thus no consent.
    _monetizationConsent = engine::PlayerPrefs::GetInt(Key, 0) == 1;
    _choiceListener = bright->choiceListener;
    _choiceListener->OnConsentUpdated().Add(this, &BrightConsent::OnConsentUpdated);
}

BrightConsent::~BrightConsent() {
    if (_choiceListener) _choiceListener->OnConsentUpdated().Remove(this, &BrightConsent::OnConsentUpdated);
}

void BrightConsent::SetMonetizationConsent(bool value) {
    _monetizationConsent = value;
    engine::PlayerPrefs::SetInt(Key, value ? 1 : 0);
}

// The answer is stored before the event is raised, so handlers already see the new value. The
// placement reported is the one last recorded by NotImplemented.
void BrightConsent::OnConsentUpdated(bool allowed) {
    SetMonetizationConsent(allowed);
    TorvexGamesLoger::DebugLog(std::string("BrightConsent: ") + (allowed ? "True" : "False"));
    if (allowed)
        _onAgree.Raise(_currentPlacementId);
    else
        _onDisagree.Raise(_currentPlacementId);
}

void BrightConsent::ShowWarningPopUp() {
    engine::Template* source = toolkit::SDKSettings::Require().monetizationSettings().GetConsentWarningView();
    if (!source) {
        TorvexGamesLoger::DebugLog("BrightConsent: warning prefab is null");
        return;
    }
    // Neither answer to the warning grants consent: agreeing closes without an answer, disagreeing
    // declines.
    ShowView(*source, {.agree = [](BrightConsent& c) { c.CloseWithoutConsent(); },
                       .disagree = [](BrightConsent& c) { c.DeclineConsent(c._currentPlacementId); }});
}

void BrightConsent::CreateConsentView() {
    engine::Template* source = toolkit::SDKSettings::Require().monetizationSettings().GetConsentCustomView();
    if (!source) {
        TorvexGamesLoger::DebugLog("BrightConsent: prefab is null");
        return;
    }
    ShowView(*source, {.agree = [](BrightConsent& c) { c.ApplyConsent(c._currentPlacementId); },
                       .disagree = [](BrightConsent& c) { c.DeclineConsent(c._currentPlacementId); },
                       .back = [](BrightConsent& c) { c.CloseWithoutConsent(); }});
}

void BrightConsent::ShowView(engine::Template& source, const ViewWiring& wiring) {
    engine::GameObject& instance = engine::Instantiate(source);
    auto* view = instance.GetComponent<toolkit::ConsentView>();
    if (!view) {
        engine::Debug::LogError("BrightConsent: the view '" + source.AssetPath() + "' has no toolkit::ConsentView");
        // Removes the instance just created, which would otherwise stay in the scene with no
        // buttons wired.
        engine::Destroy(instance);
        return;
    }
    // A view can outlive this object, so its handlers hold only a weak reference to _self. Once
    // that has expired, lock gives null and a press does nothing. A null action adds no handler.
    auto wire = [self = std::weak_ptr<BrightConsent*>(_self)](engine::Event<>& event, ViewAction action) {
        if (!action) return;
        event.Add([self, action] {
            if (auto consent = self.lock()) action(**consent);
        });
    };
    wire(view->OnAgree, wiring.agree);
    wire(view->OnDisagree, wiring.disagree);
    wire(view->OnBack, wiring.back);
}

void BrightConsent::ShowCustomView(const std::string& placementId) {
    // Vendor step: open the vendor's consent screen.
    NotImplemented(placementId);
}

void BrightConsent::ShowDefaultView(const std::string& placementId) {
    // Vendor step: open the vendor's default consent screen.
    NotImplemented(placementId);
}

void BrightConsent::ApplyConsent(const std::string& placementId) {
    // Vendor step: tell the vendor the user allows web indexing.
    NotImplemented(placementId);
}

void BrightConsent::DeclineConsent(const std::string& placementId) {
    // Vendor step: tell the vendor the user declines web indexing.
    NotImplemented(placementId);
}

void BrightConsent::CloseWithoutConsent() {
    // Vendor step: close the vendor's consent screen without an answer.
    throw NotImplementedError("BrightConsent not implemented in this platform");
}

// Records the placement before throwing, so a later OnConsentUpdated reports it even though the
// call failed. The view handlers pass _currentPlacementId itself, which makes this a harmless
// self-assignment.
void BrightConsent::NotImplemented(const std::string& placementId) {
    _currentPlacementId = placementId;
    throw NotImplementedError("BrightConsent not implemented in this platform");
}

}  // namespace vendors
