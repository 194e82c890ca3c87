/*
 * Hooks the listener's own OnPrefabLoaded before each load, so the next body to arrive hands its
 * HatParent to the hat listener, which then loads the hat there.
 */
#include "framework/shop_preview/BodyListener.h"

#include "engine/core/Log.h"
#include "framework/shop_preview/ParentTransformHandler.h"

namespace framework {

void BodyListener::LoadAsset() {
    // Once, however many bodies were asked for before one arrived.
    OnPrefabLoaded.Remove(this, &BodyListener::SkinLoaded);
    // Added before the base load starts, so an instance delivered during that call would still be
    // heard.
    OnPrefabLoaded.Add(this, &BodyListener::SkinLoaded);
    PrefabListener::LoadAsset();
}

void BodyListener::SkinLoaded(engine::GameObject& body) {
    if (auto* handler = body.GetComponent<ParentTransformHandler>()) {
        _hatListener->Refresh(handler->HatParent.Get());
    } else {
        engine::Debug::LogError("Skin has no ParentTransformHandler component");
    }
    OnPrefabLoaded.Remove(this, &BodyListener::SkinLoaded);
}

}  // namespace framework
