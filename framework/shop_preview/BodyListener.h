// BodyListener.h — shows the chosen body and, once a body has arrived, places the chosen hat at the body's
// ParentTransformHandler::HatParent.
#pragma once

#include "engine/core/TypeRegistry.h"
#include "framework/shop_preview/HatListener.h"
#include "framework/shop_preview/PrefabListener.h"

namespace framework {

class BodyListener final : public PrefabListener {
public:
    static void Describe(engine::TypeBuilder<BodyListener>& b) {
        b.Name("framework::BodyListener");
        DescribeFields(b);
        b.Field("_hatListener", &BodyListener::_hatListener);
    }

protected:
    void LoadAsset() override;
    void OnDisposed() override { OnPrefabLoaded.Remove(this, &BodyListener::SkinLoaded); }

private:
    void SkinLoaded(engine::GameObject& body);

    engine::Ref<HatListener> _hatListener;
};

}  // namespace framework
