/*
 * Keeps a local pose and derives world matrices from it on demand. A local setter stores its
 * value, raises the version and marks this transform and its descendants stale; the next matrix
 * read climbs through the stale parents, rebuilds from the top down and clears the flags. The
 * world setters convert their argument into the parent's space and end in the local setters, so
 * they follow the same stale marking. The hierarchy calls work on the child lists of the
 * GameObjects and the root list of the scene.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/math/MathUtil.h"

namespace engine {

namespace {
glm::quat FromEuler(glm::vec3 degrees) { return EulerToQuat(degrees); }
glm::vec3 ToEuler(glm::quat q) { return QuatToEuler(q); }
}  // namespace

// Leaves _worldDirty alone, relying on a new transform starting out stale. The rotation needs no
// normalising, as the other transform's setter did that.
void Transform::CopyPoseFrom(const Transform& other) {
    _localPosition = other._localPosition;
    _localRotation = other._localRotation;
    _localScale = other._localScale;
    ++_localVersion;
}

void Transform::MarkWorldDirtyBelow() {
    // A stale transform has only stale descendants: computing a child's matrix refreshes its parents first.
    // Listeners hear of the first change after each time they read the matrix (which makes it clean again).
    _worldDirty = true;
    GameObject& object = GetGameObject();
    if (object._poseListeners > 0) object.NotifyWorldPoseChanged();
    // A child that is already stale returns at once, so repeated moves between two matrix reads
    // walk the subtree only once.
    for (auto& child : object.Children()) child->GetTransform().MarkWorldDirty();
}

void Transform::SetLocalPosition(glm::vec3 p) {
    _localPosition = p;
    ++_localVersion;
    MarkWorldDirty();
}
glm::vec3 Transform::LocalEulerAngles() const { return ToEuler(_localRotation); }
void Transform::SetLocalEulerAngles(glm::vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
void Transform::SetLocalScale(glm::vec3 s) {
    _localScale = s;
    ++_localVersion;
    MarkWorldDirty();
}

const glm::mat4& Transform::LocalToWorldMatrix() const {
    if (_worldDirty) {
        // translate * rotate * scale, written out: the products with the identity's zeros and ones add nothing.
        glm::mat4 local = glm::mat4_cast(_localRotation);
        // Scaling the columns of the rotation applies the scale before the rotation, in the
        // transform's own axes.
        local[0] *= _localScale.x;
        local[1] *= _localScale.y;
        local[2] *= _localScale.z;
        local[3] = glm::vec4(_localPosition, 1.0f);
        Transform* parent = Parent();
        // The parent's matrix goes on the left: under a parent at (10, 0, 0) with scale 2, a child
        // at local (1, 0, 0) lands at world x = 10 + 2 * 1 = 12.
        _world = parent ? parent->LocalToWorldMatrix() * local : local;
        _worldDirty = false;
        // The inverse is only flagged here, so transforms that nobody asks for an inverse never
        // pay for one.
        _inverseStale = true;
    }
    return _world;
}

const glm::mat4& Transform::InverseWorld() const {
    // Must come before the test of _inverseStale, because rebuilding the matrix is what sets that
    // flag.
    const glm::mat4& world = LocalToWorldMatrix();
    if (!_inverseWorld) _inverseWorld = std::make_unique<glm::mat4>();
    if (_inverseStale) {
        *_inverseWorld = glm::inverse(world);
        _inverseStale = false;
    }
    return *_inverseWorld;
}

glm::vec3 Transform::Position() const { return glm::vec3(LocalToWorldMatrix()[3]); }

void Transform::SetPosition(glm::vec3 p) {
    // _inverseStale turns false only in InverseWorld, after the inverse has been allocated, so the
    // pointer can be followed when both flags are clear. With a parent at (10, 0, 0) and scale 2,
    // world x = 12 becomes local (12 - 10) / 2 = 1.
    const Transform* parent = Parent();
    if (!parent) return SetLocalPosition(p);
    // A clean matrix with a fresh inverse (the usual case: a parent that did not move) is read in place.
    const glm::mat4& inverse =
        parent->_worldDirty || parent->_inverseStale ? parent->InverseWorld() : *parent->_inverseWorld;
#ifdef ENGINE_SSE_QUAT
    // inverse * vec4(p, 1), as glm forms it: (m0 x + m1 y) + (m2 z + m3).
    const __m128 x = _mm_mul_ps(_mm_loadu_ps(&inverse[0].x), _mm_set1_ps(p.x));
    const __m128 y = _mm_mul_ps(_mm_loadu_ps(&inverse[1].x), _mm_set1_ps(p.y));
    const __m128 z = _mm_mul_ps(_mm_loadu_ps(&inverse[2].x), _mm_set1_ps(p.z));
    const __m128 local = _mm_add_ps(_mm_add_ps(x, y), _mm_add_ps(z, _mm_loadu_ps(&inverse[3].x)));
    alignas(16) float out[4];
    _mm_store_ps(out, local);
    SetLocalPosition({out[0], out[1], out[2]});
#else
    SetLocalPosition(glm::vec3(inverse * glm::vec4(p, 1)));
#endif
}

// Multiplies quaternions up to the root on each call instead of reading the cached matrix, whose
// axes also carry scale. Normalising at each level keeps rounding errors from building up.
glm::quat Transform::Rotation() const {
    Transform* parent = Parent();
    return parent ? glm::normalize(parent->Rotation() * _localRotation) : _localRotation;
}

void Transform::SetRotation(glm::quat q) {
    Transform* parent = Parent();
    // Solves parent * local = q for local, so the inverse has to stand on the left.
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * q : q);
}

glm::vec3 Transform::EulerAngles() const { return ToEuler(Rotation()); }
void Transform::SetEulerAngles(glm::vec3 degrees) { SetRotation(FromEuler(degrees)); }

// A plain product per axis that ignores rotation: under a parent scaled (2, 1, 1), a child turned
// 90 degrees about z still reports (2, 1, 1), though the stretch runs along its y axis.
glm::vec3 Transform::LossyScale() const {
    Transform* parent = Parent();
    return parent ? parent->LossyScale() * _localScale : _localScale;
}

glm::vec3 Transform::Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::Right() const { return Rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::Up() const { return Rotation() * glm::vec3(0, 1, 0); }

// Points take translation, rotation and scale, vectors drop the translation (w = 0), and
// directions take rotation alone. At (10, 0, 0) with scale 2 and no rotation, (1, 0, 0) becomes x
// = 12 as a point, 2 as a vector and 1 as a direction.
glm::vec3 Transform::TransformPoint(glm::vec3 p) const { return glm::vec3(LocalToWorldMatrix() * glm::vec4(p, 1)); }
glm::vec3 Transform::InverseTransformPoint(glm::vec3 p) const {
    return glm::vec3(InverseWorld() * glm::vec4(p, 1));
}
glm::vec3 Transform::TransformDirection(glm::vec3 d) const { return Rotation() * d; }
glm::vec3 Transform::InverseTransformDirection(glm::vec3 d) const { return glm::inverse(Rotation()) * d; }
glm::vec3 Transform::TransformVector(glm::vec3 v) const { return glm::vec3(LocalToWorldMatrix() * glm::vec4(v, 0)); }

void Transform::LookAt(glm::vec3 worldTarget, glm::vec3 worldUp) {
    glm::vec3 forward = worldTarget - Position();
    // A target at the transform's own position gives no direction, so the rotation stays as it is.
    if (glm::length(forward) < 1e-6f) return;
    forward = glm::normalize(forward);
    glm::vec3 right = glm::cross(worldUp, forward);
    // With the default worldUp, looking straight up or down makes the cross product vanish; +z
    // then stands in as the up direction.
    if (glm::length(right) < 1e-6f) right = glm::cross(glm::vec3(0, 0, 1), forward);
    right = glm::normalize(right);
    glm::vec3 up = glm::cross(forward, right);
    glm::mat3 basis(right, up, forward);
    SetRotation(glm::quat_cast(basis));
}

void Transform::Rotate(glm::vec3 eulerDegrees, Space relativeTo) {
    glm::quat delta = FromEuler(eulerDegrees);
    // Multiplying on the right turns about the transform's own axes, on the left about the
    // world's.
    if (relativeTo == Space::Self)
        SetLocalRotation(_localRotation * delta);
    else
        SetRotation(delta * Rotation());
}

void Transform::Translate(glm::vec3 delta, Space relativeTo) {
    // Even for Space::Self the delta is in world units: it is rotated but not scaled.
    SetPosition(Position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}

Transform* Transform::Parent() const {
    GameObject* p = GetGameObject().Parent();
    return p ? &p->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GetGameObject().SetParentObject(parent ? &parent->GetGameObject() : nullptr, worldPositionStays);
}

int Transform::ChildCount() const { return static_cast<int>(GetGameObject().Children().size()); }

Transform* Transform::GetChild(int index) const {
    auto& children = GetGameObject().Children();
    if (index < 0 || index >= static_cast<int>(children.size()))
        throw std::out_of_range("Transform child out of bounds");
    return &children[static_cast<std::size_t>(index)]->GetTransform();
}

int Transform::GetSiblingIndex() const {
    GameObject& self = GetGameObject();
    // An object without a parent is ordered among the roots of its scene. The search is linear,
    // and -1 means the list does not hold it.
    const auto& siblings = self.Parent() ? self.Parent()->Children() : self.GetScene()->RootObjects();
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == &self) return static_cast<int>(i);
    return -1;
}

void Transform::SetSiblingIndex(int index) {
    GameObject& self = GetGameObject();
    auto& siblings = self._parent ? self._parent->_children : self._scene->_roots;
    int current = GetSiblingIndex();
    if (current < 0) return;
    // The index is the final position, counted after the object has been taken out: moving A to 2
    // in [A, B, C, D] gives [B, C, A, D]. Clamping to size - 1 keeps the insertion valid in the
    // list shortened by one.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    auto owned = std::move(siblings[static_cast<std::size_t>(current)]);
    siblings.erase(siblings.begin() + current);
    siblings.insert(siblings.begin() + index, std::move(owned));
    self.GetRuntime().MarkDispatchDirty();
}

// Any index past the end is clamped to the last place.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// An empty path returns this transform. Each step takes the first child of that name and never
// goes back: if only the second of two children named "a" has a "b", "a/b" yields null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (auto& child : current->GetGameObject().Children())
            if (child->Name() == part) {
                next = &child->GetTransform();
                break;
            }
        if (!next) return nullptr;
        current = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(current);
}

Transform& Transform::Root() {
    Transform* t = this;
    while (Transform* p = t->Parent()) t = p;
    return *t;
}

// The walk starts at this transform, so it counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->Parent())
        if (t == &ancestor) return true;
    return false;
}

}  // namespace engine
