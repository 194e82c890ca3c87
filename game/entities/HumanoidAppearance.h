// HumanoidAppearance.h — dresses a humanoid from the shared palette when it wakes: shirt, sleeves, skin,
// trousers, hair, carried props, height and build. The choice depends only on the seed (by default the
// humanoid's place in the scene), never on its kind, so the same place always shows the same person and
// only the scanner can tell an alien.
//
// It must come before the components that take material instances of the body (the tutorial outline).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "game/data/HumanoidPalette.h"

namespace game {

class HumanoidAppearance final : public engine::Behaviour {
public:
    // The dressing for a seed; the same seed always dresses the same way.
    void Apply(std::uint64_t seed);
    // The seed taken from where the humanoid stands.
    std::uint64_t SeedFromPlace() const;

    static void Describe(engine::TypeBuilder<HumanoidAppearance>& b) {
        b.Name("game::HumanoidAppearance")
            .Field("_palette", &HumanoidAppearance::_palette)
            .Field("_shirt", &HumanoidAppearance::_shirt)
            .Field("_sleeves", &HumanoidAppearance::_sleeves)
            .Field("_skin", &HumanoidAppearance::_skin)
            .Field("_trousers", &HumanoidAppearance::_trousers)
            .Field("_hairStyles", &HumanoidAppearance::_hairStyles)
            .Field("_props", &HumanoidAppearance::_props)
            .Field("_torsoShape", &HumanoidAppearance::_torsoShape)
            .Field("_seed", &HumanoidAppearance::_seed);
    }

protected:
    void Awake() override { Apply(_seed != 0 ? static_cast<std::uint64_t>(_seed) : SeedFromPlace()); }

private:
    engine::Ref<HumanoidPalette> _palette;
    std::vector<engine::Ref<engine::Renderer>> _shirt;
    std::vector<engine::Ref<engine::Renderer>> _sleeves;
    std::vector<engine::Ref<engine::Renderer>> _skin;
    std::vector<engine::Ref<engine::Renderer>> _trousers;
    std::vector<engine::Ref<engine::GameObject>> _hairStyles;
    std::vector<engine::Ref<engine::GameObject>> _props;
    engine::Ref<engine::Transform> _torsoShape;
    int _seed = 0;  // 0: from the humanoid's place
    glm::vec3 _authoredScale{1.0f};
    glm::vec3 _authoredTorso{1.0f};
    bool _applied = false;
};

}  // namespace game
