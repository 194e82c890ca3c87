/*
 * Keeps a box tree over the registered colliders and answers ray casts through it. Add and Remove
 * only mark the tree dirty and NoteMoved only queues, so the work waits for SyncColliders, which
 * rebuilds, refits everything or refits a few paths. Both queries normalise the ray, sync, then
 * hand Traverse a visitor that filters and casts exactly; the limit it returns decides how much of
 * the tree is pruned. The tree and the traversal stack are mutable members changed by const
 * queries, so casts on one world must not overlap.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace engine {

// Works in place, which is why the queries pass a copy. With a unit direction, hit distances are
// in world units.
bool NormaliseRay(Ray& ray) {
    const float len2 = glm::dot(ray.direction, ray.direction);
    // The negated test also catches NaN. Lengths such as 1e20 or 1e-30 are refused too, because
    // their squares overflow to infinity or vanish to zero.
    if (!(len2 > 0.0f) || !std::isfinite(len2)) return false;
    // A direction that is already unit length keeps its exact bits; (3, 0, 4) has len2 25 and
    // becomes (0.6, 0, 0.8).
    if (std::abs(len2 - 1.0f) > 1e-6f) ray.direction /= std::sqrt(len2);
    return true;
}

namespace {

// The most colliders a leaf holds before BuildNode splits it.
constexpr int kLeafSize = 4;

// The box a collider's leaf gets: around its bounding sphere, with the margin the sphere test in
// Collider::CastRay allows and a little more for rounding at a distance, so that no ray the exact cast
// would hit misses the box.
bool SphereBox(glm::vec3 centre, float radius, glm::vec3& lo, glm::vec3& hi) {
    const glm::vec3 a = glm::abs(centre);
    // A radius of 0.5 centred at x = 1000 gives 0.5005 + 0.0001 + 0.001 = 0.5016.
    const float pad = radius * 1.001f + 1e-4f + 1e-6f * std::max({a.x, a.y, a.z});
    lo = centre - glm::vec3(pad);
    hi = centre + glm::vec3(pad);
    // False sends the collider to _unbounded. The centre is checked by component because std::max
    // can pass over a NaN.
    return std::isfinite(pad) && std::isfinite(centre.x) && std::isfinite(centre.y) && std::isfinite(centre.z);
}

// Half the surface of a box: sides 2, 3 and 4 give 6 + 12 + 8 = 26. An inverted box has its sides
// clamped to zero.
float HalfArea(glm::vec3 lo, glm::vec3 hi) {
    const glm::vec3 d = glm::max(hi - lo, glm::vec3(0.0f));
    return d.x * d.y + d.y * d.z + d.z * d.x;
}

// Where the ray enters the box, within [0, limit] (a little beyond, for rounding); false when it does not.
bool EnterBox(const Ray& ray, glm::vec3 inverse, glm::vec3 lo, glm::vec3 hi, float limit, float& entry) {
    // Starting at 0 makes the entry 0 for an origin inside the box and rules out boxes behind the
    // ray.
    float near = 0.0f;
    float far = limit;
    for (int axis = 0; axis < 3; ++axis) {
        const float o = ray.origin[axis];
        // A ray parallel to this pair of faces either lies between them or misses. The inverse is
        // infinite here and could turn 0 * infinity into NaN below.
        if (ray.direction[axis] == 0.0f) {
            if (o < lo[axis] || o > hi[axis]) return false;
            continue;
        }
        float t1 = (lo[axis] - o) * inverse[axis];
        float t2 = (hi[axis] - o) * inverse[axis];
        // A negative direction meets the hi face first.
        if (t1 > t2) std::swap(t1, t2);
        near = std::max(near, t1);
        far = std::min(far, t2);
    }
    entry = near;
    // For a box from x = 2 to 4 and a ray from 0 along +x, near is 2 and far is 4; a limit of 1.5
    // lowers far to 1.5 and the box is missed.
    return near <= far + 1e-4f + far * 1e-6f;
}

}  // namespace

PhysicsWorld::PhysicsWorld(Runtime& runtime) : _runtime(runtime) {
    // While casts come in, the world catches up once per physics step; a world nobody asks waits for a query.
    _hook = runtime.AddPhaseHook(FramePhase::FixedStep, [this] {
        // A query sets the flag again, so each step without one since the last ends here.
        if (!_queried) return;
        _queried = false;
        SyncColliders();
    });
}

PhysicsWorld::~PhysicsWorld() {
    // The hook's lambda holds this, so it must not outlive the world.
    _runtime.RemovePhaseHook(_hook);
    // Colliders outliving the world (never the case in a runtime's shutdown order) must not point back.
    for (Collider* c : _colliders) {
        c->_world = nullptr;
        c->_movedQueued = false;
        c->_leaf = -1;
    }
}

void PhysicsWorld::Add(Collider& c) {
    // Adding twice is harmless, and a collider belongs to at most one world at a time.
    if (c._world == this) return;
    if (c._world) c._world->Remove(c);
    c._world = this;
    c._worldIndex = _colliders.size();
    c._shapeDirty = true;  // it heard of no move while it was away
    _colliders.push_back(&c);
    // Any number of additions before the next sync cost a single rebuild.
    _treeDirty = true;
}

void PhysicsWorld::Remove(Collider& c) {
    if (c._world != this) return;
    const std::size_t i = c._worldIndex;
    if (i < _colliders.size() && _colliders[i] == &c) {
        // Order does not matter to queries (they sort by distance), so remove by swapping with the last.
        _colliders[i] = _colliders.back();
        // Removing index 1 of A, B, C, D leaves A, D, C with D's index now 1. When c is itself the
        // last, it is written over itself and then popped.
        _colliders[i]->_worldIndex = i;
        _colliders.pop_back();
    }
    // Keeps _moved free of colliders that have left; the flag saves the linear search when c is
    // not queued.
    if (c._movedQueued) std::erase(_moved, &c);
    c._movedQueued = false;
    c._leaf = -1;
    c._world = nullptr;
    // _items still points at c until the rebuild, which this flag forces before the next
    // traversal.
    _treeDirty = true;
}

// The flag keeps the queue free of duplicates: ten moves between two syncs make one entry.
void PhysicsWorld::NoteMoved(Collider& c) {
    if (c._movedQueued) return;
    c._movedQueued = true;
    _moved.push_back(&c);
}

// ---- the tree ----

void PhysicsWorld::Rebuild() const {
    _items.clear();
    _unbounded.clear();
    _nodes.clear();
    for (Collider* c : _colliders) {
        c->EnsureWorldShape();
        c->_movedQueued = false;
        // Unbounded colliders keep -1, by which SyncColliders knows that a move of theirs needs a
        // rebuild.
        c->_leaf = -1;
        glm::vec3 lo, hi;
        (SphereBox(c->_sphereCentre, c->_sphereRadius, lo, hi) ? _items : _unbounded).push_back(c);
    }
    _moved.clear();
    if (!_items.empty()) {
        // An estimate, not a bound: 20 items reserve 12 nodes but split into 8 leaves and 7 inner
        // nodes. The vector may therefore reallocate during the build.
        _nodes.reserve(2 * _items.size() / kLeafSize + 2);
        // The root keeps parent -1, which ends the upward walk in SyncColliders.
        _nodes.emplace_back();
        BuildNode(0, 0, static_cast<int>(_items.size()));
    }
    // The baseline that later full refits are measured against.
    _builtCost = TreeCost();
    _treeDirty = false;
}

// Fills the node at index, which the caller has already created, from _items[begin, end). Ten
// items split into 5 and 5, then each half into leaves of 2 and 3.
int PhysicsWorld::BuildNode(int index, int begin, int end) const {
    if (end - begin <= kLeafSize) {
        _nodes[static_cast<std::size_t>(index)].first = begin;
        _nodes[static_cast<std::size_t>(index)].count = end - begin;
        for (int i = begin; i < end; ++i) _items[static_cast<std::size_t>(i)]->_leaf = index;
        FitLeaf(index);
        return index;
    }
    // Split at the median of the sphere centres along the axis where they spread most.
    glm::vec3 lo(Infinity), hi(-Infinity);
    for (int i = begin; i < end; ++i) {
        const glm::vec3 c = _items[static_cast<std::size_t>(i)]->_sphereCentre;
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    const glm::vec3 spread = hi - lo;
    const int axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : spread.y >= spread.z ? 1 : 2;
    const int mid = begin + (end - begin) / 2;
    // Only partitions around the median, which is cheaper than sorting. Splitting by count halves
    // the range even when all centres coincide, so the recursion ends.
    std::nth_element(_items.begin() + begin, _items.begin() + mid, _items.begin() + end,
                     [axis](const Collider* a, const Collider* b) { return a->_sphereCentre[axis] < b->_sphereCentre[axis]; });
    const int children = static_cast<int>(_nodes.size());
    // The pair is adjacent, so the parent stores one index, and it comes after the parent, which
    // the backward refit relies on. The resize can move the nodes, so they are reached by index
    // and not by a kept reference.
    _nodes.resize(_nodes.size() + 2);
    for (int k = 0; k < 2; ++k) _nodes[static_cast<std::size_t>(children + k)].parent = index;
    _nodes[static_cast<std::size_t>(index)].first = children;
    _nodes[static_cast<std::size_t>(index)].count = 0;
    BuildNode(children, begin, mid);
    BuildNode(children + 1, mid, end);
    // Must follow both BuildNode calls, since it reads the children's finished boxes.
    FitInner(index);
    return index;
}

void PhysicsWorld::FitLeaf(int index) const {
    Node& n = _nodes[static_cast<std::size_t>(index)];
    // An inverted infinite box, so the first collider's box replaces it entirely.
    n.lo = glm::vec3(Infinity);
    n.hi = glm::vec3(-Infinity);
    for (int i = n.first; i < n.first + n.count; ++i) {
        const Collider* c = _items[static_cast<std::size_t>(i)];
        glm::vec3 lo, hi;
        // The result can be ignored: colliders with no finite box are kept out of _items or cause
        // a rebuild before this runs.
        SphereBox(c->_sphereCentre, c->_sphereRadius, lo, hi);
        n.lo = glm::min(n.lo, lo);
        n.hi = glm::max(n.hi, hi);
    }
}

void PhysicsWorld::FitInner(int index) const {
    Node& n = _nodes[static_cast<std::size_t>(index)];
    const Node& a = _nodes[static_cast<std::size_t>(n.first)];
    const Node& b = _nodes[static_cast<std::size_t>(n.first + 1)];
    n.lo = glm::min(a.lo, b.lo);
    n.hi = glm::max(a.hi, b.hi);
}

// Sums the boxes' half areas, a measure of how many boxes a ray is likely to cross.
float PhysicsWorld::TreeCost() const {
    float cost = 0.0f;
    for (const Node& n : _nodes) cost += HalfArea(n.lo, n.hi);
    return cost;
}

void PhysicsWorld::SyncColliders() const {
    // Comes first because the leaves and _items may be out of date while the tree is dirty.
    if (_treeDirty) return Rebuild();
    if (_moved.empty()) return;
    // Many moved: refit every box, children before parents; a few: walk up from their leaves.
    const bool refitAll = _moved.size() * 4 >= _items.size();
    // With 100 items, 25 queued moves refit the whole tree and 24 are handled path by path.
    for (Collider* c : _moved) {
        c->_movedQueued = false;
        c->EnsureWorldShape();
        glm::vec3 lo, hi;
        // The collider had no leaf or no longer has a finite box. Leaving mid-loop loses nothing,
        // as Rebuild goes over all colliders and clears the queue.
        if (c->_leaf < 0 || !SphereBox(c->_sphereCentre, c->_sphereRadius, lo, hi)) return Rebuild();
        if (refitAll) continue;
        // A neighbour in this leaf may still wait with its old shape; its own turn fits the leaf
        // again.
        FitLeaf(c->_leaf);
        for (int p = _nodes[static_cast<std::size_t>(c->_leaf)].parent; p >= 0; p = _nodes[static_cast<std::size_t>(p)].parent) {
            const Node before = _nodes[static_cast<std::size_t>(p)];
            FitInner(p);
            const Node& after = _nodes[static_cast<std::size_t>(p)];
            // An unchanged box means that the ancestors above have nothing new to take in.
            if (after.lo == before.lo && after.hi == before.hi) break;
        }
    }
    _moved.clear();
    if (!refitAll) return;
    // Children have higher indices than their parent, so going backwards fits them first.
    for (int i = static_cast<int>(_nodes.size()) - 1; i >= 0; --i)
        _nodes[static_cast<std::size_t>(i)].count > 0 ? FitLeaf(i) : FitInner(i);
    // Boxes stretched by the moves: the tree is rebuilt when they cover far more than they did.
    if (TreeCost() > 2.0f * _builtCost) Rebuild();
}

template <class Visit>
void PhysicsWorld::Traverse(const Ray& ray, float maxDistance, Visit&& visit) const {
    float limit = maxDistance;
    // These have no box to test, and a hit among them already shortens the limit for the tree.
    for (Collider* c : _unbounded) limit = visit(*c, limit);
    if (_nodes.empty()) return;
    // A zero component gives infinity, which EnterBox skips.
    const glm::vec3 inverse = 1.0f / ray.direction;
    auto slack = [](float limit) { return limit + 1e-4f + limit * 1e-6f; };
    float entry = 0.0f;
    if (!EnterBox(ray, inverse, _nodes[0].lo, _nodes[0].hi, limit, entry)) return;
    // The stack holds nodes with where the ray enters them, so a node farther than the nearest hit so far
    // is dropped when it comes up.
    _stack.clear();
    _stack.push_back({0, entry});
    while (!_stack.empty()) {
        // Copied out, because pop_back ends the element's life.
        const auto [index, at] = _stack.back();
        _stack.pop_back();
        const Node& n = _nodes[static_cast<std::size_t>(index)];
        // The limit may have shrunk since the push: after a hit at 5, a box entered at 7 is
        // dropped. One entered at exactly 5 is still opened, so ties can be settled.
        if (at > slack(limit)) continue;
        if (n.count > 0) {
            for (int i = n.first; i < n.first + n.count; ++i) limit = visit(*_items[static_cast<std::size_t>(i)], limit);
            continue;
        }
        float ta = 0.0f, tb = 0.0f;
        const bool a = EnterBox(ray, inverse, _nodes[static_cast<std::size_t>(n.first)].lo, _nodes[static_cast<std::size_t>(n.first)].hi, limit, ta);
        const bool b = EnterBox(ray, inverse, _nodes[static_cast<std::size_t>(n.first + 1)].lo, _nodes[static_cast<std::size_t>(n.first + 1)].hi, limit, tb);
        const int first = n.first;
        // The nearer child goes on top.
        if (a && b) {
            const bool aNearer = ta <= tb;
            _stack.push_back(aNearer ? std::pair{first + 1, tb} : std::pair{first, ta});
            _stack.push_back(aNearer ? std::pair{first, ta} : std::pair{first + 1, tb});
        } else if (a || b) {
            _stack.push_back(a ? std::pair{first, ta} : std::pair{first + 1, tb});
        }
    }
}

bool PhysicsWorld::Accepts(const Collider& c, int layerMask, bool hitTriggers) const {
    if (c._isTrigger && !hitTriggers) return false;
    const int layer = c.GetGameObject().Layer();
    // The range check keeps the shift defined, and the cast makes it bring in zeros for negative
    // masks. Mask 5 accepts layers 0 and 2.
    return layer >= 0 && layer < 32 && ((static_cast<unsigned>(layerMask) >> layer) & 1u) != 0;
}

bool PhysicsWorld::Raycast(const Ray& rayIn, RaycastHit& hit, float maxDistance, int layerMask,
                           QueryTriggerInteraction triggers) const {
    Ray ray = rayIn;
    if (!NormaliseRay(ray) || maxDistance < 0.0f) return false;
    // Asks the hook to sync at the next physics step; rays refused above do not count.
    _queried = true;
    SyncColliders();
    const bool hitTriggers = HitsTriggers(triggers);
    Collider* best = nullptr;
    RayHit bestHit;
    Traverse(ray, maxDistance, [&](Collider& c, float limit) {
        if (!Accepts(c, layerMask, hitTriggers)) return limit;
        auto h = c.CastRay(ray, limit);
        if (!h || h->distance <= 0.0f) return limit;  // origin inside: not a hit
        // Equal distances go to the lower index, so the result does not depend on the order in
        // which the tree is walked.
        if (!best || h->distance < bestHit.distance ||
            (h->distance == bestHit.distance && c._worldIndex < best->_worldIndex)) {
            best = &c;
            bestHit = *h;
        }
        // Tightens the search: from a limit of 100, a hit at 12 and then one at 8 leave only boxes
        // within about 8.
        return bestHit.distance;
    });
    // On a miss, hit stays as the caller passed it.
    if (!best) return false;
    hit.collider = Ref<Collider>(best);
    hit.gameObject = Ref<GameObject>(&best->GetGameObject());
    hit.transform = Ref<Transform>(&best->GetTransform());
    hit.point = bestHit.point;
    hit.normal = bestHit.normal;
    hit.distance = bestHit.distance;
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& rayIn, float maxDistance, int layerMask,
                                                 QueryTriggerInteraction triggers) const {
    std::vector<RaycastHit> out;
    Ray ray = rayIn;
    if (!NormaliseRay(ray) || maxDistance < 0.0f) return out;
    _queried = true;
    SyncColliders();
    const bool hitTriggers = HitsTriggers(triggers);
    std::vector<Candidate> found;
    Traverse(ray, maxDistance, [&](Collider& c, float limit) {
        if (!Accepts(c, layerMask, hitTriggers)) return limit;
        // Casts to the full distance and returns the limit unchanged, so one hit never hides
        // another.
        auto h = c.CastRay(ray, maxDistance);
        if (h && h->distance > 0.0f) found.push_back({&c, *h});
        return limit;
    });
    // Registration order breaks ties, as a walk over the colliders in order would.
    std::sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
        // No two colliders share an index, so the order is total and std::sort not being stable
        // cannot show.
        return a.hit.distance != b.hit.distance ? a.hit.distance < b.hit.distance
                                                : a.collider->_worldIndex < b.collider->_worldIndex;
    });
    out.reserve(found.size());
    for (const Candidate& f : found) {
        RaycastHit r;
        r.collider = Ref<Collider>(f.collider);
        r.gameObject = Ref<GameObject>(&f.collider->GetGameObject());
        r.transform = Ref<Transform>(&f.collider->GetTransform());
        r.point = f.hit.point;
        r.normal = f.hit.normal;
        r.distance = f.hit.distance;
        out.push_back(std::move(r));
    }
    return out;
}

}  // namespace engine
