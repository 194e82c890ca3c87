/*
 * Runs scene loads and unloads as a queue driven by two phase hooks. An accepted request appends
 * an Operation and returns its handle; in a later frame's Input phase RunQueue() moves the front
 * one a step forward through Advance(), and at FrameEnd FinishFrame() completes the handles that
 * ended. Activate() and Unload() change the runtime's scenes, then NoteActiveScene() compares the
 * active scene with _knownActive to raise the change event. Names to load are checked against
 * build.json, which ReadBuild() reads again only when the assets root changes.
 */
#include "engine/scene/SceneManager.h"

#include <fstream>
#include <sstream>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetFile.h"
#include "engine/assets/ObjectBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/JsonParse.h"

namespace engine {

namespace {
// The runtime's DontDestroyOnLoad scene, told apart without creating it.
bool IsDontDestroyOnLoad(const Scene& scene) {
    // Scenes loaded from the build have an index of 0 or more, so one that shares this name is not
    // mistaken for it.
    return scene.BuildIndex() == -1 && scene.Name() == "DontDestroyOnLoad";
}
}  // namespace

// One queued request. For a load, stage is the next step (0 reads the file, 1 reports ready, 2
// activates); an unload takes one step and ignores it. The handle is shared with the caller and
// outlives the queue entry.
struct SceneManager::Operation {
    enum class Kind { Load, Unload };
    Kind kind = Kind::Load;
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
    int buildIndex = -1;
    Ref<Scene> target;  // of an unload
    long long requestFrame = 0;
    int stage = 0;
    std::shared_ptr<const detail::AssetFile> file;
    std::shared_ptr<AsyncOperation> handle = std::make_shared<AsyncOperation>();
};

// _knownActive starts at the runtime's current scene, so the first comparison reports only a real
// change. Both hooks capture this, so the destructor has to remove them.
SceneManager::SceneManager(Runtime& runtime) : _runtime(runtime), _knownActive(runtime.ActiveScene()) {
    _inputHook = _runtime.AddPhaseHook(FramePhase::Input, [this] { RunQueue(); });
    _endHook = _runtime.AddPhaseHook(FramePhase::FrameEnd, [this] { FinishFrame(); });
}

SceneManager::~SceneManager() {
    _runtime.RemovePhaseHook(_inputHook);
    _runtime.RemovePhaseHook(_endHook);
}

SceneManager& SceneManager::Current() { return Runtime::Current().GetModule<SceneManager>(); }

// ---- build settings ----

void SceneManager::ReadBuild() {
    AssetDatabase& database = _runtime.GetModule<AssetDatabase>();
    const std::string root = database.RootFolder().string();
    if (root == _buildRoot) return;
    // Recorded before the file is opened, so a missing or broken build.json is reported once for
    // this root, not on every lookup.
    _buildRoot = root;
    _buildScenes.clear();
    _firstScene.clear();
    std::ifstream in(database.RootFolder() / "build.json", std::ios::binary);
    if (!in) {
        Debug::LogWarning("build.json: not found in " + root + "; no scene is in the build");
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        auto doc = ParseJson(text.str(), /*allowComments=*/true);
        if (!doc.is_object()) throw ContentError("build.json: /: expected { \"scenes\": [...] }");
        for (auto it = doc.begin(); it != doc.end(); ++it)
            if (it.key() != "scenes" && it.key() != "firstScene" && it.key() != "$comment")
                throw ContentError("build.json: /" + it.key() + ": unknown key '" + it.key() + "'");
        const auto& scenes = doc.value("scenes", nlohmann::json::array());
        if (!scenes.is_array()) throw ContentError("build.json: /scenes: expected an array of scene names");
        for (std::size_t i = 0; i < scenes.size(); ++i) {
            if (!scenes[i].is_string())
                throw ContentError("build.json: /scenes/" + std::to_string(i) + ": expected a scene name");
            _buildScenes.push_back(scenes[i].get<std::string>());
        }
        if (doc.contains("firstScene")) {
            if (!doc["firstScene"].is_string()) throw ContentError("build.json: /firstScene: expected a scene name");
            _firstScene = doc["firstScene"].get<std::string>();
            bool listed = false;
            for (auto& s : _buildScenes) listed = listed || s == _firstScene;
            if (!listed) throw ContentError("build.json: /firstScene: '" + _firstScene + "' is not in \"scenes\"");
        } else if (!_buildScenes.empty()) {
            _firstScene = _buildScenes.front();
        }
    } catch (const nlohmann::json::exception& e) {
        // Names read before the error are dropped too: a bad entry at index 3 leaves no scenes in
        // the build, not the first three.
        _buildScenes.clear();
        _firstScene.clear();
        Debug::LogError(std::string("build.json: /: invalid JSON (") + e.what() + ")");
    } catch (const ContentError& e) {
        _buildScenes.clear();
        _firstScene.clear();
        Debug::LogError(e.what());
    }
}

const std::vector<std::string>& SceneManager::BuildScenes() {
    ReadBuild();
    return _buildScenes;
}

const std::string& SceneManager::FirstScene() {
    ReadBuild();
    return _firstScene;
}

int SceneManager::BuildIndexOf(std::string_view name) {
    ReadBuild();
    for (std::size_t i = 0; i < _buildScenes.size(); ++i)
        if (_buildScenes[i] == name) return static_cast<int>(i);
    return -1;
}

// ---- requests ----

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    int index = BuildIndexOf(name);
    if (index < 0) {
        Debug::LogError("Scene '" + std::string(name) +
                        "' couldn't be loaded because it has not been added to the build settings");
        return nullptr;
    }
    auto op = std::make_unique<Operation>();
    op->kind = Operation::Kind::Load;
    op->name = std::string(name);
    op->mode = mode;
    op->buildIndex = index;
    // RunQueue() passes over a request in its own frame. With nothing queued ahead and activation
    // allowed, a load requested in frame 10 is read in 11 (0.5), ready in 12 (0.9), and activated
    // and done in 13.
    op->requestFrame = _runtime.GetTime().frameCount;
    auto handle = op->handle;
    _queue.push_back(std::move(op));
    return handle;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadFirstScene() {
    const std::string& first = FirstScene();
    if (first.empty()) {
        Debug::LogError("build.json names no first scene");
        return nullptr;
    }
    return LoadSceneAsync(first, LoadSceneMode::Single);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    Scene* scene = GetSceneByName(name);
    return scene ? UnloadSceneAsync(*scene) : nullptr;
}

// Counts the open scenes that no queued unload targets, the given one included, and refuses if it
// is the last. With A and B open and A's unload queued, a request for B finds one staying and
// returns null, while a second request for A returns the first handle.
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene& scene) {
    if (!scene.IsLoaded() || IsDontDestroyOnLoad(scene)) return nullptr;
    int staying = 0;
    for (auto& s : _runtime.Scenes()) {
        if (IsDontDestroyOnLoad(*s)) continue;
        bool leaving = false;
        for (auto& op : _queue)
            if (op->kind == Operation::Kind::Unload && op->target.Get() == s.get()) {
                if (s.get() == &scene) return op->handle;  // already on its way out
                leaving = true;
            }
        if (!leaving) ++staying;
    }
    if (staying <= 1) {
        Debug::LogWarning("Unloading the last loaded scene '" + scene.Name() + "' is not supported.");
        return nullptr;
    }
    auto op = std::make_unique<Operation>();
    op->kind = Operation::Kind::Unload;
    op->name = scene.Name();
    op->target = Ref<Scene>(&scene);
    op->requestFrame = _runtime.GetTime().frameCount;
    auto handle = op->handle;
    _queue.push_back(std::move(op));
    return handle;
}

