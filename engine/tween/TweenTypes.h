// TweenTypes.h — registers the tween library's authored types (the animation component, its entries and
// the ease and loop enums).
#pragma once

namespace engine {
class TypeRegistry;
void RegisterTweenTypes(TypeRegistry& registry);
}  // namespace engine
