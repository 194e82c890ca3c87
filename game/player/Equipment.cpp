/*
 * Moves equipment to its in-hand pose with tweens and answers pointer raycasts for the derived
 * tools. A tap that hits the inventory layer goes to the player state manager, which picks the
 * next holding state. Derived classes supply the pose and the state manager, while the tutorial
 * controller is injected.
 */
#include "game/player/Equipment.h"

#include "engine/di/Injection.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/player/PlayerStateManager.h"

namespace game {

namespace {
constexpr float kMoveSeconds = 0.4f;
}  // namespace

void Equipment::PutDown() { engine::tween::LocalPosition(GetTransform(), _equipmentInitialPosition, kMoveSeconds); }

// All three tweens last 0.4 s, so the scale tween's completion stands for the whole move and
// raises OnReadyToUse.
void Equipment::MoveToStartPosition() {
    StopMoving();
    engine::Transform& t = GetTransform();
    engine::tween::LocalPosition(t, _equipmentInitialPosition, kMoveSeconds);
    engine::tween::LocalRotation(t, _equipmentInitialRotation, kMoveSeconds);
    engine::tween::Scale(t, _equipmentInitialScale, kMoveSeconds).OnComplete([this] { OnReadyToUse.Raise(); });
}

// The tutorial check comes first, so a blocked tap casts no ray. Past a hit, _playerStateManager
// must already be set.
bool Equipment::HandleInventorySelection(bool isTutorialBlocked) {
    if (isTutorialBlocked) return false;
    engine::RaycastHit hit;
    if (!RaycastPointer(_inventoryLayer, hit)) return false;
    _playerStateManager->SelectNextState();
    return true;
}

bool Equipment::RaycastPointer(int layerMask, engine::RaycastHit& hit) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return false;
    return engine::Physics::Raycast(camera->ScreenPointToRay(engine::Input::MousePosition()), hit,
                                    engine::Physics::Infinity, layerMask);
}

// Without an injected controller no stage matches, so the answer is false.
bool Equipment::IsTutorialStage(TutorialController::TutorialStage stage) const {
    return _tutorialController && _tutorialController->tutorialStage() == static_cast<int>(stage);
}

void Equipment::StopMoving() { engine::tween::TweenManager::Current().KillByTarget(GetTransform()); }

void Equipment::Describe(engine::TypeBuilder<Equipment>& b) {
    b.Name("game::Equipment")
        .Field("_inventory", &Equipment::_inventory)
        .Field("_inventoryLayer", &Equipment::_inventoryLayer)
        .Command("PutDown", &Equipment::PutDown)
        .Static<engine::di::InjectSig>(engine::di::kInjectName, engine::di::Method<&Equipment::Initialize>());
}

}  // namespace game
