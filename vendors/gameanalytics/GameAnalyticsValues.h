// GameAnalyticsValues.h — the game-analytics SDK's typed remote-value getters.
#pragma once

#include "vendors/common/DefaultValueGetter.h"

namespace vendors {

class GABoolValue final : public DefaultValueGetter {};
class GAFloatValue final : public DefaultValueGetter {};
class GAIntValue final : public DefaultValueGetter {};
class GAStringValue final : public DefaultValueGetter {};

}  // namespace vendors
