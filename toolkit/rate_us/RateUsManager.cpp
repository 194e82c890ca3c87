/*
 * Decides when to open the rate-us popup and what to do with its answer. Launches are checked once
 * during construction, levels on each win or fail event, and both paths end in ShowRateUs. The
 * popup reports its stars through a callback that tolerates the manager being gone.
 */
#include "toolkit/rate_us/RateUsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "toolkit/analytics/GameStatistic.h"
#include "toolkit/events_observer/EventsNameCreator.h"
#include "toolkit/rate_us/RateUsView.h"
#include "toolkit/utils/TorvexGamesLoger.h"

namespace toolkit {

RateUsManager::RateUsManager(RateUsSettings& settings, GameStatistic& gameStatistic)
    : _bus(EventsObserver::Instance()), _settings(&settings), _gameStatistic(gameStatistic) {
    engine::Debug::Log("RateUsManager: " + settings.Name() + " (toolkit::RateUsSettings)");
    // With rate-us off at construction no handlers or template are set, so enabling it later in
    // the run does not start the automatic popups.
    if (!settings.IsEnabled) return;
    _viewPrefab = settings.ViewPrefab;
    const int launches = settings.NLaunchesToShow;
    const int launchCount = _gameStatistic.LaunchCount();
    // With 5, the popup opens on launches 5, 10 and 15. The checks above zero prevent a remainder
    // by zero and keep a launch count of 0 from matching.
    if (launches > 0 && launchCount > 0 && launchCount % launches == 0) ShowRateUs();
    _bus.SubscribeToEvent(EventsNameCreator::GetName(GameLoopEnum::Win), this, &RateUsManager::AutoShow);
    _bus.SubscribeToEvent(EventsNameCreator::GetName(GameLoopEnum::Fail), this, &RateUsManager::AutoShow);
    _subscribed = true;
}

RateUsManager::~RateUsManager() {
    if (!_subscribed) return;
    _bus.UnsubscribeFromEvent(EventsNameCreator::GetName(GameLoopEnum::Win), this, &RateUsManager::AutoShow);
    _bus.UnsubscribeFromEvent(EventsNameCreator::GetName(GameLoopEnum::Fail), this, &RateUsManager::AutoShow);
}

// Settings unloaded since count as switched off.
bool RateUsManager::IsEnabled() const { return _settings && _settings->IsEnabled; }

bool RateUsManager::IsFirstLevelShowed() const {
    // Switched-off settings also answer true, as no first-level popup will come.
    return engine::PlayerPrefs::GetInt(RateUsFirstLevelShowed, 0) == 1 || !IsEnabled();
}

void RateUsManager::AutoShow(EventPayload*) { TryAutoShow(); }

void RateUsManager::TryAutoShow() {
    if (!IsEnabled()) return;
    const int sessionLevel = _gameStatistic.SessionLevel();
    // Returns after showing, so level 1 is not tested against the cycle too. The stored key only
    // feeds IsFirstLevelShowed; it does not hold back the popup in a later run.
    if (_settings->FirstLevelAutoShow && sessionLevel == 1) {
        engine::PlayerPrefs::SetInt(RateUsFirstLevelShowed, 1);
        ShowRateUs();
        return;
    }
    if (!_settings->AutoShow || sessionLevel < 2) return;
    const int every = _settings->NLevelToShow;
    // With 3, levels 3, 6 and 9 open it; 0 turns the cycle off.
    if (every != 0 && sessionLevel % every == 0) ShowRateUs();
}

void RateUsManager::ShowRateUs(std::function<void()> callback) {
    if (!IsEnabled()) return;
    TorvexGamesLoger::DebugLog("ShowRateUs");
    engine::Template* prefab = _viewPrefab.Get();
    if (!prefab) {
        engine::Debug::LogError("RateUsManager: the rate-us settings have no ViewPrefab; the popup cannot open");
        return;
    }
    engine::GameObject& popup = engine::Instantiate(*prefab);
    RateUsView* view = popup.GetComponent<RateUsView>();
    if (!view) {
        engine::Debug::LogError("RateUsManager: the ViewPrefab '" + prefab->AssetPath() + "' has no toolkit::RateUsView");
        engine::Destroy(popup);
        return;
    }
    // The popup survives scene loads and can outlive this manager. Once the manager is destroyed
    // the lock fails and the answer is dropped.
    std::weak_ptr<RateUsManager*> self = _self;
    view->Show(
        [self](int stars) {
            if (auto manager = self.lock()) (*manager)->ProcessRateUsSubmit(stars);
        },
        std::move(callback));
}

void RateUsManager::ProcessRateUsSubmit(int starCount) {
    if (starCount >= 5 && IsEnabled()) _bus.RaiseEvent(NameOf(RateUsEnum::RequestNativeShow), nullptr);
}

}  // namespace toolkit
