// CutoutMaskUI.h — the tutorial's dark overlay: an image drawn where no mask is (stencil comparison "not
// equal", 6). The renderer asks for its material every frame, so the copy is made once and remade only
// when the base material changes.
#pragma once

#include <memory>

#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"

namespace framework {

class CutoutMaskUI final : public engine::Image {
public:
    static constexpr int NotEqual = 6;

    const engine::Material* MaterialForRendering() override;

    static void Describe(engine::TypeBuilder<CutoutMaskUI>& b) { b.Name("framework::CutoutMaskUI").Base<engine::Image>(); }

private:
    std::unique_ptr<engine::Material> _cutout;
    engine::Ref<const engine::Material> _copiedFrom;
    bool _copiedFromDefault = false;
};

}  // namespace framework
