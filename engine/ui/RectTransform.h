// RectTransform.h — the transform of a UI element: a rectangle placed by anchors in its parent's rectangle.
//
// Like the usual engine: the anchors are fractions of the parent rectangle (min = max pins a point, min <
// max stretches), sizeDelta is the size beyond the anchored span, pivot is the fraction of the own rectangle
// that sits at the anchored position, and the anchored position is the pivot's offset from the anchor
// reference point (the anchors, interpolated by the pivot when they are split).
//
// The local position stays the truth (Transform::SetPosition works as usual); the anchored position is read
// from it. When the parent rectangle changes, children keep their anchored positions: a setter updates the
// subtree at once, and any other change (reparenting, a parent replaced) is picked up the next time the
// rectangle is read.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/ChangeStamp.h"

namespace engine {

// x, y of the bottom-left corner, width and height; y grows up.
struct UiRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    glm::vec2 Min() const { return {x, y}; }
    glm::vec2 Max() const { return {x + width, y + height}; }
    glm::vec2 Size() const { return {width, height}; }
    glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(glm::vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    bool operator==(const UiRect&) const = default;
};

class RectTransform final : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    glm::vec2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(glm::vec2 anchor);
    glm::vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(glm::vec2 anchor);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    glm::vec2 Pivot() const { return _pivot; }
    void SetPivot(glm::vec2 pivot);
    glm::vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(glm::vec2 size);

    // Changes whenever the anchors, pivot or size delta are set (to any value).
    std::uint64_t ShapeStamp() const { return _shapeStamp; }

    glm::vec2 AnchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 position);
    // Offsets of the lower-left and upper-right corners from their anchors.
    glm::vec2 OffsetMin() const;
    void SetOffsetMin(glm::vec2 offset);
    glm::vec2 OffsetMax() const;
    void SetOffsetMax(glm::vec2 offset);

    // The rectangle in local space (around the pivot).
    UiRect Rect() const;
    // Bottom-left, top-left, top-right, bottom-right, in world space.
    void GetWorldCorners(std::array<glm::vec3, 4>& corners) const;
    void GetLocalCorners(std::array<glm::vec3, 4>& corners) const;
    // Makes the rectangle `size` long on one axis, keeping the anchors (sizeDelta absorbs the difference).
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The parent's RectTransform, or null under a plain transform (which counts as a zero-sized rectangle).
    RectTransform* ParentRectTransform() const;
    // Brings this rectangle and everything below it up to date now.
    void ForceUpdateRectTransforms();

    // While one is alive, nothing may change a RectTransform and each resolves its parent chain only once
    // (a raycast reads hundreds of rectangles under a few parents).
    class ReadPass {
    public:
        ReadPass();
        ~ReadPass();
        ReadPass(const ReadPass&) = delete;
        ReadPass& operator=(const ReadPass&) = delete;

    private:
        std::uint64_t _previous;
    };

    static void Describe(TypeBuilder<RectTransform>& b);
    // The authored rectangle ("_anchorMin", "_anchorMax", "_pivot", "_sizeDelta", "_anchoredPosition",
    // "_offsetMin", "_offsetMax") goes through the setters, so its order in a file does not matter.
    static void RegisterFields(TypeInfo& info);

private:
    UiRect RectFor(const UiRect& parent) const;
    glm::vec2 AnchorReference(const UiRect& parent) const;
    // Makes the cached parent rectangle current, moving the local position to keep the anchored position.
    // True when the parent rectangle was new or changed size (the own rectangle may have changed).
    bool Resolve() const;
    void SetLocalXY(glm::vec2 xy) const;
    void UpdateChildren();
    template <class F>
    void ChangeKeepingAnchoredPosition(F&& change);

    glm::vec2 _anchorMin{0.5f};
    glm::vec2 _anchorMax{0.5f};
    glm::vec2 _pivot{0.5f};
    glm::vec2 _sizeDelta{100.0f};
    std::uint64_t _shapeStamp = NewChangeStamp();

    // What the local position was last placed against.
    mutable std::shared_ptr<detail::LifeToken> _parentLife;  // identity of the parent transform
    mutable RectTransform* _parentRect = nullptr;
    mutable UiRect _placedIn;
    mutable bool _placed = false;
    mutable std::uint64_t _readPass = 0;  // the read pass this was last resolved in
};

}  // namespace engine
