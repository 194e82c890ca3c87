// AdEventsNameCreator.h — the ad and game-loop names of EventsNameCreator, under the name some callers use.
#pragma once

#include "toolkit/events_observer/EventsNameCreator.h"

namespace toolkit {

class AdEventsNameCreator {
public:
    static std::string GetName(AdTypes adType, AdActionsEnum action) { return EventsNameCreator::GetName(adType, action); }
    static std::string GetName(GameLoopEnum gameLoopAction) { return EventsNameCreator::GetName(gameLoopAction); }
};

}  // namespace toolkit
