// Runtime.h — one running game: its scenes, clock, log, coroutines, tasks and modules.
//
// One frame (Step) runs, in this order:
//   1. Input          — phase hooks (the backend's pointer and window events)
//   2. Fixed steps    — pending Starts, then as many FixedUpdate passes (and FixedStep hooks) as the
//                        elapsed game time needs, at the fixed delta (0.02 s by default)
//   3. Update         — pending Starts, then Update
//   4. Coroutines     — ordinary coroutine resumptions, then due task timers and next-frame callbacks
//   5. LateUpdate
//   6. Tweens         — phase hooks
//   7. Render         — phase hooks
//   8. End of frame   — WaitForEndOfFrame resumptions
//   9. Destroy queue  — objects and components destroyed this frame (or whose delay ran out)
//  10. Posts          — callbacks posted from other threads
//  11. Frame end      — phase hooks (the key-value store makes the frame's writes durable)
// Components are called in hierarchy order: scenes in open order, parents before children, components
// in their order on the object. A callback that throws is logged and the frame goes on.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "engine/core/CoroutineScheduler.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/core/SystemInfo.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"

namespace engine {

class Scene;
class GameObject;
class Component;

enum class FramePhase { Input, FixedStep, Tweens, Render, FrameEnd };

// A subsystem owned by the runtime (tweens, physics, assets, ...), created on first use.
class RuntimeModule {
public:
    virtual ~RuntimeModule() = default;
};

namespace detail {
// Each module type's place in every runtime's table of modules, handed out on first use: modules are
// looked up several times a frame, and comparing type names costs a string compare per module.
std::size_t NewModuleSlot();
template <class T>
std::size_t ModuleSlot() {
    static const std::size_t slot = NewModuleSlot();
    return slot;
}
}  // namespace detail

class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime that static accessors (Time, Debug, GameObject::Create...) route to.
    static Runtime& Current();
    static Runtime* CurrentOrNull();
    void MakeCurrent();

    // Runs one frame that advances the clock by `unscaledDelta` real seconds.
    void Step(float unscaledDelta);

    TimeState& GetTime() { return _time; }
    const TimeState& GetTime() const { return _time; }
    // The log keeps this many latest lines in memory (a test harness keeps them all).
    static constexpr std::size_t KeptLogLines = 200;
    Logger& GetLogger() { return _logger; }
    CoroutineScheduler& Coroutines() { return _coroutines; }
    TaskScheduler& Tasks() { return _tasks; }
    std::mt19937& RandomEngine() { return _random; }
    ScreenState& GetScreen() { return _screen; }
    GraphicsDevice& GetGraphicsDevice() { return _graphicsDevice; }

    // Scenes. The first scene made becomes the active one.
    Scene& CreateScene(std::string name, int buildIndex = -1);
    // Destroys the scene's objects now (OnDisable, OnDestroy) and closes it.
    void CloseScene(Scene& scene);
    Scene* ActiveScene() const { return _activeScene; }
    bool SetActiveScene(Scene& scene);
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return _scenes; }
    Scene* FindScene(std::string_view name) const;
    Scene& DontDestroyOnLoadScene();
    bool IsDontDestroyOnLoad(const Scene& scene) const { return &scene == _dontDestroyOnLoad; }

    // While a batch is open, new objects wait; when the outermost batch ends, the pre-awake hooks see
    // each waiting root, then their lifecycle runs (Awake, OnEnable) in hierarchy order.
    void BeginBatch();
    void EndBatch();
    bool InBatch() const { return _batchDepth > 0; }
    int AddPreAwakeHook(std::function<void(GameObject&)> hook);
    void RemovePreAwakeHook(int id);

    int AddPhaseHook(FramePhase phase, std::function<void()> hook);
    void RemovePhaseHook(int id);

    template <class T>
    T& GetModule() {
        if (T* found = FindModule<T>()) return *found;
        auto created = std::make_unique<T>(*this);
        T& ref = *created;
        const std::size_t slot = detail::ModuleSlot<T>();
        if (slot >= _moduleBySlot.size()) _moduleBySlot.resize(slot + 1, nullptr);
        _moduleBySlot[slot] = created.get();
        _modules.emplace_back(slot, std::move(created));
        return ref;
    }
    template <class T>
    T* FindModule() const {
        const std::size_t slot = detail::ModuleSlot<T>();
        return slot < _moduleBySlot.size() ? static_cast<T*>(_moduleBySlot[slot]) : nullptr;
    }

    // Thread-safe: runs `fn` on the main thread at the end of the next frame.
    void Post(std::function<void()> fn);

    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();
    void SendLowMemory();
    // The same notices for objects that are not components, raised after the components were told (a handler's
    // error is logged).
    Event<bool> OnApplicationFocusChanged;
    Event<> OnApplicationQuitting;
    Event<> OnLowMemory;
    void RequestQuit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }

    // Runs a callback into game code: an exception is logged, never propagated into the frame.
    template <class F>
    void Guard(F&& f) {
        try {
            f();
        } catch (...) {
            Debug::LogCurrentException();
        }
    }

    // Internal: used by GameObject and Component.
    void QueueDestroy(Object& object, float delay);
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void MarkDispatchDirty() {
        _dispatchDirty = true;
        ++_structureVersion;
    }
    // Changes whenever an object or component comes, goes, is marked for destruction or moves in the
    // hierarchy: a lookup of components up or down the tree stays good while it stands still.
    std::uint64_t StructureVersion() const { return _structureVersion; }
    // The component was enabled or its object activated: its dispatch entries are no longer idle.
    void WakeDispatch(Component& component);
    // The component has nothing to do in Update until WakeDispatch: the pass steps over it meanwhile.
    void IdleUpdate(Component& component);
    void ActivateTree(GameObject& root);
    void DeactivateTree(GameObject& root);
    void AwakeComponent(Component& component);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void NoteBatchRoot(GameObject& root);
    void MarkDestroyPending(Object& object);

