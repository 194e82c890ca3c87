// PellixValues.h — the Pellix SDK's typed remote-value getters.
#pragma once

#include "vendors/common/DefaultValueGetter.h"

namespace vendors {

class PellixBoolValue final : public DefaultValueGetter {};
class PellixFloatValue final : public DefaultValueGetter {};
class PellixIntValue final : public DefaultValueGetter {};
class PellixStringValue final : public DefaultValueGetter {};

}  // namespace vendors
