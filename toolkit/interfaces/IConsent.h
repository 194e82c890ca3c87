// IConsent.h — a consent implementation; its events carry the placement id.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "toolkit/interfaces/IToolkitObject.h"

namespace toolkit {

class IConsent : public virtual IToolkitObject {
public:
    using PlacementEvent = engine::Event<const std::string&>;

    virtual PlacementEvent& OnAgree() = 0;
    virtual PlacementEvent& OnDisagree() = 0;
    virtual PlacementEvent& OnBack() = 0;

    virtual void ShowWarningPopUp() = 0;
    virtual void ShowCustomView(const std::string& placementId) = 0;
    virtual void ShowDefaultView(const std::string& placementId) = 0;
    virtual bool IsConsentApplyed() = 0;
    virtual void ApplyConsent(const std::string& placementId) = 0;
    virtual void DeclineConsent(const std::string& placementId) = 0;
};

}  // namespace toolkit