// ---- open scenes ----

Scene* SceneManager::GetActiveScene() const { return _runtime.ActiveScene(); }

bool SceneManager::SetActiveScene(Scene& scene) {
    Scene* old = _runtime.ActiveScene();
    if (!_runtime.SetActiveScene(scene)) return false;
    // Updated before the event is raised, so a later NoteActiveScene() does not report this change
    // again.
    _knownActive = Ref<Scene>(&scene);
    if (old != &scene) _runtime.Guard([&] { OnActiveSceneChanged.Raise(old, scene); });
    return true;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
    for (auto& s : _runtime.Scenes())
        if (!IsDontDestroyOnLoad(*s) && s->Name() == name) return s.get();
    return nullptr;
}

int SceneManager::SceneCount() const {
    int n = 0;
    for (auto& s : _runtime.Scenes())
        if (!IsDontDestroyOnLoad(*s)) ++n;
    return n;
}

Scene* SceneManager::GetSceneAt(int index) const {
    for (auto& s : _runtime.Scenes()) {
        if (IsDontDestroyOnLoad(*s)) continue;
        // DontDestroyOnLoad does not use up the index: with A, DontDestroyOnLoad and B open, index
        // 1 gives B. A negative index never meets 0 and ends in null.
        if (index-- == 0) return s.get();
    }
    return nullptr;
}

void SceneManager::NoteActiveScene() {
    Scene* now = _runtime.ActiveScene();
    Scene* known = _knownActive.Get();
    if (now == known) return;
    // When no scene is active the change is recorded but not raised, since the event needs a new
    // scene to refer to.
    _knownActive = Ref<Scene>(now);
    if (now) _runtime.Guard([&] { OnActiveSceneChanged.Raise(known, *now); });
}

// ---- the frame ----