private:
    void RunStarts();
    void FixedSteps();
    void DispatchUpdate();
    void DispatchLateUpdate();
    void RebuildDispatch();
    void RunHooks(FramePhase phase);
    void ProcessDestroyQueue();
    void RunPosts();
    void ForEachComponent(const std::function<void(Component&)>& fn);
    void DestroyTree(GameObject& object);

    Logger _logger;
    TimeState _time;
    CoroutineScheduler _coroutines{_time};
    TaskScheduler _tasks{_time};
    std::mt19937 _random{std::random_device{}()};
    ScreenState _screen;
    GraphicsDevice _graphicsDevice;

    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene* _activeScene = nullptr;
    Scene* _dontDestroyOnLoad = nullptr;

    struct DispatchEntry {
        Component* component;
        std::shared_ptr<detail::LifeToken> life;
    };
    // One pass's components in hierarchy order. An idle one was found disabled or inactive and has not been
    // enabled or activated since: the pass skips it without reading the component. One bit per entry says
    // it is awake, so a pass steps over idle ones 64 at a time.
    struct DispatchList {
        std::vector<DispatchEntry> entries;
        std::vector<std::uint64_t> awake;
        std::uint64_t allAliveAt = ~std::uint64_t{0};  // the count of deaths when every entry was alive
        void Clear() {
            entries.clear();
            awake.clear();
        }
        void Add(DispatchEntry e) {
            if (entries.size() % 64 == 0) awake.push_back(0);
            awake.back() |= std::uint64_t{1} << (entries.size() % 64);
            entries.push_back(std::move(e));
        }
        void SetAwake(std::size_t i, bool on) {
            const std::uint64_t bit = std::uint64_t{1} << (i % 64);
            awake[i / 64] = on ? awake[i / 64] | bit : awake[i / 64] & ~bit;
        }
    };
    // Runs one dispatch pass; `wants` is the component's flag for the pass, `call` the callback.
    template <class Wants, class Call>
    void Dispatch(DispatchList& list, Wants wants, Call call);
    DispatchList _updateList, _fixedList, _lateList;
    bool _dispatchDirty = true;
    std::uint64_t _structureVersion = 1;
    std::vector<Ref<Component>> _pendingStarts;

    struct PendingDestroy {
        Ref<Object> object;
        double due;
    };
    std::vector<PendingDestroy> _destroyQueue;

    int _batchDepth = 0;
    std::vector<Ref<GameObject>> _batchRoots;
    std::vector<std::pair<int, std::function<void(GameObject&)>>> _preAwakeHooks;

    struct Hook {
        int id;
        FramePhase phase;
        std::function<void()> fn;
    };
    std::vector<Hook> _hooks;
    int _nextHookId = 1;

    std::vector<std::pair<std::size_t, std::unique_ptr<RuntimeModule>>> _modules;  // slot, module; in creation order
    std::vector<RuntimeModule*> _moduleBySlot;

    std::mutex _postMutex;
    std::vector<std::function<void()>> _posts;

    int _targetFrameRate = -1;
    bool _quitRequested = false;
    bool _shuttingDown = false;
    Runtime* _previousCurrent = nullptr;
};

}  // namespace engine
