// EventEnums.h — the enumerations whose member names make the bus's event names.
#pragma once

#include <string_view>

namespace toolkit {

enum class AdTypes { Banner = 0, Interstitial = 1, Rewarded = 2, Consent = 4 };

enum class AdActionsEnum {
    Undefined = 0,
    Clicked = 1,
    Shown = 2,
    Failed = 3,
    RewardRecieved = 4,
    Request = 5,
    Loaded = 6,
    Hidden = 7,
    AvailabilityStatus = 8,
    Watched = 9,
    Cancelled = 10,
    Updated = 11,
    ButtonAppeared = 12,
};

enum class GameLoopEnum {
    Start = 0,
    Win = 1,
    Fail = 2,
    Init = 3,
    Leaved = 4,
    RemoteConfigUpdated = 5,
    RemoteConfigInited = 6,
    PushNotification = 7,
};

enum class MonetizationActionsEnum { Agreed = 0, Closed = 1, Declined = 2, Shown = 3 };

enum class PushActionsEnum { PushOpened = 0, PushReceived = 1, PushRegisteredSuccess = 2, PushRegisteredError = 3 };

enum class RateUsEnum { RequestNativeShow = 0 };

// Member names, exactly as declared ("" for a value that is no member).
std::string_view NameOf(AdTypes value);
std::string_view NameOf(AdActionsEnum value);
std::string_view NameOf(GameLoopEnum value);
std::string_view NameOf(MonetizationActionsEnum value);
std::string_view NameOf(PushActionsEnum value);
std::string_view NameOf(RateUsEnum value);

}  // namespace toolkit

namespace engine {
class TypeRegistry;
}

namespace toolkit {
// Registers the six enumerations by member name (settings and payload readers parse them).
void RegisterEventEnums(engine::TypeRegistry& registry);
}  // namespace toolkit
