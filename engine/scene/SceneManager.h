// SceneManager.h — scenes in the build, loaded and unloaded over several frames.
//
// <assets root>/build.json: { "scenes": ["Bootstrap", "BackgroundScene", ...], "firstScene": "Bootstrap" }; a scene's
// build index is its place in that list and its file is <assets root>/scenes/<Name>.json:
//
//   { "layers": { "9": "Enemy" },                                   (optional: more layer names)
//     "objects": [
//       { "id": "player", "name": "Player", "position": [0, 0, 2], "components": [ ... ], "children": [ ... ] },
//       { "id": "alien1", "template": "Humanoids/Alien", "name": "Alien", "position": [1.5, 0, -6],
//         "overrides": { "game::Humanoid": { "_runSpeed": 4, "_target": {"ref": "player"} } } } ] }
//
// Objects are as in Template.h. A "template" entry makes an instance of that template; it may also give "id",
// "name", "tag", "layer", "active", the pose, "overrides" (fields per component type of the instance's root,
// read after the template's own, with references into this file), and extra "children" and "components".
//
// A load, by frame: the request (progress 0); the file is read and checked (0.5); ready (0.9: it waits there
// while AllowSceneActivation is false); the scene is made in one batch (pre-awake hooks see every object first,
// inactive ones too, then Awake and OnEnable run; a Single load closes every other open scene except
// DontDestroyOnLoad first), it becomes active when the load is Single, OnSceneLoaded is raised, and in that same
// frame the new objects run Start and Update; at the frame's end the operation is done (1). The type registry's
// start-up hooks run around the runtime's first scene: BeforeFirstScene before its objects are made,
// AfterFirstScene once it has loaded (after OnSceneLoaded). Broken content logs
// one error naming the file and JSON path and loads nothing (the operation is done and Failed()). Operations run
// one after another in request order.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/AsyncOperation.h"

namespace engine {

class Scene;

enum class LoadSceneMode { Single, Additive };

class SceneManager final : public RuntimeModule {
public:
    explicit SceneManager(Runtime& runtime);
    ~SceneManager() override;

    // The current runtime's scene manager.
    static SceneManager& Current();

    // Null (with the usual log line) for a name that is not in the build.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Null for a name that is not open, or when it is the last open scene. The scene's objects get OnDisable and
    // OnDestroy in the next frame, then OnSceneUnloaded is raised; the operation is done at that frame's end.
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene& scene);
    // Loads the build's "firstScene" (Single); null when the build names none.
    std::shared_ptr<AsyncOperation> LoadFirstScene();

    Scene* GetActiveScene() const;
    // False for a scene that is not open or is DontDestroyOnLoad.
    bool SetActiveScene(Scene& scene);
    Scene* GetSceneByName(std::string_view name) const;
    // Open scenes, in open order, DontDestroyOnLoad left out.
    int SceneCount() const;
    Scene* GetSceneAt(int index) const;

    // The build's scene names, in build order, and the first scene ("" when none).
    const std::vector<std::string>& BuildScenes();
    const std::string& FirstScene();
    int BuildIndexOf(std::string_view name);

    // After Awake and OnEnable of the new scene's objects, before their Start.
    Event<Scene&, LoadSceneMode> OnSceneLoaded;
    // After the scene's objects were destroyed. The Scene given is a closed stand-in with the scene's name and
    // build index, valid during the call.
    Event<Scene&> OnSceneUnloaded;
    // The old scene is null when it was closed by the change.
    Event<Scene*, Scene&> OnActiveSceneChanged;

    std::size_t PendingCount() const { return _queue.size(); }

private:
    struct Operation;
    void ReadBuild();
    void RunQueue();
    void FinishFrame();
    bool Advance(Operation& op);
    void Activate(Operation& op);
    void Unload(Operation& op);
    void CloseScene(Scene& scene);
    void NoteActiveScene();
    void RunStartupHooks(StartupStage stage);

    Runtime& _runtime;
    std::vector<std::unique_ptr<Operation>> _queue;
    std::vector<std::shared_ptr<AsyncOperation>> _finishing;
    std::vector<std::string> _buildScenes;
    std::string _firstScene;
    std::string _buildRoot;  // the root build.json was read from
    Ref<Scene> _knownActive;
    int _inputHook = 0;
    int _endHook = 0;
    bool _ranBeforeFirstScene = false;
    bool _ranAfterFirstScene = false;
};

}  // namespace engine
