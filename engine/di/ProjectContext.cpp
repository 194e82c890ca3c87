/*
 * Ties a Container to the runtime through a pre-awake hook that is registered for as long as the
 * context lives. Installers collect in a list until Install consumes it, either on an explicit
 * call or from the hook, when the scene of a waking root holds installers that have not run. Once
 * installed, the hook goes straight to injecting the root it is given.
 */
#include "engine/di/ProjectContext.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/di/MonoInstaller.h"

namespace engine::di {

ProjectContext::ProjectContext(Runtime& runtime)
    : _runtime(runtime), _container(std::make_unique<Container>()) {
    _hookId = _runtime.AddPreAwakeHook([this](GameObject& root) { OnPreAwake(root); });
}

ProjectContext::~ProjectContext() {
    _runtime.RemovePreAwakeHook(_hookId);
}

void ProjectContext::AddInstaller(std::function<void(Container&)> installer) {
    if (_installed) {
        Debug::LogWarning("An installer was added after the project context was installed; it will not run.");
        return;
    }
    _installers.push_back(std::move(installer));
}

void ProjectContext::AddInstaller(MonoInstaller& installer) {
    // Holds a Ref, not a pointer: an installer destroyed before Install is skipped.
    AddInstaller([ref = Ref<MonoInstaller>(&installer)](Container& c) {
        if (MonoInstaller* m = ref.Get()) m->RunInstallBindings(c);
    });
}

Transform& ProjectContext::GetTransform() {
    if (!_root) {
        GameObject& root = GameObject::Create(_runtime, "ProjectContext");
        DontDestroyOnLoad(root);
        _root = Ref<GameObject>(&root);
    }
    return _root->GetTransform();
}

void ProjectContext::Install() {
    if (_installed) return;
    // Set before any installer runs, so an installer that calls Install again returns at once and
    // one that calls AddInstaller gets the warning.
    _installed = true;
    _container->SetDefaultParent(&GetTransform());
    auto installers = std::move(_installers);
    _installers.clear();
    for (auto& install : installers) install(*_container);
    _container->Build();
}

void ProjectContext::OnPreAwake(GameObject& root) {
    if (!_installed) {
        // The whole scene is in place when its batch ends, so installers anywhere in it run before any of
        // its objects is injected.
        std::vector<MonoInstaller*> found;
        if (Scene* scene = root.GetScene())
            for (auto& sceneRoot : scene->RootObjects())
                for (MonoInstaller* m : sceneRoot->GetComponentsInChildren<MonoInstaller>(true))
                    if (!m->HasInstalled()) found.push_back(m);
        // Without installers the context stays open for a later Install, and this root is not
        // injected.
        if (found.empty()) return;
        for (MonoInstaller* m : found) AddInstaller(*m);
        Install();
    }
    _container->InjectGameObject(root, /*onlyAsleep=*/true);
    // Catches installers that arrive after installation, with a later scene or template.
    for (MonoInstaller* m : root.GetComponentsInChildren<MonoInstaller>(true))
        if (!m->HasInstalled())
            Debug::LogWarning("The installer on '" + m->GetGameObject().Name() +
                              "' did not run: the project context was already installed.");
}

}  // namespace engine::di
