// NoInternetServices.h — the rate-us, remote-configuration and consent placeholders: every answer false or empty,
// no events.
#pragma once

#include "engine/core/Event.h"
#include "toolkit/interfaces/IConsent.h"
#include "toolkit/interfaces/IRateUs.h"
#include "toolkit/interfaces/IRemoteConfig.h"
#include "toolkit/utils/TorvexGamesLoger.h"

namespace toolkit::NoInternet {

class NoInternetRateUs final : public IRateUs {
public:
    void ShowRateUS() override { TorvexGamesLoger::DebugLog("[NoInternet] Show Rate Us"); }
};

class NoInternetRemoteConfig final : public IRemoteConfig {
public:
    engine::Event<> OnConfigUpdated;  // never raised

    std::string GetConfigVersion() override { return {}; }
    void RaiseEventConfigUpdated() override {}
    engine::Task<> InitAsync() override {
        TorvexGamesLoger::DebugLog("[NoInternet] Remote Config Init");
        return engine::Task<>::Completed();
    }
    bool IsInitialized() override {
        TorvexGamesLoger::DebugLog("[NoInternet] Remote Config Is Initialized");
        return false;
    }
};

class NoInternetConsent final : public IConsent {
public:
    PlacementEvent& OnAgree() override { return _onAgree; }
    PlacementEvent& OnDisagree() override { return _onDisagree; }
    PlacementEvent& OnBack() override { return _onBack; }
    void ShowWarningPopUp() override { TorvexGamesLoger::DebugLog("[NoInternet]: Show Warning View"); }
    void ShowCustomView(const std::string& id) override { TorvexGamesLoger::DebugLog("[NoInternet]: Show Custom Consent: " + id); }
    void ShowDefaultView(const std::string& id) override {
        TorvexGamesLoger::DebugLog("[NoInternet]: Show Default Consent: " + id);
    }
    bool IsConsentApplyed() override {
        TorvexGamesLoger::DebugLog("[NoInternet]: Is Consent Applyed false");
        return false;
    }
    void ApplyConsent(const std::string& id) override { TorvexGamesLoger::DebugLog("[NoInternet]: Apply Consent: " + id); }
    void DeclineConsent(const std::string& id) override { TorvexGamesLoger::DebugLog("[NoInternet]: Decline Consent: " + id); }

private:
    PlacementEvent _onAgree, _onDisagree, _onBack;
};

}  // namespace toolkit::NoInternet
