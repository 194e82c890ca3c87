// RenderTypes.h — registers the cameras, meshes, materials, renderers and particle systems.
#pragma once

namespace engine {
class TypeRegistry;
void RegisterRenderTypes(TypeRegistry& registry);
}  // namespace engine
