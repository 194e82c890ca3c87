// PopupInitializer.h — makes every popup of its container, in order, under the pool transform, and hands
// each its event.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "framework/popups/PopupContainer.h"

namespace framework {

class PopupInitializer final : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<PopupInitializer>& b) {
        b.Name("framework::PopupInitializer")
            .Field("_popupContainer", &PopupInitializer::_popupContainer)
            .Field("_popupPool", &PopupInitializer::_popupPool);
    }

protected:
    // A template without a component to hand the event to is an error naming it.
    void Awake() override;

private:
    engine::Ref<PopupContainer> _popupContainer;
    engine::Ref<engine::Transform> _popupPool;
};

}  // namespace framework
