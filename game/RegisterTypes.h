// Registration of this library's types.
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {
void RegisterTypes(engine::TypeRegistry& registry);
}
