/*
 * Answers a component's questions through its GameObject, and passes enable changes and coroutines
 * on to the Runtime. These calls follow _gameObject unchecked, so it must be set before they are
 * used.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {

Transform& Component::GetTransform() const { return _gameObject->GetTransform(); }
const std::string& Component::Tag() const { return _gameObject->Tag(); }
bool Component::CompareTag(std::string_view tag) const { return _gameObject->CompareTag(tag); }
Runtime& Component::GetRuntime() const { return _gameObject->GetRuntime(); }

bool Component::IsActiveAndEnabled() const { return _enabled && _gameObject->ActiveInHierarchy(); }

void Component::ListenForWorldPose(bool listen) {
    // Ignoring a repeated request keeps the object's listener count exact: listening twice adds
    // one, not two.
    if (_listensForPose == listen) return;
    _listensForPose = listen;
    _gameObject->_poseListeners += listen ? 1 : -1;
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    Runtime& rt = GetRuntime();
    // Done before the batch check, so it happens even when the enabling itself is put off.
    if (enabled) rt.WakeDispatch(*this);
    // An already awoken component is enabled or disabled at once, even inside a batch.
    if (rt.InBatch() && !_awoken) return;  // the batch's end runs the lifecycle
    if (enabled)
        rt.EnableComponent(*this);
    else
        rt.DisableComponent(*this);
}

CoroutineHandle Behaviour::StartCoroutine(Coroutine coroutine) {
    // Only the object's state counts, so a disabled component on an active object can still start
    // one.
    if (!GetGameObject().ActiveInHierarchy()) {
        Debug::LogError("Coroutine couldn't be started because the the game object '" + GetGameObject().Name() +
                        "' is inactive!");
        return {};
    }
    return GetRuntime().Coroutines().Start(this, std::move(coroutine));
}

void Behaviour::StopCoroutine(CoroutineHandle handle) { GetRuntime().Coroutines().Stop(this, handle); }
void Behaviour::StopCoroutine(const Coroutine& coroutine) { GetRuntime().Coroutines().Stop(this, coroutine); }
void Behaviour::StopAllCoroutines() { GetRuntime().Coroutines().StopAll(this); }
bool Behaviour::IsCoroutineRunning(CoroutineHandle handle) const {
    return GetRuntime().Coroutines().IsRunning(handle);
}

}  // namespace engine
