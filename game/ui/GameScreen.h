// GameScreen.h — the in-level HUD: invisible under the main menu, faded in by the tap that starts the level,
// faded out when it is won or lost. During the first level's tutorial it shows the three hints (move the
// scanner, take the blaster, zap the alien); its debug text mirrors the engine log.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/modules/TutorialController.h"
#include "game/ui/UIScreen.h"

namespace game {

class GameScreen final : public UIScreen {
public:
    using UIScreen::Initialize;
    // Method injection; read when the HUD is created, so it must come first.
    void Initialize(TutorialController& tutorialController) { _tutorialController = &tutorialController; }

    void ToggleScannerTutorial(bool isActive);
    void ToggleTakeBlasterTutorial(bool isActive);
    void ToggleZapAlienTutorial(bool isActive);
    // Kills every hint tween without completing it.
    void ClearTutorialTweeners();

    static void Describe(engine::TypeBuilder<GameScreen>& b);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowGameScreen();
    void HideGameScreen();
    void HideGameScreen(int delayMilliseconds);
    void ActivateScannerTutorial(bool isActive);
    void ActivateTutorial(TutorialController::TutorialStage stage);
    void DeactivateTutorial(TutorialController::TutorialStage stage);
    void HandleLog(const std::string& logString, const std::string& stackTrace, engine::LogLevel type);
    void AppendLog(const std::string& line);
    // Grows a hint panel in from nothing; hides it by shrinking it away.
    void GrowIn(engine::Transform& panel);
    void ShrinkOut(engine::Transform& panel);
    void Pulse(engine::Transform& part);
    void PlaceHandOverTutorialAlien(engine::Transform& hand);

    engine::Ref<engine::GameObject> _container;
    engine::Ref<engine::Text> _logText;
    engine::Ref<engine::Transform> _scannerMoveTutorial;
    engine::Ref<engine::Transform> _scannerMoveTutorialTextTransform;
    engine::Ref<engine::Transform> _takeBlasterTutorial;
    engine::Ref<engine::Transform> _takeBlasterTutorialArrow;
    engine::Ref<engine::Transform> _zapAlienTutorial;
    engine::Ref<engine::Transform> _zapAlienTutorialHand;
    engine::Ref<engine::Transform> _zapAlienTutorialTextTransform;
    engine::Ref<engine::Transform> _zapAlienTutorialIconTransform;
    TutorialController* _tutorialController = nullptr;  // a module: lives for the process
    std::vector<engine::tween::Tween> _tutorialTweeners;
    int _logListener = 0;
};

}  // namespace game
