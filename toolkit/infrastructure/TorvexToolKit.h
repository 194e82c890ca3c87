// TorvexToolKit.h — the services toolkit's facade: holds the managers that its start-up builds, for other parts
// to reach. One per runtime (in the toolkit's runtime module). A manager property is null until start-up has
// built it; callers check.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "toolkit/interfaces/IReadyCheck.h"
#include "toolkit/interfaces/ISDKInit.h"

namespace toolkit {

class AnalyticsManager;
class GameStatistic;
class MonetisationManager;
class NativeRateUs;
class RateUsManager;
class RemoteConfigManager;

class TorvexToolKit {
public:
    TorvexToolKit();
    ~TorvexToolKit();
    TorvexToolKit(const TorvexToolKit&) = delete;
    TorvexToolKit& operator=(const TorvexToolKit&) = delete;

    static TorvexToolKit& Instance();

    GameStatistic* gameStatistic() const { return _gameStatistic.get(); }
    RemoteConfigManager* remoteConfigManager() const { return _remoteConfigManager.get(); }
    AnalyticsManager* analyticsManager() const { return _analyticsManager.get(); }
    RateUsManager* rateUsManager() const { return _rateUsManager.get(); }
    NativeRateUs* nativeRateUs() const { return _nativeRateUs.get(); }
    MonetisationManager* MonetizationManager() const { return _monetizationManager.get(); }

    bool wasInitialized() const { return _wasInitialized; }
    // Raised when wasInitialized becomes true.
    engine::Event<> Initialized;

    // True when every ready check reports ready (true for none).
    bool IsAllSdkReady() const;

    // Tests install their own parts here (the facade then owns them).
    struct TestSeam {
        static void SetReadyChecks(TorvexToolKit& t, std::vector<std::shared_ptr<IReadyCheck>> checks) {
            t._readyChecks = std::move(checks);
        }
        static void Install(TorvexToolKit& t, std::unique_ptr<GameStatistic> m);
        static void Install(TorvexToolKit& t, std::unique_ptr<RemoteConfigManager> m);
        static void Install(TorvexToolKit& t, std::shared_ptr<AnalyticsManager> m);
        static void Install(TorvexToolKit& t, std::unique_ptr<RateUsManager> m);
        static void Install(TorvexToolKit& t, std::shared_ptr<NativeRateUs> m);
        static void Install(TorvexToolKit& t, std::unique_ptr<MonetisationManager> m);
        // Drops every manager, newest first.
        static void Clear(TorvexToolKit& t);
    };

private:
    void DestroyManagers();

    // Game statistics first: the managers built on it go before it.
    std::unique_ptr<GameStatistic> _gameStatistic;
    std::vector<std::shared_ptr<ISDKInit>> _sdksToInit;
    std::unique_ptr<RateUsManager> _rateUsManager;
    std::shared_ptr<NativeRateUs> _nativeRateUs;
    std::unique_ptr<RemoteConfigManager> _remoteConfigManager;
    std::shared_ptr<AnalyticsManager> _analyticsManager;
    std::unique_ptr<MonetisationManager> _monetizationManager;
    std::vector<std::shared_ptr<IReadyCheck>> _readyChecks;
    bool _wasInitialized = false;
};

}  // namespace toolkit
