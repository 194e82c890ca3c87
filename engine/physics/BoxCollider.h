// BoxCollider.h — a box (centre and full size) in the object's space; rotates and scales with it.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// Setters and Awake only mark the shape dirty; the world-space members are rebuilt when a later
// query calls EnsureWorldShape.
class BoxCollider final : public Collider {
public:
    glm::vec3 Center() const { return _center; }
    void SetCenter(glm::vec3 c) {
        _center = c;
        MarkShapeDirty();
    }
    glm::vec3 Size() const { return _size; }
    void SetSize(glm::vec3 s) {
        _size = s;
        MarkShapeDirty();
    }

    static void Describe(TypeBuilder<BoxCollider>& b) {
        b.Name("engine::BoxCollider")
            .Base<Collider>()
            .Field("_center", &BoxCollider::_center)
            .Field("_size", &BoxCollider::_size);
    }

protected:
    void Awake() override { MarkShapeDirty(); }
    void RefreshWorldShape(const glm::mat4& localToWorld) const override;
    std::optional<RayHit> CastWorldShape(const Ray& ray, float maxDistance) const override;
    // Returns the cached box as it stands, so EnsureWorldShape has to run first, as
    // Collider::bounds does.
    Bounds WorldBounds() const override { return _worldBounds; }

private:
    glm::vec3 _center{0.0f};
    glm::vec3 _size{1.0f};
    // Mutable because the const RefreshWorldShape fills it; the ray test reads this copy together
    // with the local centre and size.
    mutable glm::mat4 _toWorld{1.0f};
    mutable Bounds _worldBounds;
};

}  // namespace engine
