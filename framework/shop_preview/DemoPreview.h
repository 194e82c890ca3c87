// DemoPreview.h — the shop preview's sample: a purchase in the shop screen makes the next body that arrives
// play its victory animation.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "framework/screens/ShopScreen.h"
#include "framework/shop_preview/BodyListener.h"

namespace framework {

class DemoPreview final : public engine::Behaviour {
public:
    bool isProcessOfUpdateSkin = false;  // a purchase waits for the new body

    static void Describe(engine::TypeBuilder<DemoPreview>& b) {
        b.Name("framework::DemoPreview").Field("_shopScreen", &DemoPreview::_shopScreen);
    }

protected:
    // Needs a BodyListener on its object.
    void Awake() override;
    void OnDestroy() override;

private:
    void OnPurchased() { isProcessOfUpdateSkin = true; }
    void OnBodyLoaded(engine::GameObject& body);

    engine::Ref<ShopScreen> _shopScreen;
    engine::Ref<BodyListener> _bodyListener;
};

}  // namespace framework
