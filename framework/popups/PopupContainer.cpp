#include "framework/popups/PopupContainer.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/data/GameEvent.h"
#include "engine/data/StringEvent.h"
#include "framework/popups/PopupEvents.h"
#include "framework/tutorial/TutorialPopupData.h"

namespace framework {

namespace {
// The event kinds popups subscribe to: the library's events without parameter and with a text, and the
// record events popups are made for.
bool IsDataAssetEvent(const engine::DataAsset& asset) {
    return dynamic_cast<const engine::GameEvent*>(&asset) || dynamic_cast<const engine::StringEvent*>(&asset) ||
           dynamic_cast<const OtherPopupWithParamsEvent*>(&asset) || dynamic_cast<const TutorialPopupEvent*>(&asset);
}
}  // namespace

void PopupContainer::Validate() const {
    for (const Data& entry : datas) {
        const engine::DataAsset* event = entry.Event.Get();
        if (!event) return;
        if (IsDataAssetEvent(*event)) continue;
        const engine::TypeInfo* info = engine::TypeRegistry::Instance().TypeOf(*event);
        engine::Debug::LogError("Cannot use this type of event " + (info ? info->name : std::string("?")) + " \n " +
                                "Popup events must be data-asset events (engine::GameEvent or an engine::RecordEvent).");
    }
}

}  // namespace framework
