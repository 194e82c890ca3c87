// TopBarItem.h — one category tab of the shop: taller and brighter when selected. A press on any tab raises
// the shared OnClicked.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Sprite.h"

namespace framework {

class TopBarItem final : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    static inline engine::Event<TopBarItem&> OnClicked{"TopBarItem::OnClicked"};

    void Init(engine::Sprite* logoSp, engine::Sprite* inactiveLogoSp, bool isActive);
    // The background keeps its width and takes its full height when active, 0.8 of it when not.
    void SetEnabled(bool isActive);
    bool IsActive() const { return _isActive; }

    void OnPointerDown(engine::PointerEventData& eventData) override;

    static void Describe(engine::TypeBuilder<TopBarItem>& b) {
        b.Name("framework::TopBarItem")
            .Field("_activeBtn", &TopBarItem::_activeBtn)
            .Field("_unActiveBtn", &TopBarItem::_unActiveBtn)
            .Field("_bg", &TopBarItem::_bg)
            .Field("_logo", &TopBarItem::_logo);
    }

private:
    engine::Ref<engine::Sprite> _activeBtn;
    engine::Ref<engine::Sprite> _unActiveBtn;
    engine::Ref<engine::Image> _bg;
    engine::Ref<engine::Image> _logo;
    bool _isActive = false;
    glm::vec2 _startBgSizeDelta{0.0f};
    engine::Ref<engine::Sprite> _activeLogo;
    engine::Ref<engine::Sprite> _inActiveLogo;
};

}  // namespace framework
