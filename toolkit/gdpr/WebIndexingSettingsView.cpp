/*
 * Keeps a settings switch in step with the consent state held by the monetisation manager. While
 * enabled, the view listens to its button and to three consent answers on the bus. A tap only asks
 * the manager for a pop-up; the answer event then brings the new state back to the sprite and the
 * text.
 */
#include "toolkit/gdpr/WebIndexingSettingsView.h"

#include "toolkit/events_observer/EventsNameCreator.h"
#include "toolkit/infrastructure/TorvexToolKit.h"
#include "toolkit/monetization/MonetisationManager.h"

namespace toolkit {

namespace {
constexpr MonetizationActionsEnum kAnswers[] = {MonetizationActionsEnum::Agreed, MonetizationActionsEnum::Declined,
                                                MonetizationActionsEnum::Closed};
}

void WebIndexingSettingsView::OnEnable() {
    // Comes first because SetInfoText picks its text by the `_consentEnabled` set here.
    SetToggleState();
    SetInfoText();
    if (auto* button = _buttonReference.Get()) button->OnClick().AddListener(this, &WebIndexingSettingsView::OnToggleChanged);
    _bus = &EventsObserver::Instance();
    Subscribe(true);
}

void WebIndexingSettingsView::OnDisable() {
    if (auto* button = _buttonReference.Get())
        button->OnClick().RemoveListener(this, &WebIndexingSettingsView::OnToggleChanged);
    Subscribe(false);
    _bus = nullptr;
}

void WebIndexingSettingsView::Subscribe(bool add) {
    // Null before the first OnEnable and after OnDisable, so a repeated disable does nothing here.
    if (!_bus) return;
    for (auto answer : kAnswers) {
        const std::string name = EventsNameCreator::GetName(AdTypes::Consent, answer);
        if (add)
            _bus->SubscribeToEvent(name, this, &WebIndexingSettingsView::OnConsentShown);
        else
            _bus->UnsubscribeFromEvent(name, this, &WebIndexingSettingsView::OnConsentShown);
    }
}

void WebIndexingSettingsView::SetToggleState() {
    MonetisationManager* consent = TorvexToolKit::Instance().MonetizationManager();
    // A manager that start-up has not built yet reads as consent off.
    _consentEnabled = consent && consent->IsConsentApplyed();
    if (auto* image = _toggleView.Get()) image->SetSprite(_consentEnabled ? _enabledSprite.Get() : _disabledSprite.Get());
}

void WebIndexingSettingsView::SetInfoText() {
    if (auto* info = _info.Get()) info->SetText(_consentEnabled ? WhenEnabledText : WhenDisabledText);
}

void WebIndexingSettingsView::OnToggleChanged() {
    MonetisationManager* consent = TorvexToolKit::Instance().MonetizationManager();
    if (!consent) return;
    if (_consentEnabled)
        consent->ShowWarningPopUp();
    else
        consent->ShowConsent("settings");
}

void WebIndexingSettingsView::OnConsentShown(EventPayload*) {
    // Closed arrives here too, so the state is read afresh instead of being inferred from the
    // answer.
    SetToggleState();
    SetInfoText();
}

}  // namespace toolkit
