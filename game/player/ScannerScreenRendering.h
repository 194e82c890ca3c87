// ScannerScreenRendering.h — draws the scanner's screen after everything else (render queue 4000), so the
// bodies its stencil mask reveals show through it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class ScannerScreenRendering final : public engine::Behaviour {
public:
    static constexpr int kScreenRenderQueue = 4000;

    static void Describe(engine::TypeBuilder<ScannerScreenRendering>& b) { b.Name("game::ScannerScreenRendering"); }

protected:
    void Start() override;
};

}  // namespace game
