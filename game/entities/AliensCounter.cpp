/*
 * Shows an icon for each alien at scene activation and stamps a cross for each zap. Both lists are
 * authored and may differ in length from the number of aliens, so each access is bounded. The
 * crosses fill from index 0 upwards, whichever alien was hit.
 */
#include "game/entities/AliensCounter.h"

#include <algorithm>

#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTweens.h"
#include "game/controllers/SceneLoadController.h"
#include "game/entities/DamageableRegistry.h"

namespace game {

namespace {
constexpr float kCrossStartScale = 1.3f;
constexpr float kCrossSeconds = 0.4f;
}  // namespace

void AliensCounter::Awake() {
    SceneLoadController::OnSetActiveScene.Add(this, &AliensCounter::Initialize);
    DamageableRegistry::WhenAlienDefeated.Add(this, &AliensCounter::HandleAlienDefeated);
}

void AliensCounter::OnDestroy() {
    SceneLoadController::OnSetActiveScene.Remove(this, &AliensCounter::Initialize);
    DamageableRegistry::WhenAlienDefeated.Remove(this, &AliensCounter::HandleAlienDefeated);
    // A cross is animated through two targets, the group for alpha and its transform for scale, so
    // both are killed to leave no tween writing to them.
    auto& tweens = engine::tween::TweenManager::Current();
    for (const auto& cross : _crosses)
        if (auto* group = cross.Get()) {
            tweens.KillByTarget(*group);
            tweens.KillByTarget(group->GetTransform());
        }
}

void AliensCounter::Initialize(const std::string& /*sceneName*/) {
    // The smaller number wins: 3 aliens with 5 icons show 3, and 7 aliens with 5 icons show 5.
    // Aliens that haven't registered yet aren't counted.
    const auto shown = std::min<std::size_t>(static_cast<std::size_t>(DamageableRegistry::GetAliensCount()),
                                             _alienIcons.size());
    for (std::size_t i = 0; i < shown; ++i)
        if (auto* icon = _alienIcons[i].Get()) icon->SetActive(true);
}

void AliensCounter::HandleAlienDefeated(bool destroy) {
    if (destroy) return;
    // The counter goes up even when no cross is left to show, so AliensZapped still reports the
    // full number.
    const auto index = static_cast<std::size_t>(_aliensZapped++);
    if (index >= _crosses.size() || !_crosses[index]) return;
    engine::CanvasGroup& cross = *_crosses[index];
    cross.SetAlpha(0.0f);
    cross.GetTransform().SetLocalScale(glm::vec3(kCrossStartScale));
    cross.GetGameObject().SetActive(true);
    engine::tween::Alpha(cross, 1.0f, kCrossSeconds);
    engine::tween::Scale(cross.GetTransform(), 1.0f, kCrossSeconds);
}

}  // namespace game
