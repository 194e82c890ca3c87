// PrefabSkin.h — a skin shown as an instance of a keyed template.
#pragma once

#include <functional>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "framework/shop/Skin.h"
#include "framework/utils/AssetReference.h"

namespace framework {

class PrefabSkin final : public Skin {
public:
    const AssetReference& PrefabReference() const { return _prefabReference; }

    // Thin forwards to the keyed loader.
    void GetPrefabAsync(std::function<void(engine::Template*)> action) const;
    void Instantine(std::function<void(engine::GameObject*)> action, engine::Transform* parent) const;
    void ReleaseInstance(engine::GameObject& gameObject) const;

    static void Describe(engine::TypeBuilder<PrefabSkin>& b) {
        b.Name("framework::PrefabSkin").Base<Skin>().Field("_prefabReference", &PrefabSkin::_prefabReference);
    }

private:
    AssetReference _prefabReference;
};

}  // namespace framework
