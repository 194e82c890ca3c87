// FirebaseValues.h — the app SDK's typed remote-value getters for booleans, floats and text (integers:
// FBIntValue.h).
#pragma once

#include "vendors/common/DefaultValueGetter.h"

namespace vendors {

class FBBoolValue final : public DefaultValueGetter {};
class FBFloatValue final : public DefaultValueGetter {};
class FBStringValue final : public DefaultValueGetter {};

}  // namespace vendors
