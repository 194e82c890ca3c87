#include "toolkit/ui_elements/LoadingScreen.h"

#include "engine/core/GameObject.h"

namespace toolkit::UIElements {

void LoadingScreen::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }

}  // namespace toolkit::UIElements
