// MonoInstaller.h — an installer that lives on a scene object, so its bindings can use authored fields
// (data assets, templates) and its own transform.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace engine::di {

class Container;

class MonoInstaller : public Behaviour {
public:
    // Called once by the project context, before the container is built.
    void RunInstallBindings(Container& container);
    bool HasInstalled() const { return _installed; }

    static void Describe(TypeBuilder<MonoInstaller>& b) { b.Name("engine::di::MonoInstaller"); }

protected:
    // Declares this installer's bindings into GetContainer().
    virtual void InstallBindings() = 0;
    // The container being built; valid from the install step for as long as the context lives.
    Container& GetContainer() const;

private:
    Container* _container = nullptr;
    bool _installed = false;
};

}  // namespace engine::di
