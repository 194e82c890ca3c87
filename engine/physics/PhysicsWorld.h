// PhysicsWorld.h — the colliders of one runtime and the ray casts over them.
//
// Exact casts against every enabled collider on an active object whose layer is in the mask. Like the usual
// engine, a collider that contains the ray's origin is not hit (a camera inside a trigger volume still
// sees past it). Of colliders hit at the same distance, the one registered first wins.
//
// The broad phase is a bounding volume hierarchy over the colliders' bounding spheres: a ray visits only
// the boxes it passes through, nearest first, and the exact cast decides each collider it reaches. Colliders
// tell the world when they move; the world refits the boxes of those before a query that finds some waiting,
// so a cast always sees where everything is now, and, while queries come in, once per physics step.
#pragma once

#include <limits>
#include <utility>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/math/Geometry.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

// Makes the direction unit length; false for a zero or non-finite direction.
bool NormaliseRay(Ray& ray);

class PhysicsWorld final : public RuntimeModule {
public:
    explicit PhysicsWorld(Runtime& runtime);
    ~PhysicsWorld() override;

    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // The nearest hit within maxDistance.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity, int layerMask = ~0,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
    // Every hit within maxDistance, nearest first.
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity, int layerMask = ~0,
                                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;

    // Whether queries with UseGlobal see triggers; true by default.
    bool QueriesHitTriggers() const { return _queriesHitTriggers; }
    void SetQueriesHitTriggers(bool hit) { _queriesHitTriggers = hit; }

    const std::vector<Collider*>& Colliders() const { return _colliders; }

    // Brings the broad phase up to date with every collider that moved (done each physics step and before
    // each query).
    void SyncColliders() const;

private:
    friend class Collider;
    struct Node {
        glm::vec3 lo{0.0f}, hi{0.0f};
        int parent = -1;
        int first = 0;  // a leaf's first item, or an inner node's first child (the second follows it)
        int count = 0;  // items of a leaf; 0 for an inner node
    };
    struct Candidate {
        Collider* collider;
        RayHit hit;
    };

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void NoteMoved(Collider& collider);
    bool Accepts(const Collider& c, int layerMask, bool hitTriggers) const;
    bool HitsTriggers(QueryTriggerInteraction triggers) const {
        return triggers == QueryTriggerInteraction::UseGlobal ? _queriesHitTriggers
                                                              : triggers == QueryTriggerInteraction::Collide;
    }

    void Rebuild() const;
    int BuildNode(int parent, int begin, int end) const;
    void FitLeaf(int node) const;
    void FitInner(int node) const;
    float TreeCost() const;
    // Calls visit(collider, limit) for every collider whose box the ray meets within the limit, nearer boxes
    // first; visit returns the new limit (the nearest hit so far, for a nearest-hit query).
    template <class Visit>
    void Traverse(const Ray& ray, float maxDistance, Visit&& visit) const;

    Runtime& _runtime;
    int _hook = 0;
    std::vector<Collider*> _colliders;  // registered from OnEnable, removed in OnDisable
    bool _queriesHitTriggers = true;

    mutable std::vector<Collider*> _moved;  // moved since the last sync
    mutable std::vector<Node> _nodes;       // children after their parent; node 0 is the root
    mutable std::vector<Collider*> _items;  // the leaves' colliders
    mutable std::vector<Collider*> _unbounded;  // shapes with no finite bounding sphere: always cast
    mutable bool _treeDirty = true;
    mutable bool _queried = false;  // since the last physics step
    mutable float _builtCost = 0.0f;
    mutable std::vector<std::pair<int, float>> _stack;  // a traversal's nodes to visit, with their entry
};

}  // namespace engine
