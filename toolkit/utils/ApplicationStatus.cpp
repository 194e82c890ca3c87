#include "toolkit/utils/ApplicationStatus.h"

#include "engine/core/Runtime.h"
#include "engine/net/Reachability.h"
#include "toolkit/infrastructure/ToolkitRuntime.h"

namespace toolkit {

namespace {
bool Query() { return engine::Reachability::Query() != engine::NetworkReachability::NotReachable; }

// The platform reads kernel state for each query; an answer holds for the rest of its frame.
struct CachedReachability {
    long long frame = -1;
    bool reachable = false;
};
}  // namespace

bool ApplicationStatus::IsInternetReachable() {
    engine::Runtime* runtime = engine::Runtime::CurrentOrNull();
    if (!runtime) return Query();
    auto& cached = ToolkitRuntime::Current().Get<CachedReachability>();
    const long long frame = runtime->GetTime().frameCount;
    if (cached.frame != frame) cached = {frame, Query()};
    return cached.reachable;
}

}  // namespace toolkit
