// ConsentView.h — the consent prompt's screen, for implementations that show one: agree, disagree and an optional
// close button, and an optional information panel opened from a link in the text. It survives scene loads and
// closes itself on an answer.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "toolkit/utils/TextLinkHandler.h"

namespace toolkit {

class ConsentView : public engine::Behaviour {
public:
    engine::Event<> OnAgree;
    engine::Event<> OnDisagree;
    engine::Event<> OnBack;

    static void Describe(engine::TypeBuilder<ConsentView>& b) {
        b.Name("toolkit::ConsentView")
            .Field("agreeButton", &ConsentView::agreeButton)
            .Field("disagreeButton", &ConsentView::disagreeButton)
            .Field("closeButton", &ConsentView::closeButton)
            .Field("_publicWebDataLink", &ConsentView::_publicWebDataLink)
            .Field("_consentView", &ConsentView::_consentView)
            .Field("_publicWebDataView", &ConsentView::_publicWebDataView)
            .Field("_closePublicWebDataButton", &ConsentView::_closePublicWebDataButton);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

    // Agree and disagree raise their event, then close; close closes first, then raises OnBack.
    virtual void AgreeClicked();
    virtual void DisagreeClicked();
    virtual void CloseClicked();
    virtual void PublicWebDataClicked();
    virtual void ClosePublicWebDataClicked();

    engine::Ref<engine::Button> agreeButton;
    engine::Ref<engine::Button> disagreeButton;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<TextLinkHandler> _publicWebDataLink;
    engine::Ref<engine::GameObject> _consentView;
    engine::Ref<engine::GameObject> _publicWebDataView;
    engine::Ref<engine::Button> _closePublicWebDataButton;

private:
    void Wire(bool add);
};

}  // namespace toolkit
