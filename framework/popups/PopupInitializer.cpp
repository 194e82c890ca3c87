/*
 * Turns the container's entries into live popups, each subscribed to its event through Init.
 */
#include "framework/popups/PopupInitializer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/popups/IInitializable.h"

namespace framework {

void PopupInitializer::Awake() {
    if (!_popupContainer) return;
    for (const PopupContainer::Data& entry : _popupContainer->datas) {
        const engine::Template* popup = entry.Popup.Get();
        if (!popup) continue;
        engine::GameObject& instance = engine::Instantiate(*popup, _popupPool.Get());
        // Looked up by interface, so any popup class will do.
        auto* initializable = instance.GetComponent<IInitializable<engine::DataAsset*>>();
        if (!initializable) {
            engine::Debug::LogError("[PopupInitializer] The popup " + popup->AssetPath() + " cannot be initialised");
            continue;
        }
        // An empty event is passed on too; NoParamPopup then logs an error and stays closed.
        initializable->Init(entry.Event.Get());
    }
}

}  // namespace framework
