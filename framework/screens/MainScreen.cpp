/*
 * Waits for a tap while the menu is shown and turns it into a state change. Construct stores the
 * state entries as delegates, and both the tap coroutine and the shop command pass theirs to
 * RunLevelMove.
 */
#include "framework/screens/MainScreen.h"

#include "engine/di/Injection.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "framework/screens/LevelMove.h"

namespace framework {

void MainScreen::Describe(engine::TypeBuilder<MainScreen>& b) {
    b.Name("framework::MainScreen")
        .Base<BaseScreen>()
        .Static<engine::di::InjectSig>(engine::di::kInjectName, engine::di::Method<&MainScreen::Construct>())
        .Field("_shopBtn", &MainScreen::_shopBtn)
        .Field("_shopData", &MainScreen::_shopData)
        .Field("_shopButtonView", &MainScreen::_shopButtonView)
        .Field("_gameState", &MainScreen::_gameState)
        .Field("_shopState", &MainScreen::_shopState)
        .Command("OnShop", &MainScreen::OnShop);
}

void MainScreen::Construct(SceneLoadManager& /*sceneLoadManager*/) {
    const engine::Ref<MainScreen> self(this);
    _levelPlayDelegate = [self] {
        if (MainScreen* screen = self.Get()) screen->_gameState->Enter();
    };
    _shopEnterDelegate = [self] {
        if (MainScreen* screen = self.Get()) screen->_shopState->Enter();
    };
}

void MainScreen::InitScreen() {
    BaseScreen::InitScreen();
    // Purchases load before the badge gets the catalogue, since hashes count as not purchased
    // until then and would give wrong prices.
    _shopData->Load();
    _shopButtonView->Init(*_shopData);
}

void MainScreen::OnShown() {
    StartCoroutine(TapToPlay());
    IsChangeState = false;
    _shopButtonView->Refresh();
}

// Ends a TapToPlay still waiting, so a tap on another screen cannot start the level.
void MainScreen::OnHidden() { StopAllCoroutines(); }

engine::Coroutine MainScreen::TapToPlay() {
    // Yields before each test, so input is first read after one yield. A press over the UI does
    // not end the loop.
    do co_yield nullptr;
    while (!engine::Input::GetMouseButtonDown(0) || IsPointerOverUIObject());
    RunLevelMove(_levelPlayDelegate, *this, "_levelPlayDelegate");
}

bool MainScreen::IsPointerOverUIObject() { return engine::EventSystem::Current().IsPointerOverGameObject(); }

void MainScreen::OnShop() {
    // Returns the button to full size, whatever scale the press left it at.
    _shopBtn->GetTransform().SetLocalScale(glm::vec3(1.0f));
    RunLevelMove(_shopEnterDelegate, *this, "_shopEnterDelegate");
}

}  // namespace framework
