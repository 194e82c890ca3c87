// Registration of this library's types: the vendor adapter shells, each under its full name ("vendors::GALevelStartTracker"),
// so the tracker lists match trackers by name. Nothing in the game constructs a shell, and no factory selects one.
// Each shell marks with "Vendor step:" the place where its vendor SDK call belongs; no SDK is linked.
#pragma once

namespace engine {
class TypeRegistry;
}

namespace vendors {
void RegisterTypes(engine::TypeRegistry& registry);
}
