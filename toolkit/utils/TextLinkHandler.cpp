/*
 * Turns a click on a text into a link id, passes web-looking ids to OpenWebLink and then raises
 * OnClicked. Start looks up the text and chooses the hit-test camera once, and OnPointerClick
 * reuses both.
 */
#include "toolkit/utils/TextLinkHandler.h"

#include "engine/core/GameObject.h"
#include "toolkit/utils/TorvexGamesLoger.h"
#include "toolkit/utils/WebLink.h"

namespace toolkit {

void TextLinkHandler::Start() {
    _textComponent = GetComponent<engine::Text>();
    _canvas = GetComponentInParent<engine::Canvas>();
    _camera = _canvas && _canvas->GetRenderMode() != engine::RenderMode::ScreenSpaceOverlay ? _canvas->WorldCamera()
                                                                                             : nullptr;
}

void TextLinkHandler::OnPointerClick(engine::PointerEventData& eventData) {
    TorvexGamesLoger::DebugLog("OnPointerClick");
    engine::Text* text = _textComponent.Get();
    if (!text) text = GetComponent<engine::Text>();  // clicked before its first frame
    const int index = text ? text->FindIntersectingLink(glm::vec3(eventData.position, 0.0f), _camera.Get()) : -1;
    if (index == -1) {
        TorvexGamesLoger::DebugLog("No link found");
        return;
    }
    const std::string id = text->LinkId(index);
    TorvexGamesLoger::DebugLog("linkId: " + id);
    // A case-sensitive substring test anywhere in the id, so "http" also covers https. The result
    // of OpenWebLink is ignored: OnClicked follows even when no browser started.
    if (id.find("www") != std::string::npos || id.find("http") != std::string::npos) OpenWebLink(id);
    OnClicked.Raise();
}

}  // namespace toolkit
