/*
 * Looks up an asset by path among the current runtime's resources and turns every ordinary
 * failure, such as no runtime, no matching file or a standard exception while loading, into null.
 */
#include "engine/assets/Resources.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

Object* Resources::LoadObject(std::string_view path) {
    Runtime* runtime = Runtime::CurrentOrNull();
    if (!runtime) return nullptr;
    AssetDatabase& database = runtime->GetModule<AssetDatabase>();
    auto relative = database.ResolveIn("resources", path);
    if (!relative) return nullptr;
    try {
        return database.Load(*relative);
    } catch (const std::exception& e) {
        Debug::LogError(e.what());
        return nullptr;
    }
}

}  // namespace engine
