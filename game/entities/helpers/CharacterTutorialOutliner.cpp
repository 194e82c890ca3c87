/*
 * Listens for the tutorial toggle from Awake to OnDestroy and animates the outline width of each
 * material. ToggleOutline gathers the materials afresh on each call and pairs them with the stored
 * tweens by index.
 */
#include "game/entities/helpers/CharacterTutorialOutliner.h"

#include "engine/tween/RenderTweens.h"

namespace game {

namespace {
constexpr const char* kOutlineWidth = "_OutlineWidth";
constexpr float kGrowSeconds = 1.0f;
constexpr float kShrinkSeconds = 0.2f;
}  // namespace

void CharacterTutorialOutliner::Awake() {
    if (auto* body = _skinnedMeshRenderer.Get()) _material = body->material();
    OnTutorialToggled.Add(this, &CharacterTutorialOutliner::ToggleOutline);
}

void CharacterTutorialOutliner::OnDestroy() {
    OnTutorialToggled.Remove(this, &CharacterTutorialOutliner::ToggleOutline);
}

std::vector<engine::Material*> CharacterTutorialOutliner::OutlinedMaterials() {
    std::vector<engine::Material*> materials;
    materials.reserve(_clothes.size() + 1);
    materials.push_back(_material.Get());
    // A missing cloth still adds a null entry, so later materials keep the index of their own
    // tween.
    for (const auto& cloth : _clothes) materials.push_back(cloth ? cloth->material() : nullptr);
    return materials;
}

void CharacterTutorialOutliner::ToggleOutline(bool isActive) {
    const std::vector<engine::Material*> materials = OutlinedMaterials();
    _outlineTweeners.resize(materials.size());
    for (std::size_t i = 0; i < materials.size(); ++i) {
        // The old tween must stop first, or a shrink and a grow would both write the same width.
        _outlineTweeners[i].Kill();
        engine::Material* material = materials[i];
        if (!material) continue;
        if (isActive) {
            // Growth restarts from zero even when a shrink was cut short halfway.
            material->SetFloat(kOutlineWidth, 0.0f);
            _outlineTweeners[i] = engine::tween::MaterialFloat(*material, kOutlineWidth, _outlineWidth, kGrowSeconds);
        } else {
            _outlineTweeners[i] = engine::tween::MaterialFloat(*material, kOutlineWidth, 0.0f, kShrinkSeconds)
                                      .OnComplete([material] { material->SetFloat(kOutlineWidth, 0.0f); });
        }
    }
}

}  // namespace game
