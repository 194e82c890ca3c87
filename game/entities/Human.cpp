/*
 * Makes bystanders react to shots and turns a hit on one into a lost level. A shot event leads to
 * the fright clip, and StartRunning then sends the human along its run points using the base
 * class's waypoint run.
 */
#include "game/entities/Human.h"

#include <string>

#include "engine/core/Log.h"
#include "game/controllers/GameManager.h"
#include "game/player/Blaster.h"

namespace game {

namespace {
const char* BoolText(bool value) { return value ? "True" : "False"; }
}  // namespace

void Human::Awake() {
    // The base goes first because it fetches the animator that GetScared uses.
    Humanoid::Awake();
    Blaster::OnShot.Add(this, &Human::GetScared);
}

void Human::OnDestroy() {
    Humanoid::OnDestroy();
    Blaster::OnShot.Remove(this, &Human::GetScared);
}

void Human::TakeDamage() {
    Humanoid::TakeDamage();
    // The delay is passed on in milliseconds, so the default 2000 gives the shock two seconds on
    // screen.
    GameManager::OnLevelFailed.Raise(_shockDuration);
}

void Human::EnableScareability() { _canGetScared = true; }

void Human::GetScared(engine::Transform& targetTransform) {
    const engine::Transform* parent = GetTransform().Parent();
    engine::Debug::Log(GetGameObject().Name() + ":" + (parent ? parent->GetGameObject().Name() : std::string()) +
                       "   -   " + BoolText(_canGetScared) + "  " + BoolText(_scared));
    // Compares addresses, so the human that was hit skips the fright and keeps its shock clip.
    if (!_canGetScared || &targetTransform == &GetTransform()) return;
    // This runs on later shots too, whereas the fright clip below starts only once.
    if (auto* external = _externalAnimator.Get()) external->SetEnabled(false);
    if (_scared) return;
    _scared = true;
    _animator->Play("Base Layer.Fright", 0, 0.0f);
}

void Human::StartRunning() {
    if (auto* points = _runPointsContainer.Get()) RunToNextPoint(*points, 0);
}

void Human::Describe(engine::TypeBuilder<Human>& b) {
    b.Name("game::Human")
        .Base<Humanoid>()
        .Field("_runPointsContainer", &Human::_runPointsContainer)
        .Field("_canGetScared", &Human::_canGetScared)
        .Field("_shockDuration", &Human::_shockDuration)
        .Command("EnableScareability", &Human::EnableScareability)
        .Command("StartRunning", &Human::StartRunning);
}

}  // namespace game
