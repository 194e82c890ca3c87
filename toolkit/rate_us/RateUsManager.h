// RateUsManager.h — when the rate-us popup opens: at start-up on every NLaunchesToShow-th launch, and after a won
// or failed level (the run's first level, then every NLevelToShow-th). A five-star answer raises
// "RequestNativeShow". Settings without a popup template log an error and open nothing. Its bus handlers are
// removed when it is destroyed.
#pragma once

#include <functional>
#include <memory>

#include "engine/assets/Template.h"
#include "toolkit/data/RateUsSettings.h"
#include "toolkit/events_observer/EventsObserver.h"

namespace toolkit {

class GameStatistic;

class RateUsManager {
public:
    static constexpr const char* RateUsFirstLevelShowed = "rate_us_first_level_show";

    RateUsManager(RateUsSettings& settings, GameStatistic& gameStatistic);
    ~RateUsManager();
    RateUsManager(const RateUsManager&) = delete;
    RateUsManager& operator=(const RateUsManager&) = delete;

    // Opens a popup (each call another one); `callback` runs once it has closed.
    void ShowRateUs(std::function<void()> callback = {});
    bool IsFirstLevelShowed() const;

private:
    bool IsEnabled() const;
    void AutoShow(EventPayload* data);
    void TryAutoShow();
    void ProcessRateUsSubmit(int starCount);

    EventsObserver& _bus;
    engine::Ref<engine::Template> _viewPrefab;
    engine::Ref<RateUsSettings> _settings;
    GameStatistic& _gameStatistic;
    bool _subscribed = false;
    std::shared_ptr<RateUsManager*> _self = std::make_shared<RateUsManager*>(this);
};

}  // namespace toolkit
