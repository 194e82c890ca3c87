// Component.h — what lives on a GameObject, and Behaviour, the base of scripted components.
//
// Lifecycle (driven by the runtime, see Runtime.h): Awake once when the object is first active in the
// hierarchy; OnEnable each time the component becomes enabled and active; Start once before its first
// FixedUpdate or Update; Update, FixedUpdate, LateUpdate while enabled and active; OnDisable when it stops
// being enabled and active; OnDestroy when it is destroyed after having been awoken.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class Runtime;

class Component : public Object {
public:
    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;
    const std::string& Tag() const;
    bool CompareTag(std::string_view tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;
    // Awake has run (dependency injection must come before it).
    bool IsAwoken() const { return _awoken; }

    // The runtime this component lives in.
    Runtime& GetRuntime() const;

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() { _wantsUpdate = false; }
    virtual void FixedUpdate() { _wantsFixedUpdate = false; }
    virtual void LateUpdate() { _wantsLateUpdate = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // While listening, OnWorldPoseChanged runs when the transform (or one above it) moves for the first time
    // after the listener last read the transform's world matrix. It runs inside the move: only take note.
    void ListenForWorldPose(bool listen);
    virtual void OnWorldPoseChanged() {}

private:
    friend class GameObject;
    friend class Runtime;

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _enableCalled = false;  // OnEnable ran and OnDisable has not yet
    bool _started = false;
    bool _startQueued = false;
    bool _wantsUpdate = true;  // cleared by the base implementations: nothing to dispatch
    bool _wantsFixedUpdate = true;
    bool _wantsLateUpdate = true;
    bool _listensForPose = false;
    int _dispatchSlots[3] = {-1, -1, -1};  // its entries in the runtime's Update, FixedUpdate, LateUpdate lists
};

class Behaviour : public Component {
public:
    CoroutineHandle StartCoroutine(Coroutine coroutine);
    void StopCoroutine(CoroutineHandle handle);
    void StopCoroutine(const Coroutine& coroutine);
    void StopAllCoroutines();
    bool IsCoroutineRunning(CoroutineHandle handle) const;

protected:
    Behaviour() = default;
};

}  // namespace engine
