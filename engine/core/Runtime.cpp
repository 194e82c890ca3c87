/*
 * Runs the frame loop and the component lifecycle over the scenes it owns. Step advances the
 * clocks, then runs hooks, fixed steps, starts, updates, coroutines, tasks, late updates,
 * destruction and posted calls in a fixed order. Components reach the update passes through three
 * lists, rebuilt before a pass once _dispatchDirty is set, whose awake bits let idle entries be
 * skipped. QueueDestroy only marks and queues; objects are freed near the end of the frame, or at
 * once when their scene closes.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <atomic>
#include <bit>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {
Runtime* g_current = nullptr;
}

namespace detail {
TaskScheduler* CurrentTaskScheduler() { return g_current ? &g_current->Tasks() : nullptr; }

std::size_t NewModuleSlot() {
    // The counter is shared by the whole process, so a slot number is the same index in each
    // runtime; being atomic, it never gives two threads the same one.
    static std::atomic<std::size_t> next{0};
    return next++;
}
}  // namespace detail

Runtime::Runtime() {
    // A running game keeps only its latest lines: the log goes to stderr and to listeners as it is written.
    _logger.SetKeepLimit(KeptLogLines);
    MakeCurrent();
}

Runtime::~Runtime() {
    _shuttingDown = true;
    Runtime* previous = g_current;
    // Teardown callbacks may ask for Current(), so this runtime is the current one while they run.
    g_current = this;
    Logger::SetCurrent(&_logger);
    // Scene objects first, with their OnDisable and OnDestroy, so they unsubscribe from static events.
    while (!_scenes.empty()) CloseScene(*_scenes.back());
    _coroutines.Clear();
    _tasks.DestroyAll();
    // Last made, first gone; a module being destroyed is no longer found.
    while (!_modules.empty()) {
        _moduleBySlot[_modules.back().first] = nullptr;
        _modules.pop_back();
    }
    g_current = previous == this ? nullptr : previous;
    if (!g_current) Logger::SetCurrent(nullptr);
}

Runtime& Runtime::Current() {
    if (!g_current) throw std::logic_error("no engine runtime is running");
    return *g_current;
}

Runtime* Runtime::CurrentOrNull() { return g_current; }

void Runtime::MakeCurrent() {
    g_current = this;
    Logger::SetCurrent(&_logger);
}

// ---- the frame ----

void Runtime::Step(float unscaledDelta) {
    // Made current on each step, so several runtimes in one process can take turns.
    MakeCurrent();
    if (unscaledDelta < 0) unscaledDelta = 0;
    ++_time.frameCount;
    _time.unscaledDeltaTime = unscaledDelta;
    _time.unscaledTime += unscaledDelta;
    _time.realtimeSinceStartup += unscaledDelta;
    // The cap applies before the scale: with a cap of 0.5 and a time scale of 2, a 3 second hitch
    // moves game time by 1 second, while the unscaled clocks take all 3.
    _time.deltaTime = std::min(unscaledDelta, _time.maximumDeltaTime) * _time.timeScale;
    _time.time += _time.deltaTime;

    RunHooks(FramePhase::Input);
    FixedSteps();
    // Starts run before the updates, so a component's Start comes before its first Update.
    RunStarts();
    DispatchUpdate();
    _coroutines.ResumeOrdinary();
    _tasks.Resume();
    DispatchLateUpdate();
    RunHooks(FramePhase::Tweens);
    RunHooks(FramePhase::Render);
    _coroutines.ResumeEndOfFrame();
    // Destruction follows rendering and the end-of-frame coroutines, so an object destroyed in
    // Update still exists for both, while posted calls and FrameEnd hooks find it gone.
    ProcessDestroyQueue();
    RunPosts();
    RunHooks(FramePhase::FrameEnd);
}

// Calls the list's awake entries in list order. An entry is skipped when its component is dead,
// pending destruction or no longer wants this call.
template <class Wants, class Call>
void Runtime::Dispatch(DispatchList& list, Wants wants, Call call) {
    // The list is only rebuilt between passes; an entry's life token says whether a scene closed from a
    // callback freed its component mid-pass. A component woken by a callback runs later in the same pass
    // when it comes after the current one, so each word of bits is read again after every call.
    // While no object died since every entry was last known alive, no life token needs reading.
    auto alive = [&list](const DispatchEntry& e) { return Object::Deaths() == list.allAliveAt || e.life->alive; };
    for (std::size_t w = 0; w < list.awake.size(); ++w) {
        for (std::uint64_t bits = list.awake[w]; bits;) {
            // The lowest set bit is the next entry: bit 5 of word 1 is entry 69.
            const int b = std::countr_zero(bits);
            const std::size_t i = w * 64 + static_cast<std::size_t>(b);
            const DispatchEntry& e = list.entries[i];
            Component* c = e.component;
            if (alive(e) && wants(*c) && !c->IsDestroyPending()) {
                // An enabled component that has not started keeps its bit, so later passes look at
                // it again.
                if (!c->_enabled || !c->_gameObject->_activeInHierarchy) {
                    list.SetAwake(i, false);  // until WakeDispatch
                } else if (c->_started) {
                    Guard([&] { call(*c); });
                    // The call may have freed its own component, so its life is checked before its
                    // flags are read. One that stopped wanting the call leaves the list at the
                    // next rebuild.
                    if (alive(e) && !wants(*c)) _dispatchDirty = true;
                }
            }
            // With b = 5 the mask keeps bits 6 to 63 of the freshly read word. Bit 63 is handled
            // apart because shifting a 64-bit value by 64 is undefined.
            bits = b == 63 ? 0 : list.awake[w] & (~std::uint64_t{0} << (b + 1));
        }
    }
}

void Runtime::FixedSteps() {
    // Saved because each fixed step overwrites deltaTime, and the updates after this need the
    // frame's own value. From level clocks, a frame of 0.05 with a fixed delta of 0.02 runs two
    // steps and leaves 0.01 for the next frame.
    const float frameDelta = _time.deltaTime;
    // A little slack so that a frame of exactly n fixed deltas runs n steps despite rounding.
    while (_time.fixedTime + _time.fixedDeltaTime <= _time.time + 1e-6) {
        _time.fixedTime += _time.fixedDeltaTime;
        _time.inFixedStep = true;
        _time.deltaTime = _time.fixedDeltaTime;
        // Repeated in every step, so a component enabled during one step has its Start before the
        // next step's FixedUpdate.
        RunStarts();
        if (_dispatchDirty) RebuildDispatch();
        Dispatch(
            _fixedList, [](const Component& c) { return c._wantsFixedUpdate; }, [](Component& c) { c.FixedUpdate(); });
        RunHooks(FramePhase::FixedStep);
    }
    _time.inFixedStep = false;
    _time.deltaTime = frameDelta;
}

void Runtime::RunStarts() {
    // Components enabled during a Start get theirs in the same pass.
    while (!_pendingStarts.empty()) {
        // Moved out first, since a Start may enable components and so append to _pendingStarts
        // during the loop.
        auto pending = std::move(_pendingStarts);
        _pendingStarts.clear();
        for (auto& ref : pending) {
            Component* c = ref.Get();
            if (!c) continue;
            // Cleared even when Start is skipped, so a component disabled while waiting can be
            // queued again by its next enable.
            c->_startQueued = false;
            if (c->_started || !c->_enableCalled || c->IsDestroyPending()) continue;
            // Set before the call, so a component that switches itself off and on inside Start is
            // not queued for a second one.
            c->_started = true;
            Guard([c] { c->Start(); });
        }
    }
}

void Runtime::DispatchUpdate() {
    if (_dispatchDirty) RebuildDispatch();
    Dispatch(_updateList, [](const Component& c) { return c._wantsUpdate; }, [](Component& c) { c.Update(); });
}

void Runtime::DispatchLateUpdate() {
    if (_dispatchDirty) RebuildDispatch();
    Dispatch(
        _lateList, [](const Component& c) { return c._wantsLateUpdate; }, [](Component& c) { c.LateUpdate(); });
}

void Runtime::WakeDispatch(Component& c) {
    // The order must match the slots filled in RebuildDispatch: 0 for update, 1 for fixed, 2 for
    // late.
    DispatchList* lists[] = {&_updateList, &_fixedList, &_lateList};
    for (int k = 0; k < 3; ++k) {
        const int slot = c._dispatchSlots[k];
        DispatchList& list = *lists[k];
        // A slot can be out of date after the lists change, so it counts only if the entry there
        // is still this component.
        if (slot >= 0 && static_cast<std::size_t>(slot) < list.entries.size() &&
            list.entries[static_cast<std::size_t>(slot)].component == &c)
            list.SetAwake(static_cast<std::size_t>(slot), true);
    }
}

// Clears only the Update bit; FixedUpdate and LateUpdate go on as before. WakeDispatch, or a
// rebuild that lists the component again, undoes it.
void Runtime::IdleUpdate(Component& c) {
    const int slot = c._dispatchSlots[0];
    if (slot >= 0 && static_cast<std::size_t>(slot) < _updateList.entries.size() &&
        _updateList.entries[static_cast<std::size_t>(slot)].component == &c)
        _updateList.SetAwake(static_cast<std::size_t>(slot), false);
}

void Runtime::RebuildDispatch() {
    _dispatchDirty = false;
    _updateList.Clear();
    _fixedList.Clear();
    _lateList.Clear();
    // The entries about to be added are taken as alive at this count, which lets Dispatch skip
    // their life tokens until some object dies.
    _updateList.allAliveAt = _fixedList.allAliveAt = _lateList.allAliveAt = Object::Deaths();
    ForEachComponent([this](Component& c) {
        auto add = [&c](DispatchList& list, bool wants) {
            // A slot of -1 means the component is not in that list.
            if (!wants) return -1;
            list.Add({&c, c.LifeToken()});
            return static_cast<int>(list.entries.size() - 1);
        };
        // The walk's order becomes the call order: scenes as they were opened, and parents before
        // their children.
        c._dispatchSlots[0] = add(_updateList, c._wantsUpdate);
        c._dispatchSlots[1] = add(_fixedList, c._wantsFixedUpdate);
        c._dispatchSlots[2] = add(_lateList, c._wantsLateUpdate);
    });
}

void Runtime::ForEachComponent(const std::function<void(Component&)>& fn) {
    // Visits inactive objects and disabled components too; callers that want fewer must filter.
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
        for (auto& c : o._components) fn(*c);
        for (auto& child : o._children) walk(*child);
    };
    for (auto& scene : _scenes)
        for (auto& root : scene->_roots) walk(*root);
}

void Runtime::RunHooks(FramePhase phase) {
    // Walked by index because a hook may add others and move the vector's storage. One added for
    // the running phase still runs in this pass.
    for (std::size_t i = 0; i < _hooks.size(); ++i) {
        if (_hooks[i].phase != phase) continue;
        auto fn = _hooks[i].fn;  // a hook may remove itself
        Guard(fn);
    }
}

int Runtime::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
    _hooks.push_back({_nextHookId, phase, std::move(hook)});
    return _nextHookId++;
}

void Runtime::RemovePhaseHook(int id) {
    std::erase_if(_hooks, [id](const Hook& h) { return h.id == id; });
}

// ---- destruction ----

void Runtime::QueueDestroy(Object& object, float delay) {
    // A delayed request does not set the pending flag, so an immediate one made later is still
    // accepted; the leftover entry then finds a null Ref and is dropped.
    if (object.IsDestroyed() || object._destroyPending) return;
    // Only the transform its GameObject currently uses is refused, as an object must have one.
    if (auto* t = dynamic_cast<Transform*>(&object); t && &t->GetGameObject().GetTransform() == t) {
        Debug::LogError("Destroying the transform component is not permitted; destroy the GameObject instead.");
        return;
    }
    // Marked at once, so GetComponent and the update passes ignore the object for the rest of the
    // frame although it still exists.
    if (delay <= 0) MarkDestroyPending(object);
    // The due time is in game time, so a time scale of 0.5 doubles the wait. A negative delay
    // counts as none.
    _destroyQueue.push_back({Ref<Object>(&object), _time.time + std::max(0.0f, delay)});
}

void Runtime::MarkDestroyPending(Object& object) {
    object._destroyPending = true;
    ++_structureVersion;
    if (auto* go = dynamic_cast<GameObject*>(&object)) {
        // The whole subtree is marked, so a child of a destroyed object also reads as pending.
        for (auto& c : go->_components) c->_destroyPending = true;
        for (auto& child : go->_children) MarkDestroyPending(*child);
    }
}

void Runtime::ProcessDestroyQueue() {
    if (_destroyQueue.empty()) return;
    // Moved out, so a Destroy called from OnDisable or OnDestroy lands in the fresh queue and
    // waits for the next pass.
    auto queue = std::move(_destroyQueue);
    _destroyQueue.clear();
    for (auto& entry : queue) {
        Object* o = entry.object.Get();
        if (!o) continue;
        // Entries not yet due go back into the queue. The small slack keeps rounding from delaying
        // one by a frame.
        if (entry.due > _time.time + 1e-9) {
            _destroyQueue.push_back(std::move(entry));
            continue;
        }
        // A delayed entry arrives here unmarked, so its subtree is marked before any callback
        // runs.
        MarkDestroyPending(*o);
        if (auto* go = dynamic_cast<GameObject*>(o))
            DestroyNow(*go);
        else if (auto* c = dynamic_cast<Component*>(o))
            DestroyComponentNow(*c);
    }
}

void Runtime::DestroyTree(GameObject& object) {
    // OnDisable across the tree, then OnDestroy, parents before children.
    std::function<void(GameObject&)> disable = [&](GameObject& o) {
        // Indexed loops, since a callback may add components or children and invalidate iterators.
        for (std::size_t i = 0; i < o._components.size(); ++i) DisableComponent(*o._components[i]);
        for (std::size_t i = 0; i < o._children.size(); ++i) disable(*o._children[i]);
    };
    std::function<void(GameObject&)> destroy = [&](GameObject& o) {
        for (std::size_t i = 0; i < o._components.size(); ++i) {
            Component& c = *o._components[i];
            if (auto* b = dynamic_cast<Behaviour*>(&c)) _coroutines.StopAll(b);
            if (c._awoken && !c.IsDestroyed()) {
                // Cleared before the call, so a nested destruction cannot run OnDestroy twice.
                c._awoken = false;
                Guard([&c] { c.OnDestroy(); });
            }
        }
        for (std::size_t i = 0; i < o._children.size(); ++i) destroy(*o._children[i]);
    };
    std::function<void(GameObject&)> kill = [&](GameObject& o) {
        for (auto& c : o._components) c->MarkDead();
        for (auto& child : o._children) kill(*child);
        o.MarkDead();
    };
    // Each pass covers the whole tree before the next begins. Life tokens die only in the last, so
    // Refs within the tree still work during OnDisable and OnDestroy.
    disable(object);
    destroy(object);
    kill(object);
}

void Runtime::DestroyNow(GameObject& object) {
    // An earlier callback may already have destroyed it.
    if (object.IsDestroyed()) return;
    object._destroyPending = true;
    DestroyTree(object);
    MarkDispatchDirty();
    // Release ownership last: destructors see a dead tree.
    std::unique_ptr<GameObject> owned;
    // The object leaves its parent's or scene's list here but is freed when owned goes out of
    // scope at the end, so the caller's reference is invalid after the return.
    if (object._parent) {
        auto& siblings = object._parent->_children;
        auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == &object; });
        if (it != siblings.end()) {
            owned = std::move(*it);
            siblings.erase(it);
        }
    } else if (object._scene) {
        auto& roots = object._scene->_roots;
        auto it = std::find_if(roots.begin(), roots.end(), [&](auto& p) { return p.get() == &object; });
        if (it != roots.end()) {
            owned = std::move(*it);
            roots.erase(it);
        }
    }
}

void Runtime::DestroyComponentNow(Component& component) {
    if (component.IsDestroyed()) return;
    component._destroyPending = true;
    // Follows the order used for a tree: OnDisable, stop coroutines, OnDestroy, then mark dead.
    // The GameObject itself stays.
    DisableComponent(component);
    if (auto* b = dynamic_cast<Behaviour*>(&component)) _coroutines.StopAll(b);
    if (component._awoken) {
        component._awoken = false;
        Guard([&] { component.OnDestroy(); });
    }
    component.MarkDead();
    MarkDispatchDirty();
    component.ListenForWorldPose(false);
    auto& list = component._gameObject->_components;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &component; });
    if (it != list.end()) {
        // Held in owned while the list closes the gap, so the destructor runs with the list
        // already consistent.
        auto owned = std::move(*it);
        list.erase(it);
    }
}

// ---- lifecycle ----

void Runtime::AwakeComponent(Component& c) {
    if (c._awoken || c.IsDestroyed()) return;
    // Set before the call, so Awake runs once even if it activates its own object again.
    c._awoken = true;
    Guard([&c] { c.Awake(); });
}

void Runtime::EnableComponent(Component& c) {
    // OnEnable needs a component that is awake, enabled and active in the hierarchy, and that has
    // had no OnEnable since its last OnDisable.
    if (c._enableCalled || !c._enabled || !c._awoken || c.IsDestroyed() || !c._gameObject->_activeInHierarchy)
        return;
    // Set before the call, so an OnEnable that disables its own component gets a matching
    // OnDisable; the check below then queues no Start.
    c._enableCalled = true;
    Guard([&c] { c.OnEnable(); });
    if (!c._started && !c._startQueued && c._enableCalled) {
        c._startQueued = true;
        _pendingStarts.emplace_back(&c);
    }
}

void Runtime::DisableComponent(Component& c) {
    // Pairs OnDisable with OnEnable: a component that was never enabled gets neither.
    if (!c._enableCalled) return;
    c._enableCalled = false;
    Guard([&c] { c.OnDisable(); });
}

void Runtime::ActivateTree(GameObject& root) {
    if (!root._activeInHierarchy || root.IsDestroyed()) return;
    // A callback may free root, so self is tested before root is read again.
    Ref<GameObject> self(&root);
    for (std::size_t i = 0; i < root._components.size(); ++i) {
        Component& c = *root._components[i];
        AwakeComponent(c);
        if (!self || !root._activeInHierarchy) return;  // an Awake switched it off again
        EnableComponent(c);
        if (!self || !root._activeInHierarchy) return;
    }
    // Copied as Refs because callbacks may destroy, add or move children. A child that has moved
    // to another parent meanwhile is skipped.
    std::vector<Ref<GameObject>> children;
    for (auto& child : root._children) children.emplace_back(child.get());
    for (auto& child : children)
        if (auto* c = child.Get(); c && c->_parent == &root) ActivateTree(*c);
}

void Runtime::DeactivateTree(GameObject& root) {
    for (std::size_t i = 0; i < root._components.size(); ++i) {
        Component& c = *root._components[i];
        // Stops coroutines even on a component that is disabled, for which DisableComponent does
        // nothing.
        if (auto* b = dynamic_cast<Behaviour*>(&c)) _coroutines.StopAll(b);
        DisableComponent(c);
    }
    std::vector<Ref<GameObject>> children;
    for (auto& child : root._children) children.emplace_back(child.get());
    for (auto& child : children)
        if (auto* c = child.Get()) DeactivateTree(*c);
}

// Batches nest: only the EndBatch that brings the depth back to 0 activates anything.
void Runtime::BeginBatch() { ++_batchDepth; }

void Runtime::NoteBatchRoot(GameObject& root) {
    // The flag keeps an object from being listed twice, and tells EndBatch which parents are
    // waiting.
    if (root._batchNoted) return;
    root._batchNoted = true;
    _batchRoots.emplace_back(&root);
}

void Runtime::EndBatch() {
    if (_batchDepth == 0) return;
    if (--_batchDepth > 0) return;
    // Moved out, so a batch opened by a hook or an Awake below gathers its own roots.
    auto waiting = std::move(_batchRoots);
    _batchRoots.clear();
    // Copied, so a hook may remove itself. The hooks see every waiting object before the first
    // Awake of this batch.
    auto hooks = _preAwakeHooks;
    for (auto& ref : waiting)
        if (auto* o = ref.Get())
            for (auto& [id, hook] : hooks) Guard([&] { hook(*o); });
    // Only trees whose parent is not waiting too: activating a root wakes its waiting descendants.
    std::vector<Ref<GameObject>> roots;
    for (auto& ref : waiting)
        if (auto* o = ref.Get(); o && !(o->_parent && o->_parent->_batchNoted)) roots.push_back(ref);
    // Cleared in a loop of its own because the one above reads the parent's flag: with A and its
    // child B both waiting, clearing A too early would list B as a root as well.
    for (auto& ref : waiting)
        if (auto* o = ref.Get()) o->_batchNoted = false;
    for (auto& ref : roots)
        if (auto* o = ref.Get()) ActivateTree(*o);
}

int Runtime::AddPreAwakeHook(std::function<void(GameObject&)> hook) {
    // Ids come from the counter that phase hooks use, so the two kinds never share one.
    _preAwakeHooks.emplace_back(_nextHookId, std::move(hook));
    return _nextHookId++;
}

void Runtime::RemovePreAwakeHook(int id) {
    std::erase_if(_preAwakeHooks, [id](const auto& p) { return p.first == id; });
}

// ---- scenes ----

Scene& Runtime::CreateScene(std::string name, int buildIndex) {
    _scenes.push_back(std::make_unique<Scene>(std::move(name), buildIndex));
    Scene& scene = *_scenes.back();
    // The first scene opened becomes the active one; later ones need SetActiveScene.
    if (!_activeScene) _activeScene = &scene;
    MarkDispatchDirty();
    return scene;
}

void Runtime::CloseScene(Scene& scene) {
    // Copied as Refs, since DestroyNow erases from the scene's own list and one root's OnDestroy
    // may destroy another.
    std::vector<Ref<GameObject>> roots;
    for (auto& r : scene._roots) roots.emplace_back(r.get());
    for (auto& r : roots)
        if (auto* o = r.Get()) DestroyNow(*o);
    scene.SetLoaded(false);
    auto it = std::find_if(_scenes.begin(), _scenes.end(), [&](auto& p) { return p.get() == &scene; });
    if (it == _scenes.end()) return;
    // Keeps the scene alive until the function returns, after the pointers to it have been
    // replaced.
    auto owned = std::move(*it);
    _scenes.erase(it);
    if (_dontDestroyOnLoad == &scene) _dontDestroyOnLoad = nullptr;
    if (_activeScene == &scene) {
        _activeScene = nullptr;
        // The earliest opened scene left takes over, never the DontDestroyOnLoad one. If no other
        // remains, there is no active scene.
        for (auto& s : _scenes)
            if (s.get() != _dontDestroyOnLoad) {
                _activeScene = s.get();
                break;
            }
    }
    MarkDispatchDirty();
}

bool Runtime::SetActiveScene(Scene& scene) {
    if (!scene.IsLoaded() || &scene == _dontDestroyOnLoad) return false;
    _activeScene = &scene;
    return true;
}

Scene* Runtime::FindScene(std::string_view name) const {
    // With equal names, the scene opened first wins.
    for (auto& s : _scenes)
        if (s->Name() == name && s.get() != _dontDestroyOnLoad) return s.get();
    return nullptr;
}

Scene& Runtime::DontDestroyOnLoadScene() {
    // Made on first use and, unlike in CreateScene, never set as active.
    if (!_dontDestroyOnLoad) {
        _scenes.push_back(std::make_unique<Scene>("DontDestroyOnLoad", -1));
        _dontDestroyOnLoad = _scenes.back().get();
    }
    return *_dontDestroyOnLoad;
}

// ---- outside the frame ----

void Runtime::Post(std::function<void()> fn) {
    std::lock_guard lock(_postMutex);
    _posts.push_back(std::move(fn));
}

void Runtime::RunPosts() {
    std::vector<std::function<void()>> posts;
    {
        // The lock covers only the swap, so a posted function may call Post without deadlock; what
        // it posts runs in the next RunPosts.
        std::lock_guard lock(_postMutex);
        posts.swap(_posts);
    }
    for (auto& fn : posts) Guard(fn);
}

void Runtime::SendApplicationPause(bool paused) {
    ForEachComponent([&](Component& c) {
        // Disabled components are told too, as long as they are awake and their object is active.
        if (c._awoken && c._gameObject->_activeInHierarchy) Guard([&] { c.OnApplicationPause(paused); });
    });
}

void Runtime::SendApplicationFocus(bool focused) {
    ForEachComponent([&](Component& c) {
        if (c._awoken && c._gameObject->_activeInHierarchy) Guard([&] { c.OnApplicationFocus(focused); });
    });
    // Subscribers to the event hear of the change after the components.
    Guard([&] { OnApplicationFocusChanged.Raise(focused); });
}

void Runtime::SendApplicationQuit() {
    ForEachComponent([&](Component& c) {
        if (c._awoken && c._gameObject->_activeInHierarchy) Guard([&] { c.OnApplicationQuit(); });
    });
    Guard([&] { OnApplicationQuitting.Raise(); });
}

void Runtime::SendLowMemory() {
    // Low memory has no component callback here; only the event's subscribers are told.
    Guard([&] { OnLowMemory.Raise(); });
}

}  // namespace engine
