// CategoriesInstance.h — the chosen skin of one shop category, as a data-asset variable. Its save step
// stores the skin's hash in the key-value store under the asset's guid.
#pragma once

#include "engine/core/TypeRegistry.h"
#include "engine/data/Variable.h"
#include "framework/shop/Skin.h"

namespace framework {

class CategoriesInstance final : public engine::Variable<engine::Ref<Skin>> {
public:
    // No skin: "[CategoriesInstance] Value is Null" in the log and the key is deleted.
    void Save() override;

    static void Describe(engine::TypeBuilder<CategoriesInstance>& b) {
        b.Name("framework::CategoriesInstance");
        DescribeFields(b);
    }
};

}  // namespace framework
