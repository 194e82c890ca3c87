// CharacterTutorialOutliner.h — outlines a character while the HUD shows the scanner or zap hint: the
// float "_OutlineWidth" of its body's and clothes' own materials grows in over a second and shrinks out
// over 0.2 s.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/Tween.h"

namespace game {

class CharacterTutorialOutliner final : public engine::Behaviour {
public:
    // Raised by the HUD as it shows (true) or hides (false) a tutorial hint.
    static inline engine::Event<bool> OnTutorialToggled{"CharacterTutorialOutliner::OnTutorialToggled"};

    static void Describe(engine::TypeBuilder<CharacterTutorialOutliner>& b) {
        b.Name("game::CharacterTutorialOutliner")
            .Field("_skinnedMeshRenderer", &CharacterTutorialOutliner::_skinnedMeshRenderer)
            .Field("_clothes", &CharacterTutorialOutliner::_clothes)
            .Field("_outlineWidth", &CharacterTutorialOutliner::_outlineWidth);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ToggleOutline(bool isActive);
    // The body's material first, then each cloth's own, in array order.
    std::vector<engine::Material*> OutlinedMaterials();

    engine::Ref<engine::SkinnedMeshRenderer> _skinnedMeshRenderer;
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> _clothes;
    float _outlineWidth = 0.014f;
    engine::Ref<engine::Material> _material;
    // The running grow or shrink per outlined material, so a new one always replaces the old.
    std::vector<engine::tween::Tween> _outlineTweeners;
};

}  // namespace game
