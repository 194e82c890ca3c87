// RenderTweens.h — tweens of material properties, sprite colours and blend-shape weights.
// Each targets the object it changes (it ends silently with it; KillByTarget finds it). Tween a
// renderer's own material instance (Renderer::material()) unless every user of the asset should change.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/tween/Tween.h"

namespace engine {
class Material;
class SkinnedMeshRenderer;
class SpriteRenderer;
}  // namespace engine

namespace engine::tween {

Tween MaterialFloat(Material& material, std::string property, float end, float duration);
Tween MaterialColor(Material& material, std::string property, glm::vec4 end, float duration);
// The main colour, "_Color".
Tween MaterialColor(Material& material, glm::vec4 end, float duration);
Tween MaterialVector(Material& material, std::string property, glm::vec4 end, float duration);
Tween TextureOffset(Material& material, std::string property, glm::vec2 end, float duration);

Tween Color(SpriteRenderer& sprite, glm::vec4 end, float duration);
Tween Alpha(SpriteRenderer& sprite, float end, float duration);

Tween BlendShapeWeight(SkinnedMeshRenderer& mesh, int index, float end, float duration);

}  // namespace engine::tween
