// SphereCollider.h — a sphere around a centre in the object's space; scales by the largest axis scale.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
public:
    glm::vec3 Center() const { return _center; }
    void SetCenter(glm::vec3 c) {
        _center = c;
        MarkShapeDirty();
    }
    float Radius() const { return _radius; }
    void SetRadius(float r) {
        _radius = r;
        MarkShapeDirty();
    }

    static void Describe(TypeBuilder<SphereCollider>& b) {
        b.Name("engine::SphereCollider")
            .Base<Collider>()
            .Field("_center", &SphereCollider::_center)
            .Field("_radius", &SphereCollider::_radius);
    }

protected:
    void Awake() override { MarkShapeDirty(); }  // fields may have been read after construction
    void RefreshWorldShape(const glm::mat4& localToWorld) const override;
    std::optional<RayHit> CastWorldShape(const Ray& ray, float maxDistance) const override;
    Bounds WorldBounds() const override;

private:
    glm::vec3 _center{0.0f};
    float _radius = 0.5f;
};

}  // namespace engine
