// ExtensionMethods.h — small vector, colour, easing and layer helpers.
#pragma once

#include <cstdint>
#include <string_view>

#include <glm/glm.hpp>

namespace engine {
class GameObject;
}

namespace game {

class ExtensionMethods {
public:
    ExtensionMethods() = delete;

    // The pivot-to-point direction turned by sign × -90 degrees about the vertical, at `radius` from pivot.
    static glm::vec3 GetPerpendicularPoint(glm::vec3 point, glm::vec3 pivot, float radius, std::int16_t sign = 1);
    static glm::vec3 ToLocalPoint(glm::vec3 vector, glm::vec2 _screenSize, float _cameraSize);
    static glm::vec3 GetPointRelativeToCenter(glm::vec3 vector, glm::vec2 _screenSize);
    static glm::vec3 PointByVector(glm::vec3 startPoint, float range, glm::vec3 nextPoint);
    // An HTML colour ("#rgb", "#rrggbb", "#rgba", "#rrggbbaa" or a colour name); (0, 0, 0, 0) when it does not parse.
    static glm::vec4 ToColor(std::string_view hexColor);

    // Eased progress at `time` of `duration`.
    static float GetSigmoidValue(float time, float duration);
    static float GetLinearValue(float time, float duration);
    static float GetEaseInCubic(float time, float duration);
    static float GetEeseOutCubic(float time, float duration);
    static float GetEaseInOutSine(float time, float duration);
    static float GetEaseOutSine(float time, float duration);

    static void SetGameLayerRecursive(engine::GameObject& obj, std::string_view layerName);
    static float ToAbsolute(glm::vec3 vector);
    static glm::vec3 ToVector3(float value) { return glm::vec3(value); }
    // The point's place in the UI camera (the second enabled camera), in screen pixels, z 0.
    static glm::vec3 GlobalToUIPosition(glm::vec3 globalPosition);
};

}  // namespace game
