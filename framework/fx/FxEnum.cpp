#include "framework/fx/FxEnum.h"

#include "engine/core/TypeRegistry.h"

namespace framework {

std::string ToString(FxEnum fx) { return engine::EnumToString(fx); }

void RegisterFxEnum(engine::TypeRegistry& registry) {
    registry.Enum<FxEnum>("framework::FxEnum",
                          {{"None", FxEnum::None},
                           {"AnimatedCoinsWithAttraction", FxEnum::AnimatedCoinsWithAttraction},
                           {"BlackCoinsConstraintAttractor", FxEnum::BlackCoinsConstraintAttractor}});
}

}  // namespace framework
