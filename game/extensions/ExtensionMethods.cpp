/*
 * Free-standing calculations on points, colours and eased time, plus two helpers that touch the
 * engine: one writes layers through an object tree, the other reads the cameras and the screen
 * size. Nothing is kept between calls. Directions go through Normalized, so coincident points give
 * a zero direction instead of NaN. The easing curves share one time ratio, and both colour
 * notations end in the same hex parser.
 */
#include "game/extensions/ExtensionMethods.h"

#include <array>
#include <cctype>
#include <cmath>
#include <string>
#include <utility>

#include <glm/gtc/constants.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/math/MathUtil.h"
#include "engine/render/Camera.h"
#include "game/extensions/WorldMath.h"

namespace game {

namespace {

// Returns -1 for a character that is no hex digit. The cast to unsigned char matters because
// std::tolower is undefined for negative char values.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// "#" followed by 3, 4, 6 or 8 hex digits; short forms double each digit.
bool ParseHex(std::string_view hex, glm::vec4& colour) {
    const std::size_t n = hex.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return false;
    const bool shortForm = n <= 4;
    const std::size_t channels = shortForm ? n : n / 2;
    // Alpha starts at 1, so the 3 and 6 digit forms, which fill three channels, come out opaque.
    glm::vec4 out(0.0f, 0.0f, 0.0f, 1.0f);
    for (std::size_t i = 0; i < channels; ++i) {
        int value = 0;
        if (shortForm) {
            const int d = HexDigit(hex[i]);
            if (d < 0) return false;
            // Times 17 repeats the digit: 8 becomes 136, which is 0x88, and f becomes 255.
            value = d * 17;
        } else {
            const int high = HexDigit(hex[2 * i]);
            const int low = HexDigit(hex[2 * i + 1]);
            if (high < 0 || low < 0) return false;
            value = high * 16 + low;
        }
        out[static_cast<glm::length_t>(i)] = static_cast<float>(value) / 255.0f;
    }
    // Written only once every digit has parsed, so a failed parse leaves the caller's value alone.
    colour = out;
    return true;
}

// Names are lower case because ToColor lowers its input before comparing, and the values carry no
// "#" because ParseHex takes bare digits.
constexpr std::array<std::pair<std::string_view, std::string_view>, 22> kColourNames{{
    {"red", "ff0000"},   {"cyan", "00ffff"},   {"blue", "0000ff"},    {"darkblue", "0000a0"}, {"lightblue", "add8e6"},
    {"purple", "800080"}, {"yellow", "ffff00"}, {"lime", "00ff00"},    {"fuchsia", "ff00ff"},  {"white", "ffffff"},
    {"silver", "c0c0c0"}, {"grey", "808080"},   {"black", "000000"},   {"orange", "ffa500"},   {"brown", "a52a2a"},
    {"maroon", "800000"}, {"green", "008000"},  {"olive", "808000"},   {"navy", "000080"},     {"teal", "008080"},
    {"aqua", "00ffff"},   {"magenta", "ff00ff"},
}};

// The ratio is not clamped, so 3 of 2 seconds gives 1.5; callers keep time within 0..duration and
// duration above zero.
float Progress(float time, float duration) { return time / duration; }

}  // namespace

// A turn about the vertical keeps the height part of the direction. When point and pivot coincide,
// the result is the pivot itself.
glm::vec3 ExtensionMethods::GetPerpendicularPoint(glm::vec3 point, glm::vec3 pivot, float radius, std::int16_t sign) {
    const glm::quat turn = engine::EulerToQuat(glm::vec3(0.0f, static_cast<float>(sign) * -90.0f, 0.0f));
    return pivot + Normalized(turn * (point - pivot)) * radius;
}

// The screen centre maps to 0. With a 1000 by 2000 screen and size 5, the corner (1000, 2000)
// becomes (2.5, 5); z passes through.
glm::vec3 ExtensionMethods::ToLocalPoint(glm::vec3 vector, glm::vec2 _screenSize, float _cameraSize) {
    return {(vector.x / _screenSize.x - 0.5f) * _cameraSize, 2.0f * (vector.y / _screenSize.y - 0.5f) * _cameraSize,
            vector.z};
}

glm::vec3 ExtensionMethods::GetPointRelativeToCenter(glm::vec3 vector, glm::vec2 _screenSize) {
    return {vector.x - _screenSize.x / 2.0f, vector.y - _screenSize.y / 2.0f, vector.z};
}

// Range is a distance, not a fraction: from the origin towards (10, 0, 0), range 2 gives (2, 0,
// 0). It may overshoot nextPoint.
glm::vec3 ExtensionMethods::PointByVector(glm::vec3 startPoint, float range, glm::vec3 nextPoint) {
    return startPoint + range * DirectionBetween(startPoint, nextPoint);
}

// Bare digits such as "ff0000" are looked up as a name and fail. Black has alpha 1, which tells it
// apart from the all-zero failure value.
glm::vec4 ExtensionMethods::ToColor(std::string_view hexColor) {
    glm::vec4 colour(0.0f);
    if (!hexColor.empty() && hexColor.front() == '#') {
        if (ParseHex(hexColor.substr(1), colour)) return colour;
        return glm::vec4(0.0f);
    }
    std::string lower(hexColor);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& [name, hex] : kColourNames)
        if (name == lower && ParseHex(hex, colour)) return colour;
    return glm::vec4(0.0f);
}

