// EventsNameCreator.h — bus event names from enumeration members: the member names back to back, with no
// separator and no change of case ("Rewarded" + "Hidden" = "RewardedHidden").
#pragma once

#include <string>

#include "toolkit/events_observer/EventEnums.h"

namespace toolkit {

class EventsNameCreator {
public:
    static std::string GetName(AdTypes adType, AdActionsEnum action);
    static std::string GetName(AdTypes adType, MonetizationActionsEnum action);
    static std::string GetName(GameLoopEnum gameLoopAction);
    static std::string GetName(GameLoopEnum gameLoopAction, PushActionsEnum pushAction);
};

}  // namespace toolkit
