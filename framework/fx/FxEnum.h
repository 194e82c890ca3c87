// FxEnum.h — the pooled effects by kind. A member's name is its pool key; member k (k >= 1) plays the
// template of settings entry k - 1.
#pragma once

#include <string>

namespace engine {
class TypeRegistry;
}

namespace framework {

enum class FxEnum { None = 0, AnimatedCoinsWithAttraction = 1, BlackCoinsConstraintAttractor = 2 };

// The member's name; a value without a member reads as its number.
const std::string& ToString(FxEnum fx);
void RegisterFxEnum(engine::TypeRegistry& registry);

}  // namespace framework
