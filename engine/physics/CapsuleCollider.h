// CapsuleCollider.h — a capsule along one local axis (0 = x, 1 = y, 2 = z): radius scales by the larger of
// the two scales across the axis, height by the scale along it.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider final : public Collider {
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
    float Height() const { return _height; }
    void SetHeight(float h) {
        _height = h;
        MarkShapeDirty();
    }
    int Direction() const { return _direction; }
    void SetDirection(int axis) {
        _direction = axis;
        MarkShapeDirty();
    }

    // The world segment and radius the capsule currently has.
    CapsuleSegment WorldSegment() const {
        EnsureWorldShape();
        return _segment;
    }

    static void Describe(TypeBuilder<CapsuleCollider>& b) {
        b.Name("engine::CapsuleCollider")
            .Base<Collider>()
            .Field("_center", &CapsuleCollider::_center)
            .Field("_radius", &CapsuleCollider::_radius)
            .Field("_height", &CapsuleCollider::_height)
            .Field("_direction", &CapsuleCollider::_direction);
    }

protected:
    void Awake() override { MarkShapeDirty(); }
    void RefreshWorldShape(const glm::mat4& localToWorld) const override;
    std::optional<RayHit> CastWorldShape(const Ray& ray, float maxDistance) const override;
    Bounds WorldBounds() const override;

private:
    glm::vec3 _center{0.0f};
    float _radius = 0.5f;
    float _height = 2.0f;
    int _direction = 1;
    mutable CapsuleSegment _segment;
};

}  // namespace engine
