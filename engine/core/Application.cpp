/*
 * Forwards to the current Runtime; IsPlaying uses CurrentOrNull, so it can also be asked when
 * there is no runtime.
 */
#include "engine/core/Application.h"

#include "engine/core/Runtime.h"

namespace engine {

int Application::TargetFrameRate() { return Runtime::Current().TargetFrameRate(); }
void Application::SetTargetFrameRate(int fps) { Runtime::Current().SetTargetFrameRate(fps); }
void Application::Quit() { Runtime::Current().RequestQuit(); }
bool Application::IsPlaying() { return Runtime::CurrentOrNull() != nullptr; }

}  // namespace engine
