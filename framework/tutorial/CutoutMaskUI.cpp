/*
 * Hands the renderer a private copy of the image's material with its stencil comparison changed,
 * leaving the shared base untouched.
 */
#include "framework/tutorial/CutoutMaskUI.h"

namespace framework {

const engine::Material* CutoutMaskUI::MaterialForRendering() {
    const engine::Material* base = Image::MaterialForRendering();
    // With no base there is no pointer to compare, so the flag tells whether the present copy was
    // made from the default.
    const bool same = _cutout && (base ? _copiedFrom.Get() == base : _copiedFromDefault);
    if (same) return _cutout.get();
    if (base) {
        _cutout = std::make_unique<engine::Material>(*base);
    } else {
        // The default UI material: unlit and blended.
        _cutout = std::make_unique<engine::Material>("UI/Default");
        _cutout->SetRenderQueue(engine::RenderQueue::Transparent);
    }
    _copiedFrom = base;
    _copiedFromDefault = !base;
    _cutout->SetInt("_StencilComp", NotEqual);
    return _cutout.get();
}

}  // namespace framework
