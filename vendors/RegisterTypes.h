// Registration of this library's types.
#pragma once

namespace engine {
class TypeRegistry;
}

namespace vendors {
void RegisterTypes(engine::TypeRegistry& registry);
}
