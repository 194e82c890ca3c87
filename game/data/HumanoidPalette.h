// HumanoidPalette.h — what a humanoid may wear and look like: one palette for humans and aliens alike,
// so that nothing seen from outside tells them apart.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/DataAsset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"

namespace game {

class HumanoidPalette final : public engine::DataAsset {
public:
    std::vector<engine::Ref<engine::Material>> _shirts;
    std::vector<engine::Ref<engine::Material>> _trousers;
    std::vector<engine::Ref<engine::Material>> _skins;
    std::vector<engine::Ref<engine::Material>> _hairs;
    glm::vec2 _heights{1.0f, 1.0f};  // uniform scale of the whole body, min..max
    glm::vec2 _widths{1.0f, 1.0f};   // scale of the torso across, min..max
    float _shortSleeves = 0.0f;      // chances, 0..1
    float _bald = 0.0f;
    float _props = 0.0f;

    static void Describe(engine::TypeBuilder<HumanoidPalette>& b) {
        b.Name("game::HumanoidPalette")
            .Field("_shirts", &HumanoidPalette::_shirts)
            .Field("_trousers", &HumanoidPalette::_trousers)
            .Field("_skins", &HumanoidPalette::_skins)
            .Field("_hairs", &HumanoidPalette::_hairs)
            .Field("_heights", &HumanoidPalette::_heights)
            .Field("_widths", &HumanoidPalette::_widths)
            .Field("_shortSleeves", &HumanoidPalette::_shortSleeves)
            .Field("_bald", &HumanoidPalette::_bald)
            .Field("_props", &HumanoidPalette::_props);
    }
};

}  // namespace game
