// GameObject.h — a named object in a scene with a transform, components and children.
//
// Objects are owned by their scene (roots) or their parent (children); refer to them through Ref<T>.
// Creating, adding and activating run the lifecycle at once (see Component.h), unless the runtime is
// building a batch (a scene or template being instantiated), which runs it when the batch ends.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;
class Runtime;
struct TypeInfo;

class GameObject final : public Object {
public:
    // A new active object at the root of the active scene, or under `parent` (keeping a local identity pose).
    static GameObject& Create(std::string name = "GameObject", Transform* parent = nullptr);
    static GameObject& Create(Runtime& runtime, std::string name, Transform* parent = nullptr);
    ~GameObject() override;

    Transform& GetTransform() const { return *_transform; }
    Scene* GetScene() const { return _scene; }
    GameObject* Parent() const { return _parent; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return _children; }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    Runtime& GetRuntime() const { return *_runtime; }

    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    template <class T>
    T& AddComponent() {
        static_assert(std::is_base_of_v<Component, T>);
        if constexpr (std::is_base_of_v<Transform, T>) {
            auto t = std::make_unique<T>();
            T& ref = *t;
            ReplaceTransform(std::move(t));
            return ref;
        } else {
            auto c = std::make_unique<T>();
            T& ref = *c;
            Attach(std::move(c));
            return ref;
        }
    }
    // Adds a component made by the type registry's factory.
    Component& AddComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components)
            if (!c->IsDestroyPending())
                if (auto p = dynamic_cast<T*>(c.get())) return p;
        return nullptr;
    }
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : _components)
            if (!c->IsDestroyPending())
                if (auto p = dynamic_cast<T*>(c.get())) out.push_back(p);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (auto p = GetComponent<T>()) return p;
        for (const auto& child : _children)
            if (auto p = child->GetComponentInChildren<T>(includeInactive)) return p;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->_parent)
            if (auto p = o->GetComponent<T>()) return p;
        return nullptr;
    }

    // Search every open scene.
    static GameObject* Find(std::string_view name);  // active objects only, like the usual engine
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    // Layers by name: "Default" is 0, "UI" 5, "Humanoid" 8; scenes may name more.
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    static void DefineLayer(int index, std::string name);

private:
    friend class Runtime;
    friend class Transform;
    friend class Component;
    friend class Scene;
    friend void DontDestroyOnLoad(GameObject& object);
    GameObject(Runtime& runtime, std::string name);

    void Attach(std::unique_ptr<Component> component);
    void ReplaceTransform(std::unique_ptr<Transform> transform);
    void SetParentObject(GameObject* parent, bool worldPositionStays);
    void UpdateActiveInHierarchy(bool parentActive);
    void SetSceneRecursive(Scene* scene);
    void NotifyWorldPoseChanged();
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !_activeInHierarchy) return;
        for (const auto& c : _components)
            if (!c->IsDestroyPending())
                if (auto p = dynamic_cast<T*>(c.get())) out.push_back(p);
        for (const auto& child : _children) child->CollectInChildren(out, includeInactive);
    }

    // What walking the hierarchy reads each frame (world matrices, pose changes, dispatch), side by side.
    GameObject* _parent = nullptr;
    Transform* _transform = nullptr;  // always _components[0]
    std::vector<std::unique_ptr<GameObject>> _children;
    int _poseListeners = 0;  // components listening for world pose changes
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _batchNoted = false;
    Runtime* _runtime;
    Scene* _scene = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::string _tag = "Untagged";
    int _layer = 0;
};

// Component templates that need the full GameObject.
template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return _gameObject->GetComponentInParent<T>();
}

// Destroys an object or component at the end of the frame (or after `delay` seconds of game time).
void Destroy(Object* object, float delay = 0);
inline void Destroy(Object& object, float delay = 0) { Destroy(&object, delay); }
// Keeps a root object (and its children) alive across single scene loads.
void DontDestroyOnLoad(GameObject& object);

}  // namespace engine
