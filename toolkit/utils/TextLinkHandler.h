// TextLinkHandler.h — opens the web link of a text that the player taps.
//
// On a click: the link under the pointer (hit-tested with the canvas's camera, none for an overlay canvas); a
// link whose id contains "www" or "http" opens in the browser (see WebLink.h); OnClicked is raised for every
// tapped link, opened or not. A tap beside every link raises nothing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Text.h"

namespace toolkit {

class TextLinkHandler final : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    engine::Event<> OnClicked;

    void OnPointerClick(engine::PointerEventData& eventData) override;

    static void Describe(engine::TypeBuilder<TextLinkHandler>& b) { b.Name("toolkit::TextLinkHandler"); }

protected:
    void Start() override;

private:
    engine::Ref<engine::Text> _textComponent;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::Camera> _camera;
};

}  // namespace toolkit