void SceneManager::RunQueue() {
    if (_queue.empty()) return;
    // Handlers run inside Advance() may append requests. That can move the queue's pointers, but
    // not the Operation this refers to, and the front entry stays in front until it is erased
    // below.
    Operation& op = *_queue.front();
    if (op.requestFrame >= _runtime.GetTime().frameCount) return;
    // One step a frame, and an unfinished operation keeps its place, so a load held at 0.9 also
    // holds back the requests behind it.
    if (!Advance(op)) return;
    _finishing.push_back(op.handle);
    _queue.erase(_queue.begin());
}

void SceneManager::FinishFrame() {
    if (_finishing.empty()) return;
    auto finishing = std::move(_finishing);
    _finishing.clear();
    // Finish() overwrites the stored error with its argument, so the one left by Advance() or
    // Activate() is passed back in.
    for (auto& handle : finishing) handle->Finish(handle->GetState().error);
}

bool SceneManager::Advance(Operation& op) {
    if (op.kind == Operation::Kind::Unload) {
        Unload(op);
        return true;
    }
    switch (op.stage) {
        case 0: {
            const std::string path = "scenes/" + op.name + ".json";
            try {
                op.file = _runtime.GetModule<AssetDatabase>().LoadObjectFile(path);
                if (!op.file) throw ContentError(path + ": not found (scene '" + op.name + "' is in the build)");
            } catch (const std::exception& e) {
                Debug::LogError(e.what());
                op.handle->GetState().error = e.what();
                return true;
            }
            op.stage = 1;
            op.handle->SetProgress(0.5f);
            return false;
        }
        case 1:
            op.stage = 2;
            op.handle->SetProgress(0.9f);
            return false;
        default:
            if (!op.handle->AllowSceneActivation()) return false;
            Activate(op);
            return true;
    }
}

void SceneManager::RunStartupHooks(StartupStage stage) {
    for (auto& hook : TypeRegistry::Instance().StartupHooks(stage)) _runtime.Guard(hook);
}

void SceneManager::Activate(Operation& op) {
    if (!_ranBeforeFirstScene) {
        // Set even if this load then fails, so these hooks run once; the AfterFirstScene hooks
        // wait for the first load that succeeds.
        _ranBeforeFirstScene = true;
        RunStartupHooks(StartupStage::BeforeFirstScene);
    }
    AssetDatabase& database = _runtime.GetModule<AssetDatabase>();
    Scene& scene = _runtime.CreateScene(op.name, op.buildIndex);
    Ref<Scene> made(&scene);
    _runtime.BeginBatch();
    try {
        detail::ObjectBuilder builder(_runtime, database);
        builder.BuildScene(op.file, scene);
    } catch (const std::exception& e) {  // a ContentError, or a component that threw while being made
        // Closed through the runtime directly, so OnSceneUnloaded is not raised for a scene that
        // was never announced. The other scenes are closed further down, so a broken Single load
        // leaves them open.
        _runtime.CloseScene(scene);
        _runtime.EndBatch();
        NoteActiveScene();
        Debug::LogError(e.what());
        op.handle->GetState().error = e.what();
        return;
    }
    if (op.mode == LoadSceneMode::Single) {
        // Collected first because closing a scene changes the list being walked. Each Ref is read
        // again before use, as a handler for one scene may have closed another.
        std::vector<Ref<Scene>> others;
        for (auto& s : _runtime.Scenes())
            if (s.get() != &scene && !IsDontDestroyOnLoad(*s)) others.emplace_back(s.get());
        for (auto& s : others)
            if (Scene* other = s.Get()) CloseScene(*other);
    }
    _runtime.EndBatch();  // pre-awake hooks, then Awake and OnEnable
    Scene* loaded = made.Get();
    if (!loaded) {  // closed again by its own Awake
        NoteActiveScene();
        return;
    }
    // Set on the runtime, not through this class's SetActiveScene(), so the change is left for
    // NoteActiveScene() to report, together with any made by closing the other scenes.
    if (op.mode == LoadSceneMode::Single) _runtime.SetActiveScene(*loaded);
    NoteActiveScene();
    _runtime.Guard([&] { OnSceneLoaded.Raise(*loaded, op.mode); });
    if (!_ranAfterFirstScene) {
        _ranAfterFirstScene = true;
        RunStartupHooks(StartupStage::AfterFirstScene);
    }
}

void SceneManager::Unload(Operation& op) {
    Scene* scene = op.target.Get();
    if (!scene) return;  // already gone
    CloseScene(*scene);
    NoteActiveScene();
}

void SceneManager::CloseScene(Scene& scene) {
    // Name and index are copied before the runtime closes the scene, because handlers run after
    // that and still need to know which one it was.
    Scene closed(scene.Name(), scene.BuildIndex());
    closed.SetLoaded(false);
    _runtime.CloseScene(scene);
    _runtime.Guard([&] { OnSceneUnloaded.Raise(closed); });
}

}  // namespace engine
