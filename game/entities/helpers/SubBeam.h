// SubBeam.h — a beam whose texture scrolls along it without end.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace game {

class SubBeam final : public engine::Behaviour {
public:
    // Scrolls "_BaseMap" from (0, 0) to (1, 0) once every _animationSpeed seconds, starting over each time.
    void StartAnimation();

    static void Describe(engine::TypeBuilder<SubBeam>& b) {
        b.Name("game::SubBeam")
            .Field("_meshRenderer", &SubBeam::_meshRenderer)
            .Field("_animationSpeed", &SubBeam::_animationSpeed)
            .Command("StartAnimation", &SubBeam::StartAnimation);
    }

protected:
    void Start() override;

private:
    engine::Ref<engine::MeshRenderer> _meshRenderer;
    float _animationSpeed = 0.6f;  // seconds per scroll
    engine::Ref<engine::Material> _material;
};

}  // namespace game
