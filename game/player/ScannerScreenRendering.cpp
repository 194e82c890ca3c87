/*
 * Sets the render queue once at start, and does nothing if the object has no mesh renderer or
 * material.
 */
#include "game/player/ScannerScreenRendering.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace game {

void ScannerScreenRendering::Start() {
    if (auto* renderer = GetComponent<engine::MeshRenderer>())
        if (engine::Material* material = renderer->material()) material->SetRenderQueue(kScreenRenderQueue);
}

}  // namespace game
