/*
 * Turns won and failed levels into the "before_level" consent prompt when the remote cadence and
 * the consent state both allow it. The statistics and the consent manager are fetched from the
 * facade at every check instead of being kept, so the answer follows their current state. Only the
 * bus handlers are tied to this object's lifetime.
 */
#include "toolkit/monetization/ConsentViewAutoPresenter.h"

#include "toolkit/analytics/GameStatistic.h"
#include "toolkit/events_observer/EventsNameCreator.h"
#include "toolkit/infrastructure/TorvexToolKit.h"
#include "toolkit/monetization/MonetisationManager.h"
#include "toolkit/remote_configs/RemoteConfigValues.h"

namespace toolkit {

ConsentViewAutoPresenter::ConsentViewAutoPresenter()
    : _bus(EventsObserver::Instance()), _lastShowTime(engine::WallClock::LocalMidnight(engine::WallClock::Now())) {
    _bus.SubscribeToEvent(EventsNameCreator::GetName(GameLoopEnum::Win), this, &ConsentViewAutoPresenter::TryShow);
    _bus.SubscribeToEvent(EventsNameCreator::GetName(GameLoopEnum::Fail), this, &ConsentViewAutoPresenter::TryShow);
}

ConsentViewAutoPresenter::~ConsentViewAutoPresenter() {
    // The bus was given a bare pointer to this object, so both subscriptions must end before it
    // goes.
    _bus.UnsubscribeFromEvent(EventsNameCreator::GetName(GameLoopEnum::Win), this, &ConsentViewAutoPresenter::TryShow);
    _bus.UnsubscribeFromEvent(EventsNameCreator::GetName(GameLoopEnum::Fail), this, &ConsentViewAutoPresenter::TryShow);
}

void ConsentViewAutoPresenter::TryShow(EventPayload*) {
    if (CanPresent()) Show();
}

bool ConsentViewAutoPresenter::CanPresent() const {
    TorvexToolKit& toolkit = TorvexToolKit::Instance();
    const int cycle = RemoteConfigValues::bright_show_level_cycle();
    const int launches = RemoteConfigValues::bright_launch_session();
    const int cooldown = RemoteConfigValues::bright_show_cd();
    MonetisationManager* consent = toolkit.MonetizationManager();
    const bool applied = consent && consent->IsConsentApplyed();
    const GameStatistic* statistics = toolkit.gameStatistic();
    if (!statistics) return false;
    // With a cycle of 3, levels 3 and 6 pass and 7 does not. Testing the cycle first avoids a
    // remainder by zero, so 0 switches the prompt off.
    const bool levelRule = cycle >= 1 && statistics->SessionLevel() % cycle == 0;
    const bool launchRule = launches >= 1 && statistics->LaunchCount() >= launches;
    if (cooldown < 0) return false;
    // The comparison is strict: a cooldown of 60 passes from the 61st whole second.
    const bool timeRule = engine::WallClock::WholeSecondsBetween(_lastShowTime, engine::WallClock::Now()) > cooldown;
    return !applied && levelRule && launchRule && timeRule;
}

void ConsentViewAutoPresenter::Show() {
    if (MonetisationManager* consent = TorvexToolKit::Instance().MonetizationManager()) consent->ShowConsent("before_level");
}

}  // namespace toolkit
