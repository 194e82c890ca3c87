// ProjectContext.h — the dependency-injection context of the whole run: it runs the installers once,
// builds the container and then injects every object that a scene load or template instantiation creates,
// before its Awake (objects under inactive parents included).
//
//   auto& context = runtime.GetModule<engine::di::ProjectContext>();
//   context.AddInstaller([](engine::di::Container& c) { c.Bind<IClock>().To<Clock>().FromNew(); });
//   context.Install();
//
// Or put MonoInstaller components into the first scene: when that scene loads and the context is not yet
// installed, its installers run (in hierarchy order) before anything in the scene wakes. Create the module
// before loading that scene.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace engine::di {

class Container;
class MonoInstaller;

class ProjectContext final : public RuntimeModule {
public:
    explicit ProjectContext(Runtime& runtime);
    ~ProjectContext() override;

    static ProjectContext& Of(Runtime& runtime) { return runtime.GetModule<ProjectContext>(); }
    static ProjectContext& Current() { return Of(Runtime::Current()); }

    // Installers run in the order they were added.
    void AddInstaller(std::function<void(Container&)> installer);
    void AddInstaller(MonoInstaller& installer);
    // Runs the installers and builds the container, once; later calls do nothing. An exception from an
    // installer or from building reaches the caller (the context then counts as installed).
    void Install();
    bool IsInstalled() const { return _installed; }

    Container& GetContainer() { return *_container; }
    // The context's own object, kept across scene loads: the parent of template instances bound without one.
    Transform& GetTransform();

private:
    void OnPreAwake(GameObject& root);

    Runtime& _runtime;
    std::unique_ptr<Container> _container;
    std::vector<std::function<void(Container&)>> _installers;
    Ref<GameObject> _root;
    int _hookId = 0;
    bool _installed = false;
};

}  // namespace engine::di
