#include "toolkit/infrastructure/TorvexToolKit.h"

#include "toolkit/analytics/AnalyticsManager.h"
#include "toolkit/analytics/GameStatistic.h"
#include "toolkit/infrastructure/ToolkitRuntime.h"
#include "toolkit/monetization/MonetisationManager.h"
#include "toolkit/rate_us/NativeRateUs.h"
#include "toolkit/rate_us/RateUsManager.h"
#include "toolkit/remote_configs/RemoteConfigManager.h"

namespace toolkit {

TorvexToolKit::TorvexToolKit() = default;

TorvexToolKit::~TorvexToolKit() { DestroyManagers(); }

void TorvexToolKit::DestroyManagers() {
    // Newest first; the ones that read others (through this facade) find them gone, never dangling.
    _readyChecks.clear();
    _monetizationManager.reset();
    _analyticsManager.reset();
    _remoteConfigManager.reset();
    _nativeRateUs.reset();
    _rateUsManager.reset();
    _sdksToInit.clear();
    _gameStatistic.reset();
}

TorvexToolKit& TorvexToolKit::Instance() { return ToolkitRuntime::Current().Get<TorvexToolKit>(); }

bool TorvexToolKit::IsAllSdkReady() const {
    for (const auto& check : _readyChecks)
        if (!check || !check->IsReady()) return false;
    return true;
}

void TorvexToolKit::TestSeam::Install(TorvexToolKit& t, std::unique_ptr<GameStatistic> m) { t._gameStatistic = std::move(m); }
void TorvexToolKit::TestSeam::Install(TorvexToolKit& t, std::unique_ptr<RemoteConfigManager> m) {
    t._remoteConfigManager = std::move(m);
}
void TorvexToolKit::TestSeam::Install(TorvexToolKit& t, std::shared_ptr<AnalyticsManager> m) {
    t._analyticsManager = std::move(m);
}
void TorvexToolKit::TestSeam::Install(TorvexToolKit& t, std::unique_ptr<RateUsManager> m) { t._rateUsManager = std::move(m); }
void TorvexToolKit::TestSeam::Install(TorvexToolKit& t, std::shared_ptr<NativeRateUs> m) { t._nativeRateUs = std::move(m); }
void TorvexToolKit::TestSeam::Install(TorvexToolKit& t, std::unique_ptr<MonetisationManager> m) {
    t._monetizationManager = std::move(m);
}
void TorvexToolKit::TestSeam::Clear(TorvexToolKit& t) { t.DestroyManagers(); }

}  // namespace toolkit
