// EngineTypes.h — registration of the engine's own types with the type registry.
#pragma once

namespace engine {
class TypeRegistry;
void RegisterTypes(TypeRegistry& registry);
}  // namespace engine
