// Application.h — the running application as game code sees it.
#pragma once

namespace engine {

struct Application {
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
    static void Quit();
    static bool IsPlaying();
};

}  // namespace engine
