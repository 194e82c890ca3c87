/*
 * Takes the material from the mesh renderer at start, then runs an endless offset tween on it;
 * without a material nothing moves.
 */
#include "game/entities/helpers/SubBeam.h"

#include "engine/tween/RenderTweens.h"

namespace game {

void SubBeam::Start() {
    if (auto* renderer = _meshRenderer.Get()) _material = renderer->material();
    StartAnimation();
}

void SubBeam::StartAnimation() {
    engine::Material* material = _material.Get();
    if (!material) return;
    // On a wrapping texture offset 1 looks like 0, so restarting shows no jump.
    material->SetTextureOffset("_BaseMap", glm::vec2(0.0f));
    engine::tween::TextureOffset(*material, "_BaseMap", glm::vec2(1.0f, 0.0f), _animationSpeed)
        .WithEase(engine::tween::Ease::Linear)
        .WithLoops(-1, engine::tween::LoopType::Restart);
}

}  // namespace game
