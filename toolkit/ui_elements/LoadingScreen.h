// LoadingScreen.h — the toolkit's loading screen: survives scene loads; this base kind shows and hides nothing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace toolkit::UIElements {

class LoadingScreen : public engine::Behaviour {
public:
    virtual void Show() {}
    virtual void Hide() {}

    static void Describe(engine::TypeBuilder<LoadingScreen>& b) { b.Name("toolkit::UIElements::LoadingScreen"); }

protected:
    void Awake() override;
};

}  // namespace toolkit::UIElements
