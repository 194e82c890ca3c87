// UserConsentUI.h — a privacy acknowledgement popup: "continue" runs the caller's callback and closes the popup,
// the privacy-policy button opens the policy link (see WebLink.h). It survives scene loads.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"

namespace toolkit {

class UserConsentUI final : public engine::Behaviour {
public:
    void SetUp(std::string link, std::function<void()> callback);
    void OnContinuePressed();
    void OnPrivacyPolicyPressed();

    static void Describe(engine::TypeBuilder<UserConsentUI>& b) {
        b.Name("toolkit::UserConsentUI")
            .Field("_continue", &UserConsentUI::_continue)
            .Field("_privacyPolicy", &UserConsentUI::_privacyPolicy)
            .Field("_link", &UserConsentUI::_link);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Button> _continue;
    engine::Ref<engine::Button> _privacyPolicy;
    std::string _link;
    std::function<void()> _callback;
};

}  // namespace toolkit
