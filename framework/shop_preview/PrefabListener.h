// PrefabListener.h — shows the chosen skin of its category as one instance of the skin's keyed template under
// `_parent`.
//
// A change releases the instance shown and asks for the new one, which is placed at the parent's position
// when it arrives. A change made before the previous instance arrived supersedes it: that instance is
// released as soon as it arrives, so only the latest choice is shown and nothing is left unreleased.
#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "framework/shop_preview/BaseShopPreviewListener.h"
#include "framework/shop_preview/PrefabSkin.h"

namespace framework {

class PrefabListener : public BaseShopPreviewListener<PrefabSkin> {
public:
    // The new instance, once it has arrived.
    engine::Event<engine::GameObject&> OnPrefabLoaded;

    engine::GameObject* Current() const { return _currentGO.Get(); }
    engine::Transform* Parent() const { return _parent.Get(); }

    template <class D>
    static void DescribeFields(engine::TypeBuilder<D>& b) {
        BaseShopPreviewListener<PrefabSkin>::DescribeFields(b);
        b.template Field<engine::Ref<engine::Transform>>("_parent",
                                                         static_cast<engine::Ref<engine::Transform> D::*>(&PrefabListener::_parent));
    }

protected:
    void ReleaseCurrent(PrefabSkin* obj) override;
    void SetSkin(PrefabSkin* obj) override { _prefab = obj; }
    void LoadAsset() override;

    engine::Ref<engine::Transform> _parent;
    engine::Ref<engine::GameObject> _currentGO;
    engine::Ref<PrefabSkin> _prefab;

private:
    std::uint64_t _request = 0;  // the latest instance asked for
};

}  // namespace framework
