#include "engine/tween/RenderTweens.h"

#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/detail/ObjectValue.h"

namespace engine::tween {

using detail::ObjectValue;

Tween MaterialFloat(Material& material, std::string property, float end, float duration) {
    const int id = Material::PropertyToID(property);
    return ObjectValue<float>(
        material, [id](Material& m) { return m.GetFloat(id); }, [id](Material& m, float v) { m.SetFloat(id, v); },
        end, duration);
}

Tween MaterialColor(Material& material, std::string property, glm::vec4 end, float duration) {
    const int id = Material::PropertyToID(property);
    return ObjectValue<glm::vec4>(
        material, [id](Material& m) { return m.GetColor(id); }, [id](Material& m, glm::vec4 c) { m.SetColor(id, c); },
        end, duration);
}

Tween MaterialColor(Material& material, glm::vec4 end, float duration) {
    return MaterialColor(material, "_Color", end, duration);
}

Tween MaterialVector(Material& material, std::string property, glm::vec4 end, float duration) {
    const int id = Material::PropertyToID(property);
    return ObjectValue<glm::vec4>(
        material, [id](Material& m) { return m.GetVector(id); },
        [id](Material& m, glm::vec4 v) { m.SetVector(id, v); }, end, duration);
}

Tween TextureOffset(Material& material, std::string property, glm::vec2 end, float duration) {
    return ObjectValue<glm::vec2>(
        material, [property](Material& m) { return m.GetTextureOffset(property); },
        [property](Material& m, glm::vec2 o) { m.SetTextureOffset(property, o); }, end, duration);
}

Tween Color(SpriteRenderer& sprite, glm::vec4 end, float duration) {
    return ObjectValue<glm::vec4>(
        sprite, [](SpriteRenderer& s) { return s.Color(); }, [](SpriteRenderer& s, glm::vec4 c) { s.SetColor(c); },
        end, duration);
}

Tween Alpha(SpriteRenderer& sprite, float end, float duration) {
    return ObjectValue<float>(
        sprite, [](SpriteRenderer& s) { return s.Color().a; },
        [](SpriteRenderer& s, float a) {
            glm::vec4 c = s.Color();
            c.a = a;
            s.SetColor(c);
        },
        end, duration);
}

Tween BlendShapeWeight(SkinnedMeshRenderer& mesh, int index, float end, float duration) {
    return ObjectValue<float>(
        mesh, [index](SkinnedMeshRenderer& m) { return m.GetBlendShapeWeight(index); },
        [index](SkinnedMeshRenderer& m, float w) { m.SetBlendShapeWeight(index, w); }, end, duration);
}

}  // namespace engine::tween
