// MainThreadDispatcher.h — lets code on any thread continue on the main thread.
//
// CaptureMainThread (a start-up hook, before the first scene) remembers the current runtime. ContinueOnMainThread
// posts through its Runtime::Post, so the action runs at the end of a later frame, never inside the call. With no
// captured runtime, or once it has shut down, the action is dropped and "MainThreadDispatcher: Action is null" is
// written to the engine log.
#pragma once

#include <functional>

namespace toolkit {

class MainThreadDispatcher {
public:
    static void CaptureMainThread();
    static void ContinueOnMainThread(std::function<void()> action);
};

}  // namespace toolkit