// Flat at both ends: a quarter of the time gives 0.15625, half gives 0.5.
float ExtensionMethods::GetSigmoidValue(float time, float duration) {
    const float t = Progress(time, duration);
    return t * t * (3.0f - 2.0f * t);
}

float ExtensionMethods::GetLinearValue(float time, float duration) { return Progress(time, duration); }

float ExtensionMethods::GetEaseInCubic(float time, float duration) {
    const float t = Progress(time, duration);
    return t * t * t;
}

// The ease-in cubic mirrored: halfway gives 0.875 where GetEaseInCubic gives 0.125.
float ExtensionMethods::GetEeseOutCubic(float time, float duration) {
    const float t = 1.0f - Progress(time, duration);
    return 1.0f - t * t * t;
}

float ExtensionMethods::GetEaseInOutSine(float time, float duration) {
    return (1.0f - std::cos(glm::pi<float>() * Progress(time, duration))) / 2.0f;
}

float ExtensionMethods::GetEaseOutSine(float time, float duration) {
    return std::sin(glm::pi<float>() * Progress(time, duration) / 2.0f);
}

// Covers the object and its whole subtree, looking the name up again at each object.
void ExtensionMethods::SetGameLayerRecursive(engine::GameObject& obj, std::string_view layerName) {
    const int layer = engine::GameObject::NameToLayer(layerName);
    obj.SetLayer(layer);
    for (const auto& child : obj.Children()) SetGameLayerRecursive(*child, layerName);
}

// The sum of the absolute components, not the length: (3, -4, 0) gives 7, not 5.
float ExtensionMethods::ToAbsolute(glm::vec3 vector) {
    return std::abs(vector.x) + std::abs(vector.y) + std::abs(vector.z);
}

glm::vec3 ExtensionMethods::GlobalToUIPosition(glm::vec3 globalPosition) {
    const auto cameras = engine::Camera::AllCameras();
    // Index 1 below needs two cameras; with fewer the result is the zero vector, which is also a
    // valid screen corner.
    if (cameras.size() < 2) return glm::vec3(0.0f);
    const glm::vec3 viewport = cameras[1]->WorldToViewportPoint(globalPosition);
    return {viewport.x * static_cast<float>(engine::Screen::Width()),
            viewport.y * static_cast<float>(engine::Screen::Height()), 0.0f};
}

}  // namespace game
