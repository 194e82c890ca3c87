// LearnMoreAboutWebIndexingButton.h — opens the consent vendor's web-indexing information page on a click:
// <host>/users?is_tv=1#learn-more-about-bright-sdk-web-indexing (the host is authored; https://example.com
// unless set).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/PointerHandlers.h"

namespace toolkit {

class LearnMoreAboutWebIndexingButton final : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OpenWebByLink();
    std::string PageAddress() const;

    static void Describe(engine::TypeBuilder<LearnMoreAboutWebIndexingButton>& b) {
        b.Name("toolkit::LearnMoreAboutWebIndexingButton").Field("_host", &LearnMoreAboutWebIndexingButton::_host);
    }

private:
    std::string _host = "https://example.com";
};

}  // namespace toolkit
