/*
 * Joins two events through one flag: a purchase raises isProcessOfUpdateSkin, and the next body to
 * arrive reads and clears it. A body that arrives while the flag is down is left alone.
 */
#include "framework/shop_preview/DemoPreview.h"

#include "engine/core/Log.h"
#include "framework/shop_preview/AnimControllerSample.h"

namespace framework {

void DemoPreview::Awake() {
    _bodyListener = GetComponent<BodyListener>();
    _bodyListener->OnPrefabLoaded.Add(this, &DemoPreview::OnBodyLoaded);
    _shopScreen->OnPurchasedClick.Add(this, &DemoPreview::OnPurchased);
}

void DemoPreview::OnDestroy() {
    // Either object may already be gone at teardown, so each reference is checked first.
    if (BodyListener* bodies = _bodyListener.Get()) bodies->OnPrefabLoaded.Remove(this, &DemoPreview::OnBodyLoaded);
    if (ShopScreen* shop = _shopScreen.Get()) shop->OnPurchasedClick.Remove(this, &DemoPreview::OnPurchased);
}

void DemoPreview::OnBodyLoaded(engine::GameObject& body) {
    if (!isProcessOfUpdateSkin) return;
    if (auto* animation = body.GetComponent<AnimControllerSample>())
        animation->EnableVictory();
    else
        engine::Debug::LogError("[DemoPreview] '" + body.Name() + "' has no AnimControllerSample to play its victory");
    // Cleared even when the component is missing, so a purchase never carries over to a later
    // body.
    isProcessOfUpdateSkin = false;
}

}  // namespace framework
