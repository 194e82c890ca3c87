// TestTypes.h — registers the types of every library the tests link.
#pragma once

namespace engine {
class TypeRegistry;
}

namespace engine::testing {
void RegisterAllTypes(TypeRegistry& registry);
}
