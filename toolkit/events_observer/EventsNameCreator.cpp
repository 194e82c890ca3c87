/*
 * Looks up the name of each enumeration member and joins the texts in argument order.
 */
#include "toolkit/events_observer/EventsNameCreator.h"

namespace toolkit {

namespace {
// An empty name adds nothing: Rewarded with an action that has no row gives just "Rewarded", so an
// unknown value yields a shorter name and no error.
std::string Join(std::string_view a, std::string_view b) {
    std::string name;
    name.reserve(a.size() + b.size());
    name.append(a).append(b);
    return name;
}
}  // namespace

std::string EventsNameCreator::GetName(AdTypes adType, AdActionsEnum action) { return Join(NameOf(adType), NameOf(action)); }

std::string EventsNameCreator::GetName(AdTypes adType, MonetizationActionsEnum action) {
    return Join(NameOf(adType), NameOf(action));
}

std::string EventsNameCreator::GetName(GameLoopEnum gameLoopAction) { return std::string(NameOf(gameLoopAction)); }

std::string EventsNameCreator::GetName(GameLoopEnum gameLoopAction, PushActionsEnum pushAction) {
    return Join(NameOf(gameLoopAction), NameOf(pushAction));
}

}  // namespace toolkit
