// Transform.h — position, rotation and scale of a GameObject, relative to its parent.
//
// The hierarchy itself (parent, children and their order) belongs to the GameObjects; the transform gives
// the usual views of it. World matrices are cached and recomputed only after a change above them; the local
// version tells a copy of the local pose whether it is still current.
#pragma once

#include <cstdint>
#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#if defined(__SSE__) && !defined(GLM_FORCE_QUAT_DATA_WXYZ)
#define ENGINE_SSE_QUAT 1
#include <xmmintrin.h>
#endif

#include "engine/core/Component.h"

namespace engine {

enum class Space { World, Self };

// glm::normalize of a quaternion, bit for bit (the same float operations, the same operands, in the same
// order), in fewer instructions: one vector multiply for the squares and no call for sqrt's errno.
inline glm::quat NormalizeRotation(const glm::quat& q) {
#ifdef ENGINE_SSE_QUAT
    const __m128 v = _mm_loadu_ps(&q.x);  // x y z w
    const __m128 squares = _mm_mul_ps(v, v);
    // (x² + w²) + (z² + y²): the sums glm's dot makes, as this compiler orders them.
    const __m128 sums = _mm_add_ps(squares, _mm_shuffle_ps(squares, squares, _MM_SHUFFLE(0, 1, 2, 3)));
    const __m128 length = _mm_sqrt_ss(_mm_add_ss(sums, _mm_movehl_ps(sums, sums)));
    if (_mm_cvtss_f32(length) <= 0.0f) return {1, 0, 0, 0};
    const __m128 inverse = _mm_div_ss(_mm_set_ss(1.0f), length);
    glm::quat out;
    _mm_storeu_ps(&out.x, _mm_mul_ps(_mm_shuffle_ps(inverse, inverse, 0), v));
    return out;
#else
    return glm::normalize(q);
#endif
}

class Transform : public Component {
public:
    glm::vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(glm::vec3 p);
    glm::quat LocalRotation() const { return _localRotation; }
    void SetLocalRotation(const glm::quat& q) {  // inline: skeletons set many bones in a loop
        _localRotation = NormalizeRotation(q);
        ++_localVersion;
        MarkWorldDirty();
    }
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(glm::vec3 degrees);
    glm::vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(glm::vec3 s);
    // Changes whenever the local position, rotation or scale is set (to any value).
    std::uint32_t LocalVersion() const { return _localVersion; }

    glm::vec3 Position() const;
    void SetPosition(glm::vec3 p);
    glm::quat Rotation() const;
    void SetRotation(glm::quat q);
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(glm::vec3 degrees);
    glm::vec3 LossyScale() const;

    const glm::mat4& LocalToWorldMatrix() const;
    glm::mat4 WorldToLocalMatrix() const { return InverseWorld(); }

    glm::vec3 Forward() const;  // +z
    glm::vec3 Right() const;    // +x
    glm::vec3 Up() const;       // +y

    glm::vec3 TransformPoint(glm::vec3 p) const;
    glm::vec3 InverseTransformPoint(glm::vec3 p) const;
    glm::vec3 TransformDirection(glm::vec3 d) const;
    glm::vec3 InverseTransformDirection(glm::vec3 d) const;
    glm::vec3 TransformVector(glm::vec3 v) const;

    void LookAt(glm::vec3 worldTarget, glm::vec3 worldUp = {0, 1, 0});
    void Rotate(glm::vec3 eulerDegrees, Space relativeTo = Space::Self);
    void Translate(glm::vec3 delta, Space relativeTo = Space::Self);

    // Hierarchy, through the GameObjects.
    Transform* Parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const;
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    Transform* Find(std::string_view childName) const;  // a direct child by name; "a/b" walks down
    Transform& Root();
    bool IsChildOf(const Transform& ancestor) const;

    // Called when this transform's world pose changed; marks the cached matrices below it stale and tells
    // the components that listen for it (see Component::ListenForWorldPose).
    void MarkWorldDirty() {
        if (!_worldDirty) MarkWorldDirtyBelow();  // already stale: so is everything below
    }

protected:
    // Copies the local pose from the transform this one replaces (a RectTransform taking over).
    void CopyPoseFrom(const Transform& other);

private:
    // The inverse of the world matrix, kept until the matrix is next recomputed.
    const glm::mat4& InverseWorld() const;
    // Out of line, so that setting a pose under a transform already stale costs no more than the check.
    [[gnu::noinline]] void MarkWorldDirtyBelow();

    friend class GameObject;
    // What a pose change writes and checks, side by side: it touches as few cache lines as it can.
    glm::vec3 _localPosition{0};
    glm::quat _localRotation{1, 0, 0, 0};
    glm::vec3 _localScale{1};
    std::uint32_t _localVersion = 0;
    mutable bool _worldDirty = true;
    mutable bool _inverseStale = true;
    mutable glm::mat4 _world{1};
    // Made the first time something asks (a child placed by world position, mostly): most transforms never do.
    mutable std::unique_ptr<glm::mat4> _inverseWorld;
};

}  // namespace engine
