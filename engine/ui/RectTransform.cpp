/*
 * Keeps a rectangle placed by its anchors while the stored state remains an ordinary local
 * position. Resolve is the centre: it compares the parent's current rectangle with _placedIn, the
 * one last placed against, and shifts the local position when they differ. Reads call it first, so
 * even const getters may move the transform. Setters resolve, change the shape, restore the
 * anchored position and then push the result down to the children.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"

namespace engine {

namespace {

// Pass numbers come from a counter that only grows, so a stamp left in _readPass by an earlier
// pass does not match a later one.
std::uint64_t g_readPass = 0;  // 0: no read pass open
std::uint64_t g_readPassCounter = 0;

// A serialised property that goes through the setter, so that the order of the authored fields does not
// matter (each setter keeps the values the others set).
template <class V>
FieldInfo SetterField(std::string name, V (RectTransform::*get)() const, void (RectTransform::*set)(V)) {
    FieldInfo f;
    f.name = std::move(name);
    f.read = [set](void* self, const nlohmann::json& j, ILoadContext& ctx) {
        V value{};
        FieldCodec<V>::Read(value, j, ctx);
        (static_cast<RectTransform*>(self)->*set)(value);
    };
    f.write = [get](const void* self) { return FieldCodec<V>::Write((static_cast<const RectTransform*>(self)->*get)()); };
    return f;
}

}  // namespace

// Only the base is declared here; the authored properties are added by RegisterFields, because
// they need setters rather than direct member access.
void RectTransform::Describe(TypeBuilder<RectTransform>& b) { b.Name("engine::RectTransform").Base<Transform>(); }

void RectTransform::RegisterFields(TypeInfo& info) {
    info.fields.push_back(SetterField<glm::vec2>("_anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin));
    info.fields.push_back(SetterField<glm::vec2>("_anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax));
    info.fields.push_back(SetterField<glm::vec2>("_pivot", &RectTransform::Pivot, &RectTransform::SetPivot));
    info.fields.push_back(SetterField<glm::vec2>("_sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta));
    info.fields.push_back(
        SetterField<glm::vec2>("_anchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition));
    info.fields.push_back(SetterField<glm::vec2>("_offsetMin", &RectTransform::OffsetMin, &RectTransform::SetOffsetMin));
    info.fields.push_back(SetterField<glm::vec2>("_offsetMax", &RectTransform::OffsetMax, &RectTransform::SetOffsetMax));
}

RectTransform* RectTransform::ParentRectTransform() const {
    Transform* parent = Parent();
    if (!parent) {
        // Becoming a root drops the cached parent once. Later calls find no token and leave
        // _placed alone, so a root is not treated as newly placed on every read.
        if (_parentLife) {
            _parentLife.reset();
            _parentRect = nullptr;
            _placed = false;
        }
        return nullptr;
    }
    // The life token tells a new parent (or a replaced parent transform) from the one placed against; holding
    // it keeps its address from being reused.
    if (parent->LifeToken().get() != _parentLife.get()) {
        _parentLife = parent->LifeToken();
        // Null under a plain transform. That result is cached too, so the cast runs only when the
        // parent's identity changes.
        _parentRect = dynamic_cast<RectTransform*>(parent);
        _placed = false;
    }
    return _parentRect;
}

// Example on x: a parent from -100 with width 200, anchors 0.25 and 0.75 and pivot 0.5 gives -100
// + 200 * 0.5 = 0; with pivot 0 it gives -50.
glm::vec2 RectTransform::AnchorReference(const UiRect& parent) const {
    return parent.Min() + parent.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

// Uses only the parent's size, not its corner, so a parent rectangle that merely shifts leaves
// this rectangle unchanged.
UiRect RectTransform::RectFor(const UiRect& parent) const {
    const glm::vec2 size = parent.Size() * (_anchorMax - _anchorMin) + _sizeDelta;
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

// The previous number is restored on destruction, so passes can nest if they end in reverse order.
RectTransform::ReadPass::ReadPass() : _previous(g_readPass) { g_readPass = ++g_readPassCounter; }
RectTransform::ReadPass::~ReadPass() { g_readPass = _previous; }

bool RectTransform::Resolve() const {
    if (g_readPass != 0) {
        // Already resolved in this pass: the cached _placedIn is used without walking up the
        // parents again.
        if (_readPass == g_readPass) return false;
        _readPass = g_readPass;
    }
    RectTransform* parent = ParentRectTransform();
    // Parent Rect() resolves the parent first, so the whole chain above is brought up to date
    // before this rectangle is placed.
    const UiRect in = parent ? parent->Rect() : UiRect{};
    if (!_placed) {
        // A new parent: the local position is taken as it stands.
        _placedIn = in;
        _placed = true;
        return true;
    }
    if (in == _placedIn) return false;
    // Must be computed against the old parent rectangle, before _placedIn is replaced. Example:
    // anchors at 1, local x 90, and a parent spanning -100 to 100 give an offset of -10; when the
    // parent grows to span -150 to 150, the local x becomes 140.
    const glm::vec2 anchored = glm::vec2(LocalPosition()) - AnchorReference(_placedIn);
    const bool resized = in.Size() != _placedIn.Size();
    _placedIn = in;
    SetLocalXY(AnchorReference(in) + anchored);
    return resized;
}

// Const because reads place the rectangle too. The z is kept, and an unchanged x and y returns
// early without touching the transform.
void RectTransform::SetLocalXY(glm::vec2 xy) const {
    const glm::vec3 p = LocalPosition();
    if (p.x == xy.x && p.y == xy.y) return;
    const_cast<RectTransform*>(this)->SetLocalPosition({xy.x, xy.y, p.z});
}

void RectTransform::UpdateChildren() {
    for (const auto& child : GetGameObject().Children()) {
        auto* rt = dynamic_cast<RectTransform*>(&child->GetTransform());
        // Rectangles below a plain transform are placed in a zero-sized rectangle, which a change
        // up here does not alter.
        if (!rt) continue;
        // Descends only if the child's parent rectangle was new or resized; a pure shift moves the
        // child but leaves its own rectangle, and so its children's reference, as it was.
        if (rt->Resolve()) rt->UpdateChildren();
    }
}

// The anchored position is taken with the old shape and applied with the new one, so `change` must
// touch only the shape fields. Resolving first makes _placedIn current for both steps, and the
// children are updated last, when the new rectangle is final.
template <class F>
void RectTransform::ChangeKeepingAnchoredPosition(F&& change) {
    Resolve();
    const glm::vec2 anchored = glm::vec2(LocalPosition()) - AnchorReference(_placedIn);
    change();
    _shapeStamp = NewChangeStamp();
    SetLocalXY(AnchorReference(_placedIn) + anchored);
    UpdateChildren();
}

void RectTransform::SetAnchorMin(glm::vec2 anchor) {
    ChangeKeepingAnchoredPosition([&] { _anchorMin = anchor; });
}
void RectTransform::SetAnchorMax(glm::vec2 anchor) {
    ChangeKeepingAnchoredPosition([&] { _anchorMax = anchor; });
}
void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    // Both anchors change in one step, so the children are not placed against an intermediate
    // rectangle.
    ChangeKeepingAnchoredPosition([&] {
        _anchorMin = min;
        _anchorMax = max;
    });
}
void RectTransform::SetPivot(glm::vec2 pivot) {
    ChangeKeepingAnchoredPosition([&] { _pivot = pivot; });
}
void RectTransform::SetSizeDelta(glm::vec2 size) {
    ChangeKeepingAnchoredPosition([&] { _sizeDelta = size; });
}

glm::vec2 RectTransform::AnchoredPosition() const {
    Resolve();
    return glm::vec2(LocalPosition()) - AnchorReference(_placedIn);
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    Resolve();
    SetLocalXY(AnchorReference(_placedIn) + position);
}

glm::vec2 RectTransform::OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }
glm::vec2 RectTransform::OffsetMax() const { return AnchoredPosition() + _sizeDelta * (glm::vec2(1.0f) - _pivot); }

// Moves the lower-left corner and holds the upper-right one. With sizeDelta 100, pivot 0.5 and
// anchored position 0, the offset goes from -50 to -30: d is 20, the anchored position becomes 10
// and sizeDelta 80, so OffsetMax is still 10 + 40 = 50.
void RectTransform::SetOffsetMin(glm::vec2 offset) {
    const glm::vec2 d = offset - OffsetMin();
    const glm::vec2 anchored = AnchoredPosition() + d * (glm::vec2(1.0f) - _pivot);
    _sizeDelta -= d;
    _shapeStamp = NewChangeStamp();
    SetLocalXY(AnchorReference(_placedIn) + anchored);
    UpdateChildren();
}

// The mirror case: OffsetMin stays put, so the anchored position moves by the pivot's share of the
// growth.
void RectTransform::SetOffsetMax(glm::vec2 offset) {
    const glm::vec2 d = offset - OffsetMax();
    const glm::vec2 anchored = AnchoredPosition() + d * _pivot;
    _sizeDelta += d;
    _shapeStamp = NewChangeStamp();
    SetLocalXY(AnchorReference(_placedIn) + anchored);
    UpdateChildren();
}

UiRect RectTransform::Rect() const {
    Resolve();
    return RectFor(_placedIn);
}

void RectTransform::GetLocalCorners(std::array<glm::vec3, 4>& corners) const {
    const UiRect r = Rect();
    corners[0] = {r.x, r.y, 0.0f};
    corners[1] = {r.x, r.y + r.height, 0.0f};
    corners[2] = {r.x + r.width, r.y + r.height, 0.0f};
    corners[3] = {r.x + r.width, r.y, 0.0f};
}

void RectTransform::GetWorldCorners(std::array<glm::vec3, 4>& corners) const {
    GetLocalCorners(corners);
    // Read after the local corners, because resolving them may have moved the local position this
    // matrix depends on.
    const glm::mat4& m = LocalToWorldMatrix();
    for (auto& c : corners) c = glm::vec3(m * glm::vec4(c, 1.0f));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Resolve();
    const int i = static_cast<int>(axis);
    glm::vec2 delta = _sizeDelta;
    // Example: a parent 200 wide with anchors 0.25 and 0.75 already spans 100, so a size of 120
    // needs a delta of 20.
    delta[i] = size - _placedIn.Size()[i] * (_anchorMax[i] - _anchorMin[i]);
    SetSizeDelta(delta);
}

void RectTransform::ForceUpdateRectTransforms() {
    Resolve();
    for (const auto& child : GetGameObject().Children())
        if (auto* rt = dynamic_cast<RectTransform*>(&child->GetTransform())) rt->ForceUpdateRectTransforms();
}

}  // namespace engine
