/*
 * Builds and rearranges the tree of game objects. Scenes own their root objects and each object
 * owns its children and components, so reparenting means moving a unique_ptr from one list to
 * another. Whether an object is active in the hierarchy is cached and recomputed downwards
 * whenever its own flag or its parent changes, and the runtime is then told to activate or
 * deactivate the subtree. While the runtime is in a batch, those calls are skipped here.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <map>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {
// Layers 3, 6 and 7 have no name until DefineLayer gives them one.
std::map<int, std::string>& LayerNames() {
    static std::map<int, std::string> names = {
        {0, "Default"}, {1, "TransparentFX"}, {2, "Ignore Raycast"}, {4, "Water"}, {5, "UI"}, {8, "Humanoid"}};
    return names;
}
}  // namespace

GameObject::GameObject(Runtime& runtime, std::string name) : _runtime(&runtime) {
    _name = std::move(name);
    auto t = std::make_unique<Transform>();
    t->_gameObject = this;
    _transform = t.get();
    // The transform goes in first and stays at index 0, which ReplaceTransform relies on.
    _components.push_back(std::move(t));
}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, Transform* parent) {
    // A child joins its parent's runtime; only a root falls back to the current one.
    return Create(parent ? parent->GetGameObject().GetRuntime() : Runtime::Current(), std::move(name), parent);
}

// The object is linked into its parent or scene, with its active state set, before any activation
// runs, so component code called from there finds it in place.
GameObject& GameObject::Create(Runtime& runtime, std::string name, Transform* parent) {
    std::unique_ptr<GameObject> owned(new GameObject(runtime, std::move(name)));
    GameObject& go = *owned;
    if (parent) {
        GameObject& p = parent->GetGameObject();
        go._parent = &p;
        go._scene = p._scene;
        p._children.push_back(std::move(owned));
        go._activeInHierarchy = p._activeInHierarchy;
    } else {
        Scene* scene = runtime.ActiveScene();
        // A root needs a scene to own it, so one is made if none is active.
        if (!scene) scene = &runtime.CreateScene("Untitled");
        go._scene = scene;
        scene->_roots.push_back(std::move(owned));
        go._activeInHierarchy = scene->IsLoaded();
    }
    runtime.MarkDispatchDirty();
    if (runtime.InBatch())
        runtime.NoteBatchRoot(go);
    else
        runtime.ActivateTree(go);
    return go;
}

// Outside a batch, a component added to an active object is awakened and then enabled before this
// returns. On an inactive object it is only stored.
void GameObject::Attach(std::unique_ptr<Component> component) {
    component->_gameObject = this;
    Component& c = *component;
    _components.push_back(std::move(component));
    _runtime->MarkDispatchDirty();
    if (_runtime->InBatch()) {
        _runtime->NoteBatchRoot(*this);
        return;
    }
    if (!_activeInHierarchy) return;
    _runtime->AwakeComponent(c);
    _runtime->EnableComponent(c);
}

Component& GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component& c = *component;
    if (auto* t = dynamic_cast<Transform*>(component.get())) {
        // Ownership passes from the Component pointer to a Transform pointer to the same object,
        // so the reference returned below stays valid.
        component.release();
        ReplaceTransform(std::unique_ptr<Transform>(t));
    } else {
        Attach(std::move(component));
    }
    return c;
}

// The pose is copied and the old transform marked dead first, because the assignment to slot 0
// destroys it. The children's world poses derive from this transform, so they are marked stale as
// well.
void GameObject::ReplaceTransform(std::unique_ptr<Transform> transform) {
    transform->_gameObject = this;
    transform->CopyPoseFrom(*_transform);
    _transform->MarkDead();
    _transform = transform.get();
    _components[0] = std::move(transform);
    // The new transform starts stale, so its first move would not be heard: tell the listeners now.
    if (_poseListeners > 0) NotifyWorldPoseChanged();
    for (auto& child : _children) child->GetTransform().MarkWorldDirty();
}

void GameObject::NotifyWorldPoseChanged() {
    for (auto& c : _components)
        if (c->_listensForPose) c->OnWorldPoseChanged();
}

// Under an inactive parent only the object's own flag changes: the hierarchy state stays false and
// no activation follows. The flag takes effect later, when the parent becomes active.
void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    bool parentActive = _parent ? _parent->_activeInHierarchy : (_scene && _scene->IsLoaded());
    bool was = _activeInHierarchy;
    UpdateActiveInHierarchy(parentActive);
    if (was == _activeInHierarchy || _runtime->InBatch()) return;
    if (_activeInHierarchy)
        _runtime->ActivateTree(*this);
    else
        _runtime->DeactivateTree(*this);
}

// A child whose own flag is off stays inactive under an active parent, and so does everything
// below it. Components are woken for dispatch only where the state goes from inactive to active.
void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    const bool was = _activeInHierarchy;
    _activeInHierarchy = parentActive && _activeSelf;
    if (_activeInHierarchy && !was)
        for (auto& c : _components) _runtime->WakeDispatch(*c);
    for (auto& child : _children) child->UpdateActiveInHierarchy(_activeInHierarchy);
}

void GameObject::SetSceneRecursive(Scene* scene) {
    _scene = scene;
    for (auto& child : _children) child->SetSceneRecursive(scene);
}

void GameObject::SetParentObject(GameObject* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    // Walking up from the new parent finds this object if it would become its own ancestor; such a
    // cycle would cut the subtree off from its scene.
    for (GameObject* p = parent; p; p = p->_parent)
        if (p == this) {
            Debug::LogError("Cannot make '" + _name + "' a child of its own descendant.");
            return;
        }
    // Read while the old parent is still linked, since the world pose derives from it.
    glm::vec3 worldPos = _transform->Position();
    glm::quat worldRot = _transform->Rotation();
    glm::vec3 worldScale = _transform->LossyScale();

    std::unique_ptr<GameObject> owned;
    auto& from = _parent ? _parent->_children : _scene->_roots;
    auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == this; });
    // Nothing has been changed yet, so leaving here keeps the tree as it was.
    if (it == from.end()) return;
    owned = std::move(*it);
    from.erase(it);

    _parent = parent;
    if (parent) {
        SetSceneRecursive(parent->_scene);
        parent->_children.push_back(std::move(owned));
    } else {
        // Without a parent the object becomes a root of the scene it is already in.
        _scene->_roots.push_back(std::move(owned));
    }
    _transform->MarkWorldDirty();
    if (worldPositionStays) {
        _transform->SetPosition(worldPos);
        _transform->SetRotation(worldRot);
        glm::vec3 parentScale = parent ? parent->_transform->LossyScale() : glm::vec3(1);
        // A world scale of 4 under a parent scale of 2 gives a local 2. Under a parent scale of 0
        // the world value is used unchanged, which avoids dividing by zero.
        auto safeDiv = [](float a, float b) { return b == 0 ? a : a / b; };
        _transform->SetLocalScale({safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                                   safeDiv(worldScale.z, parentScale.z)});
    }
    _runtime->MarkDispatchDirty();
    bool was = _activeInHierarchy;
    UpdateActiveInHierarchy(parent ? parent->_activeInHierarchy : (_scene && _scene->IsLoaded()));
    // Moving between two active parents, or two inactive ones, causes no activation calls.
    if (was != _activeInHierarchy && !_runtime->InBatch()) {
        if (_activeInHierarchy)
            _runtime->ActivateTree(*this);
        else
            _runtime->DeactivateTree(*this);
    }
}

namespace {
// Visits an object before its children, depth first and including inactive ones, so callers filter
// for themselves.
template <class F>
void Walk(GameObject& o, F&& f) {
    f(o);
    for (auto& c : o.Children()) Walk(*c, f);
}
}  // namespace

// Returns the first match in scene, root and depth-first order. The walk does not end early; the
// check on found keeps later matches from replacing the first.
GameObject* GameObject::Find(std::string_view name) {
    GameObject* found = nullptr;
    for (auto& scene : Runtime::Current().Scenes())
        for (auto& root : scene->RootObjects())
            Walk(*root, [&](GameObject& o) {
                if (!found && o.ActiveInHierarchy() && !o.IsDestroyPending() && o.Name() == name) found = &o;
            });
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (auto& scene : Runtime::Current().Scenes())
        for (auto& root : scene->RootObjects())
            Walk(*root, [&](GameObject& o) {
                if (o.ActiveInHierarchy() && !o.IsDestroyPending() && o.CompareTag(tag)) out.push_back(&o);
            });
    return out;
}

int GameObject::NameToLayer(std::string_view name) {
    // The map is sorted by index, so if two layers share a name the lowest index wins.
    for (auto& [index, n] : LayerNames())
        if (n == name) return index;
    return -1;
}

std::string GameObject::LayerToName(int layer) {
    auto it = LayerNames().find(layer);
    return it == LayerNames().end() ? std::string() : it->second;
}

// Replaces an existing name; an index outside 0 to 31 is ignored.
void GameObject::DefineLayer(int index, std::string name) {
    if (index < 0 || index > 31) return;
    LayerNames()[index] = std::move(name);
}

// Only queues the object with its runtime. Game objects and components know theirs; any other
// object uses the current runtime, and without one the call does nothing.
void Destroy(Object* object, float delay) {
    if (!object || object->IsDestroyed()) return;
    Runtime* rt = Runtime::CurrentOrNull();
    if (auto* go = dynamic_cast<GameObject*>(object)) rt = &go->GetRuntime();
    if (auto* c = dynamic_cast<Component*>(object)) rt = &c->GetRuntime();
    if (rt) rt->QueueDestroy(*object, delay);
}

// Moves a root, with its whole subtree, to the runtime's persistent scene. The active state is
// left alone, so no activation calls result from the move.
void DontDestroyOnLoad(GameObject& object) {
    if (object._parent) {
        Debug::LogWarning("DontDestroyOnLoad only works for root GameObjects.");
        return;
    }
    Runtime& rt = object.GetRuntime();
    Scene& target = rt.DontDestroyOnLoadScene();
    Scene* from = object._scene;
    // An object already in the target scene stays put, which makes repeated calls harmless.
    if (from == &target || !from) return;
    auto& roots = from->_roots;
    auto it = std::find_if(roots.begin(), roots.end(), [&](auto& p) { return p.get() == &object; });
    if (it == roots.end()) return;
    auto owned = std::move(*it);
    roots.erase(it);
    target._roots.push_back(std::move(owned));
    object.SetSceneRecursive(&target);
    rt.MarkDispatchDirty();
}

}  // namespace engine
