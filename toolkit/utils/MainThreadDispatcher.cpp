#include "toolkit/utils/MainThreadDispatcher.h"

#include <memory>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "toolkit/infrastructure/ToolkitRuntime.h"

namespace toolkit {

namespace {

// The runtime actions are posted to; the toolkit's runtime module clears it when the runtime shuts down.
struct MainThreadContext {
    std::mutex mutex;
    engine::Runtime* runtime = nullptr;
};

// Owned by the runtime's toolkit module: its destruction ends the context.
struct ContextLifetime {
    std::shared_ptr<MainThreadContext> context = std::make_shared<MainThreadContext>();
    ~ContextLifetime() {
        std::lock_guard lock(context->mutex);
        context->runtime = nullptr;
    }
};

std::mutex g_contextMutex;
std::shared_ptr<MainThreadContext> g_context;

}  // namespace

void MainThreadDispatcher::CaptureMainThread() {
    engine::Runtime& runtime = engine::Runtime::Current();
    auto& lifetime = ToolkitRuntime::Current().Get<ContextLifetime>();
    {
        std::lock_guard lock(lifetime.context->mutex);
        lifetime.context->runtime = &runtime;
    }
    std::lock_guard lock(g_contextMutex);
    g_context = lifetime.context;
}

void MainThreadDispatcher::ContinueOnMainThread(std::function<void()> action) {
    std::shared_ptr<MainThreadContext> context;
    {
        std::lock_guard lock(g_contextMutex);
        context = g_context;
    }
    if (context) {
        std::lock_guard lock(context->mutex);
        if (context->runtime) {
            context->runtime->Post(std::move(action));
            return;
        }
    }
    engine::Debug::LogError("MainThreadDispatcher: Action is null");
}

}  // namespace toolkit
