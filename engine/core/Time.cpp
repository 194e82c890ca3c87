/*
 * Each call fetches the clock of the current runtime anew, so nothing is cached between calls.
 */
#include "engine/core/Time.h"

#include "engine/core/Runtime.h"

namespace engine {

namespace {
TimeState& T() { return Runtime::Current().GetTime(); }
}  // namespace

float Time::DeltaTime() { return T().deltaTime; }
float Time::UnscaledDeltaTime() { return T().unscaledDeltaTime; }
// Float steps widen as time grows: past 262144 seconds they are 0.03125 apart, coarser than the
// default 0.02 fixed step, where TimeAsDouble still resolves it.
float Time::TimeSinceStart() {
    auto& t = T();
    return static_cast<float>(t.inFixedStep ? t.fixedTime : t.time);
}
double Time::TimeAsDouble() {
    auto& t = T();
    return t.inFixedStep ? t.fixedTime : t.time;
}
float Time::UnscaledTime() { return static_cast<float>(T().unscaledTime); }
float Time::RealtimeSinceStartup() { return static_cast<float>(T().realtimeSinceStartup); }
float Time::TimeScale() { return T().timeScale; }
void Time::SetTimeScale(float scale) { T().timeScale = scale < 0 ? 0 : scale; }
float Time::FixedDeltaTime() { return T().fixedDeltaTime; }
// A zero or negative step is ignored and the old one stays.
void Time::SetFixedDeltaTime(float dt) {
    if (dt > 0) T().fixedDeltaTime = dt;
}
long long Time::FrameCount() { return T().frameCount; }

}  // namespace engine
