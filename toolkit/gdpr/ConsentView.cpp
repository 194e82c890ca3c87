/*
 * Connects the prompt's buttons and link to handlers that raise the answer events or swap the two
 * panels. Listeners are added in Awake and removed in OnDestroy through the same function, so both
 * sides cover the same set.
 */
#include "toolkit/gdpr/ConsentView.h"

namespace toolkit {

void ConsentView::Awake() {
    engine::DontDestroyOnLoad(GetGameObject());
    // Forces the starting state, with the information panel hidden and the prompt shown, whatever
    // was saved in the scene.
    if (auto* info = _publicWebDataView.Get()) info->SetActive(false);
    if (auto* view = _consentView.Get()) view->SetActive(true);
    Wire(true);
}

void ConsentView::OnDestroy() { Wire(false); }

void ConsentView::Wire(bool add) {
    auto wire = [this, add](engine::Button* button, void (ConsentView::*handler)()) {
        // An unassigned button is skipped, which is what makes the close button optional.
        if (!button) return;
        if (add)
            button->OnClick().AddListener(this, handler);
        else
            button->OnClick().RemoveListener(this, handler);
    };
    wire(agreeButton.Get(), &ConsentView::AgreeClicked);
    wire(disagreeButton.Get(), &ConsentView::DisagreeClicked);
    wire(closeButton.Get(), &ConsentView::CloseClicked);
    wire(_closePublicWebDataButton.Get(), &ConsentView::ClosePublicWebDataClicked);
    if (auto* link = _publicWebDataLink.Get()) {
        if (add)
            link->OnClicked.Add(this, &ConsentView::PublicWebDataClicked);
        else
            link->OnClicked.Remove(this, &ConsentView::PublicWebDataClicked);
    }
}

void ConsentView::AgreeClicked() {
    OnAgree.Raise();
    engine::Destroy(GetGameObject());
}

void ConsentView::DisagreeClicked() {
    OnDisagree.Raise();
    engine::Destroy(GetGameObject());
}

void ConsentView::CloseClicked() {
    engine::Destroy(GetGameObject());
    // The event is a member of this view, so this order needs the object to still exist when
    // Destroy returns.
    OnBack.Raise();
}

void ConsentView::PublicWebDataClicked() {
    // Without an information panel the click does nothing, so the prompt is not hidden with
    // nothing to replace it.
    if (!_publicWebDataView) return;
    if (auto* view = _consentView.Get()) view->SetActive(false);
    _publicWebDataView->SetActive(true);
}

void ConsentView::ClosePublicWebDataClicked() {
    if (!_publicWebDataView) return;
    _publicWebDataView->SetActive(false);
    if (auto* view = _consentView.Get()) view->SetActive(true);
}

}  // namespace toolkit
