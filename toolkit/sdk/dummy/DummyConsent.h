// DummyConsent.h — the built-in consent: records the answer in memory (not applied at each launch) and shows nothing.
#pragma once

#include "toolkit/interfaces/IConsent.h"

namespace toolkit {

class DummyConsent final : public IConsent {
public:
    PlacementEvent& OnAgree() override { return _onAgree; }
    PlacementEvent& OnDisagree() override { return _onDisagree; }
    PlacementEvent& OnBack() override { return _onBack; }
    void ShowWarningPopUp() override;
    void ShowCustomView(const std::string& placementId) override;
    void ShowDefaultView(const std::string& placementId) override;
    bool IsConsentApplyed() override;
    void ApplyConsent(const std::string& placementId) override;
    void DeclineConsent(const std::string& placementId) override;

private:
    PlacementEvent _onAgree, _onDisagree, _onBack;
    bool _isConsentApplyed = false;
    std::string _currentPlacementId;
};

}  // namespace toolkit
