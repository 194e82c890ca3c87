// Screen.h — the screen (or window) the game draws to, in pixels; the backend keeps it current.
#pragma once

#include <glm/glm.hpp>

namespace engine {

struct ScreenState {
    int width = 1080;
    int height = 1920;
    float dpi = 0;          // 0 when the device does not say
    glm::vec4 safeArea{0};  // x, y, width, height in pixels; zero size means the whole screen
};

struct Screen {
    static int Width();
    static int Height();
    static float Dpi();
    static glm::vec4 SafeArea();  // x, y, width, height
    static void Set(int width, int height, float dpi = 0);
    static void SetSafeArea(glm::vec4 area);
};

}  // namespace engine
