/*
 * Connects two buttons to the popup's continue and privacy-policy handlers. SetUp stores the link
 * and callback before it subscribes, and OnDestroy unsubscribes, so neither button keeps a handler
 * of a destroyed popup.
 */
#include "toolkit/utils/UserConsentUI.h"

#include "engine/core/GameObject.h"
#include "toolkit/utils/WebLink.h"

namespace toolkit {

void UserConsentUI::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }

void UserConsentUI::SetUp(std::string link, std::function<void()> callback) {
    _link = std::move(link);
    _callback = std::move(callback);
    if (auto* b = _continue.Get()) {
        b->OnClick().RemoveListener(this, &UserConsentUI::OnContinuePressed);  // a second set-up does not double it
        b->OnClick().AddListener(this, &UserConsentUI::OnContinuePressed);
    }
    if (auto* b = _privacyPolicy.Get()) {
        b->OnClick().RemoveListener(this, &UserConsentUI::OnPrivacyPolicyPressed);
        b->OnClick().AddListener(this, &UserConsentUI::OnPrivacyPolicyPressed);
    }
}

void UserConsentUI::OnContinuePressed() {
    // An empty callback is skipped and the popup still closes. The callback runs first, while the
    // popup's object has not yet been passed to Destroy.
    if (_callback) _callback();
    engine::Destroy(GetGameObject());
}

void UserConsentUI::OnPrivacyPolicyPressed() { OpenWebLink(_link); }

void UserConsentUI::OnDestroy() {
    if (auto* b = _continue.Get()) b->OnClick().RemoveListener(this, &UserConsentUI::OnContinuePressed);
    if (auto* b = _privacyPolicy.Get()) b->OnClick().RemoveListener(this, &UserConsentUI::OnPrivacyPolicyPressed);
}

}  // namespace toolkit
