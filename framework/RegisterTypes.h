// Registration of this library's types.
#pragma once

namespace engine {
class TypeRegistry;
}

namespace framework {
void RegisterTypes(engine::TypeRegistry& registry);
}
