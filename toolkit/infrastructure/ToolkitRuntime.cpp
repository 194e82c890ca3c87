#include "toolkit/infrastructure/ToolkitRuntime.h"

namespace toolkit {

ToolkitRuntime::ToolkitRuntime(engine::Runtime& runtime) : _runtime(runtime), _bus(std::make_unique<EventsObserver>()) {}

ToolkitRuntime::~ToolkitRuntime() {
    // Out of the list before it is destroyed, so a destructor that looks the others up sees a consistent list.
    while (!_singletons.empty()) {
        auto last = std::move(_singletons.back().second);
        _singletons.pop_back();
        last.reset();
    }
    _bus.reset();
}

ToolkitRuntime& ToolkitRuntime::Current() { return engine::Runtime::Current().GetModule<ToolkitRuntime>(); }

}  // namespace toolkit
