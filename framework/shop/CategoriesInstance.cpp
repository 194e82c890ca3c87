/*
 * Stores the skin choice in PlayerPrefs ahead of the base class's save step, which is reached only
 * when a skin is set.
 */
#include "framework/shop/CategoriesInstance.h"

#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"

namespace framework {

void CategoriesInstance::Save() {
    const Skin* skin = Value().Get();
    if (!skin) {
        engine::Debug::Log("[CategoriesInstance] Value is Null");
        engine::PlayerPrefs::DeleteKey(Guid());
        return;
    }
    engine::PlayerPrefs::SetString(Guid(), skin->Hash());
    Variable::Save();
}

}  // namespace framework
