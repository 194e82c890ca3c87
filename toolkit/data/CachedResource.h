// CachedResource.h — a settings asset loaded from resources/ on first use and kept in the toolkit's runtime
// module until released; a read after the release (or after the asset was unloaded) loads the file again.
#pragma once

#include <string_view>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Resources.h"
#include "toolkit/infrastructure/ToolkitRuntime.h"

namespace toolkit {

template <class T>
class CachedResource {
public:
    // The cached asset, loaded when there is none; null when the file is missing (or broken, which is logged).
    static T* Get(std::string_view path) {
        auto& slot = ToolkitRuntime::Current().Get<Slot>();
        if (!slot.asset) slot.asset = engine::Resources::Load<T>(path);
        return slot.asset.Get();
    }
    // Unloads the cached asset and clears the cache.
    static void Release(std::string_view path) {
        auto& slot = ToolkitRuntime::Current().Get<Slot>();
        if (slot.asset) engine::AssetDatabase::Current().Release(path);
        slot.asset = nullptr;
    }

private:
    struct Slot {
        engine::Ref<T> asset;
    };
};

}  // namespace toolkit
