// Collider.h — the base of the primitive colliders: a shape in the object's space that ray casts can hit.
//
// A collider is known to its runtime's PhysicsWorld while it is enabled on an active object. Its world
// shape is derived from the transform's world matrix and cached until the transform moves or the shape
// changes: while registered the collider hears of moves (and tells the world), otherwise it compares matrices.
//
// A collider may be a compound: its `_parts` (colliders on objects below it, such as the bones of a body)
// give its shape, and its own shape only bounds theirs. A ray then hits the compound where it meets a part
// on an active object, and reports the compound; the parts are never hit on their own (nor are they in the
// world's tree).
#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Geometry.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Bounds.h"

namespace engine {

class PhysicsWorld;

class Collider : public Component {
public:
    ~Collider() override;

    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger) { _isTrigger = trigger; }

    // The world box around the collider.
    Bounds bounds() const;

    // Casts against this collider alone, whatever its layer (but not when it is disabled or inactive).
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance);

    // Internal, for the world's queries: the exact cast, after a cheap bounding-sphere rejection.
    std::optional<RayHit> CastRay(const Ray& ray, float maxDistance) const;

    // The colliders whose union is this one's shape; empty for a plain collider.
    const std::vector<Ref<Collider>>& Parts() const { return _parts; }
    void SetParts(std::vector<Ref<Collider>> parts);

    static void Describe(TypeBuilder<Collider>& b) {
        b.Name("engine::Collider").Field("_isTrigger", &Collider::_isTrigger).Field("_parts", &Collider::_parts);
    }

protected:
    Collider() = default;

    void OnEnable() override;
    void OnDisable() override;
    void OnWorldPoseChanged() override;

    // The world shape for this matrix; also sets the bounding sphere.
    virtual void RefreshWorldShape(const glm::mat4& localToWorld) const = 0;
    virtual std::optional<RayHit> CastWorldShape(const Ray& ray, float maxDistance) const = 0;
    virtual Bounds WorldBounds() const = 0;

    void MarkShapeDirty();
    void EnsureWorldShape() const;

    bool _isTrigger = false;
    std::vector<Ref<Collider>> _parts;
    mutable glm::vec3 _sphereCentre{0.0f};
    mutable float _sphereRadius = 0.0f;

private:
    friend class PhysicsWorld;
    mutable glm::mat4 _cachedMatrix{1.0f};
    mutable bool _shapeDirty = true;
    // The parts lend their shape and leave the world's queries to the compound.
    void AdoptParts();
    std::optional<RayHit> CastParts(const Ray& ray, float maxDistance) const;

    PhysicsWorld* _world = nullptr;  // set while registered
    const Collider* _compound = nullptr;  // set on a part
    std::size_t _worldIndex = 0;
    // The world's bookkeeping: queued until the world catches up with a move; the tree leaf holding it.
    bool _movedQueued = false;
    int _leaf = -1;
};

}  // namespace engine
