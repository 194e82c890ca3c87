// IConsent.h — a consent implementation; its events carry the placement id. A consent SDK may add and remove
// handlers from its own threads, so the events are thread-safe ones.
#pragma once

#include <string>

#include "engine/core/ConcurrentEvent.h"
#include "toolkit/interfaces/IToolkitObject.h"

namespace toolkit {

class IConsent : public virtual IToolkitObject {
public:
    using PlacementEvent = engine::ConcurrentEvent<const std::string&>;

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
