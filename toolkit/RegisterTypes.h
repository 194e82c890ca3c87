// Registration of this library's types.
#pragma once

namespace engine {
class TypeRegistry;
}

namespace toolkit {
void RegisterTypes(engine::TypeRegistry& registry);
}
