/*
 * Keeps one constant table per enumeration, pairing each member's text with its value. The same
 * table serves both the value-to-name lookup and the registration with the engine's type registry,
 * so the two cannot disagree on a spelling. The rows are written by hand: a member added to an
 * enumeration needs a row here as well, or its name comes back empty and the registry is never
 * told of it.
 */
#include "toolkit/events_observer/EventEnums.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/TypeRegistry.h"

namespace toolkit {

namespace {

// The row count is part of the type. Too many rows for the stated count fail to compile, but too
// few compile and leave trailing rows with an empty name and the value zero, so change the count
// together with the rows.
template <class E, std::size_t N>
using Members = std::array<std::pair<std::string_view, E>, N>;

// The values have a gap: Consent is the fourth row but has the value 4, which as an index would
// lie past the end. Lookups therefore compare values and do not index by them.
constexpr Members<AdTypes, 4> kAdTypes{{{"Banner", AdTypes::Banner},
                                        {"Interstitial", AdTypes::Interstitial},
                                        {"Rewarded", AdTypes::Rewarded},
                                        {"Consent", AdTypes::Consent}}};
// These texts become parts of event names, so a changed spelling changes the event: Rewarded with
// RewardRecieved gives "RewardedRewardRecieved".
constexpr Members<AdActionsEnum, 13> kAdActions{{{"Undefined", AdActionsEnum::Undefined},
                                                 {"Clicked", AdActionsEnum::Clicked},
                                                 {"Shown", AdActionsEnum::Shown},
                                                 {"Failed", AdActionsEnum::Failed},
                                                 {"RewardRecieved", AdActionsEnum::RewardRecieved},
                                                 {"Request", AdActionsEnum::Request},
                                                 {"Loaded", AdActionsEnum::Loaded},
                                                 {"Hidden", AdActionsEnum::Hidden},
                                                 {"AvailabilityStatus", AdActionsEnum::AvailabilityStatus},
                                                 {"Watched", AdActionsEnum::Watched},
                                                 {"Cancelled", AdActionsEnum::Cancelled},
                                                 {"Updated", AdActionsEnum::Updated},
                                                 {"ButtonAppeared", AdActionsEnum::ButtonAppeared}}};
constexpr Members<GameLoopEnum, 8> kGameLoop{{{"Start", GameLoopEnum::Start},
                                              {"Win", GameLoopEnum::Win},
                                              {"Fail", GameLoopEnum::Fail},
                                              {"Init", GameLoopEnum::Init},
                                              {"Leaved", GameLoopEnum::Leaved},
                                              {"RemoteConfigUpdated", GameLoopEnum::RemoteConfigUpdated},
                                              {"RemoteConfigInited", GameLoopEnum::RemoteConfigInited},
                                              {"PushNotification", GameLoopEnum::PushNotification}}};
// Shown is also an ad action, so Consent joined with either member gives the same name,
// "ConsentShown", and both share one bus entry.
constexpr Members<MonetizationActionsEnum, 4> kMonetization{{{"Agreed", MonetizationActionsEnum::Agreed},
                                                             {"Closed", MonetizationActionsEnum::Closed},
                                                             {"Declined", MonetizationActionsEnum::Declined},
                                                             {"Shown", MonetizationActionsEnum::Shown}}};
constexpr Members<PushActionsEnum, 4> kPush{{{"PushOpened", PushActionsEnum::PushOpened},
                                             {"PushReceived", PushActionsEnum::PushReceived},
                                             {"PushRegisteredSuccess", PushActionsEnum::PushRegisteredSuccess},
                                             {"PushRegisteredError", PushActionsEnum::PushRegisteredError}}};
constexpr Members<RateUsEnum, 1> kRateUs{{{"RequestNativeShow", RateUsEnum::RequestNativeShow}}};

// Scans the rows in order and returns the first match. The view points into a string literal, so
// it stays valid for the whole run.
template <class E, std::size_t N>
std::string_view Find(const Members<E, N>& members, E value) {
    for (const auto& [name, v] : members)
        if (v == value) return name;
    // Reached for a number cast to the enumeration that has no row, such as 3 for AdTypes.
    return {};
}

template <class E, std::size_t N>
void Register(engine::TypeRegistry& registry, std::string name, const Members<E, N>& members) {
    // The registry is given owned strings in table order, so the constant views are copied into a
    // list first.
    std::vector<std::pair<std::string, E>> list;
    for (const auto& [n, v] : members) list.emplace_back(std::string(n), v);
    registry.Enum<E>(std::move(name), std::move(list));
}

}  // namespace

std::string_view NameOf(AdTypes value) { return Find(kAdTypes, value); }
std::string_view NameOf(AdActionsEnum value) { return Find(kAdActions, value); }
std::string_view NameOf(GameLoopEnum value) { return Find(kGameLoop, value); }
std::string_view NameOf(MonetizationActionsEnum value) { return Find(kMonetization, value); }
std::string_view NameOf(PushActionsEnum value) { return Find(kPush, value); }
std::string_view NameOf(RateUsEnum value) { return Find(kRateUs, value); }

void RegisterEventEnums(engine::TypeRegistry& registry) {
    Register(registry, "toolkit::AdTypes", kAdTypes);
    Register(registry, "toolkit::AdActionsEnum", kAdActions);
    Register(registry, "toolkit::GameLoopEnum", kGameLoop);
    Register(registry, "toolkit::MonetizationActionsEnum", kMonetization);
    Register(registry, "toolkit::PushActionsEnum", kPush);
    Register(registry, "toolkit::RateUsEnum", kRateUs);
}

}  // namespace toolkit
