// ConsentViewAutoPresenter.h — offers the consent prompt ("before_level") after a won or failed level, by three
// remote values: every "bright_show_level_cycle" levels of the run, from launch "bright_launch_session" on, and
// more than "bright_show_cd" whole seconds after the local midnight that began the day the toolkit started.
#pragma once

#include "engine/core/WallClock.h"
#include "toolkit/events_observer/EventsObserver.h"

namespace toolkit {

class ConsentViewAutoPresenter {
public:
    ConsentViewAutoPresenter();
    ~ConsentViewAutoPresenter();
    ConsentViewAutoPresenter(const ConsentViewAutoPresenter&) = delete;
    ConsentViewAutoPresenter& operator=(const ConsentViewAutoPresenter&) = delete;

    // False while the facade has no statistics; consent counts as not applied while it has no consent manager.
    bool CanPresent() const;
    void Show();

private:
    void TryShow(EventPayload* data);

    EventsObserver& _bus;
    engine::WallClock::TimePoint _lastShowTime;
};

}  // namespace toolkit
