/*
 * Provides what the concrete groups share: choosing the children, storing totals per axis, and
 * turning a distance from the top-left into an anchored position. It also detects change by
 * hashing what a layout reads and comparing that with the hash saved by MarkBuilt, so MarkBuilt
 * belongs after placement, once the children have their final sizes.
 */
#include "engine/ui/LayoutGroup.h"

#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRegistry.h"

namespace engine {

namespace {

// FNV-1a over the raw bytes: the inputs only need to be told apart, not ordered.
struct Hasher {
    std::uint64_t value = 1469598103934665603ull;
    template <class T>
    void Mix(const T& v) {
        // Copies the object representation, so T has to be trivially copyable and should have no
        // padding bytes, whose contents could differ between equal values.
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &v, sizeof(T));
        for (unsigned char b : bytes) value = (value ^ b) * 1099511628211ull;
    }
};

}  // namespace

void LayoutGroup::Awake() {
    if (!dynamic_cast<RectTransform*>(&GetTransform())) GetGameObject().AddComponent<RectTransform>();
}

void LayoutGroup::OnEnable() {
    // Forgets the previous build, so the group is laid out again after being enabled even if
    // nothing else changed.
    _builtSignature = 0;
    UiRegistry::Of(GetRuntime()).Add(*this);
}

void LayoutGroup::OnDisable() {
    if (auto* registry = GetRuntime().FindModule<UiRegistry>()) registry->Remove(*this);
}

RectTransform& LayoutGroup::GetRectTransform() const {
    auto* rt = dynamic_cast<RectTransform*>(&GetTransform());
    if (!rt) throw std::logic_error("LayoutGroup on '" + GetGameObject().Name() + "' has no RectTransform");
    return *rt;
}

std::vector<RectTransform*> LayoutGroup::RectChildren() const {
    std::vector<RectTransform*> out;
    for (const auto& child : GetGameObject().Children()) {
        // Skipped children take no slot, so the remaining ones close the gap.
        if (!child->ActiveInHierarchy() || child->IsDestroyPending()) continue;
        auto* rt = dynamic_cast<RectTransform*>(&child->GetTransform());
        if (rt && !LayoutUtility::IgnoresLayout(*rt)) out.push_back(rt);
    }
    return out;
}

std::uint64_t LayoutGroup::InputSignature() const {
    Hasher h;
    h.Mix(_settingsVersion);
    auto* self = dynamic_cast<RectTransform*>(&GetTransform());
    if (!self) return 0;
    h.Mix(self->Rect().Size());
    for (RectTransform* child : RectChildren()) {
        // The address is hashed in child order, so swapping two children of equal size still
        // counts as a change. Positions are left out, so moving a child does not trigger a
        // rebuild.
        h.Mix(child);
        h.Mix(child->SizeDelta());
        for (int axis = 0; axis < 2; ++axis) {
            h.Mix(LayoutUtility::GetMinSize(*child, axis));
            h.Mix(LayoutUtility::GetPreferredSize(*child, axis));
            h.Mix(LayoutUtility::GetFlexibleSize(*child, axis));
        }
    }
    return h.value | 1;  // never 0, which means "not built"
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    _totalMin[axis] = totalMin;
    _totalPreferred[axis] = totalPreferred;
    _totalFlexible[axis] = totalFlexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    const int a = static_cast<int>(_childAlignment);
    // Relies on TextAnchor listing three columns per row: MiddleRight is 5, giving 5 % 3 = 2, so
    // 1.0 across, and 5 / 3 = 1, so 0.5 down.
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding + (axis == 0 ? _padding.Horizontal() : _padding.Vertical());
    const float available = GetRectTransform().Rect().Size()[axis];
    // With a size of 400, padding 10 and 30 and content of 200, centring gives 10 + (400 - 240) *
    // 0.5 = 90. If the content is too long the leftover is negative, and centred or end-aligned
    // content starts before the padding.
    return (axis == 0 ? _padding.left : _padding.top) + (available - required) * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) {
    // The current size is read before the anchors change, so a stretched child keeps the size it
    // had.
    SetChildAlongAxis(child, axis, position, child.Rect().Size()[axis]);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    const glm::vec2 topLeft(0.0f, 1.0f);
    // With both anchors on one point, size delta equals the size and positions are measured from
    // the group's top-left corner.
    if (child.AnchorMin() != topLeft || child.AnchorMax() != topLeft) child.SetAnchors(topLeft, topLeft);
    glm::vec2 sizeDelta = child.SizeDelta();
    if (sizeDelta[axis] != size) {
        sizeDelta[axis] = size;
        child.SetSizeDelta(sizeDelta);
    }
    glm::vec2 anchored = child.AnchoredPosition();
    const float pivot = child.Pivot()[axis];
    // Anchored positions refer to the pivot and y points up, so the distance from the top is
    // negated: position 20, size 50 and pivot 0.5 give 45 on x and -45 on y.
    anchored[axis] = axis == 0 ? position + size * pivot : -position - size * (1.0f - pivot);
    child.SetAnchoredPosition(anchored);
}

}  // namespace engine
