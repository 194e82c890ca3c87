// Time.h — the clock of the running game, read through static accessors that route to the current runtime.
#pragma once

namespace engine {

struct TimeState {
    float deltaTime = 0;           // scaled; the fixed delta inside FixedUpdate
    float unscaledDeltaTime = 0;
    double time = 0;               // scaled seconds since start-up
    double unscaledTime = 0;
    double realtimeSinceStartup = 0;
    double fixedTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;  // a long hitch runs at most this much game time
    long long frameCount = 0;
    bool inFixedStep = false;
};

struct Time {
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float TimeSinceStart();  // scaled "time"
    static double TimeAsDouble();
    static float UnscaledTime();
    static float RealtimeSinceStartup();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float dt);
    static long long FrameCount();
};

}  // namespace engine
