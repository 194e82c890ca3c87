/*
 * Lays out a subtree through recursive walks over the components that are enabled and not awaiting
 * destruction. A forced rebuild finishes the horizontal axis before the vertical one begins, then
 * marks the groups as built. Marking for rebuild goes the other way, up the parents, and only sets
 * flags.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// The matches are collected before the callers invoke them, so a callback that alters the
// component list cannot disturb the caller's loop. The pointers are borrowed from the object.
template <class I>
std::vector<I*> Enabled(const GameObject& o) {
    std::vector<I*> out;
    for (const auto& c : o.Components())
        if (auto* i = dynamic_cast<I*>(c.get()); i && c->IsActiveAndEnabled() && !c->IsDestroyPending())
            out.push_back(i);
    return out;
}

// Post-order, so a parent's inputs can be computed from children that are already current.
void CalculateInputs(GameObject& o, bool horizontal) {
    if (!o.ActiveInHierarchy()) return;
    for (const auto& child : o.Children()) CalculateInputs(*child, horizontal);
    for (ILayoutElement* e : Enabled<ILayoutElement>(o))
        horizontal ? e->CalculateLayoutInputHorizontal() : e->CalculateLayoutInputVertical();
}

// Pre-order, so a child divides space its parent has already assigned.
void SetLayouts(GameObject& o, bool horizontal) {
    if (!o.ActiveInHierarchy()) return;
    for (ILayoutController* c : Enabled<ILayoutController>(o))
        horizontal ? c->SetLayoutHorizontal() : c->SetLayoutVertical();
    // By index: a controller may not add children, but keep the walk safe if one does.
    for (std::size_t i = 0; i < o.Children().size(); ++i) SetLayouts(*o.Children()[i], horizontal);
}

void MarkBuilt(GameObject& o) {
    if (!o.ActiveInHierarchy()) return;
    for (LayoutGroup* g : Enabled<LayoutGroup>(o)) g->MarkBuilt();
    for (const auto& child : o.Children()) MarkBuilt(*child);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& layoutRoot) {
    GameObject& root = layoutRoot.GetGameObject();
    CalculateInputs(root, true);
    SetLayouts(root, true);
    CalculateInputs(root, false);
    SetLayouts(root, false);
    MarkBuilt(root);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    for (GameObject* o = &rect.GetGameObject(); o; o = o->Parent())
        for (LayoutGroup* g : Enabled<LayoutGroup>(*o)) g->MarkDirty();
}

}  // namespace engine
