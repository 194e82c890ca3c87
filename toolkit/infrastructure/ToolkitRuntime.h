// ToolkitRuntime.h — the toolkit's process-wide objects (the bus, the facade, the debug-console handler, the
// settings caches), held by one runtime module: made on first use, so each runtime (each test) gets fresh ones.
//
// The bus is made first and destroyed last, so managers that unsubscribe when destroyed never outlive it;
// the other objects are destroyed newest first.
#pragma once

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Runtime.h"
#include "toolkit/events_observer/EventsObserver.h"

namespace toolkit {

class ToolkitRuntime final : public engine::RuntimeModule {
public:
    explicit ToolkitRuntime(engine::Runtime& runtime);
    ~ToolkitRuntime() override;

    // The current runtime's module; throws std::logic_error when no runtime is running.
    static ToolkitRuntime& Current();

    engine::Runtime& GetRuntime() const { return _runtime; }
    EventsObserver& Bus() { return *_bus; }

    // The one T of this runtime, default-made on first use.
    template <class T>
    T& Get() {
        if (T* found = Find<T>()) return *found;
        auto made = std::make_unique<Slot<T>>();
        T& ref = made->value;
        _singletons.emplace_back(std::type_index(typeid(T)), std::move(made));
        return ref;
    }
    template <class T>
    T* Find() {
        for (auto& [type, slot] : _singletons)
            if (type == std::type_index(typeid(T))) return &static_cast<Slot<T>&>(*slot).value;
        return nullptr;
    }

private:
    struct SlotBase {
        virtual ~SlotBase() = default;
    };
    template <class T>
    struct Slot final : SlotBase {
        T value;
    };

    engine::Runtime& _runtime;
    std::unique_ptr<EventsObserver> _bus;
    std::vector<std::pair<std::type_index, std::unique_ptr<SlotBase>>> _singletons;
};

}  // namespace toolkit
