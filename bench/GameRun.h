// GameRun.h — the shipped game's types registered, and a runtime on an empty data folder of its own with the
// headless backend, as a first start of the game sees it: what the level benchmarks and their child program
// start from.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "backends/headless/HeadlessBackend.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/DataPath.h"
#include "framework/RegisterTypes.h"
#include "game/RegisterTypes.h"
#include "toolkit/RegisterTypes.h"
#include "vendors/RegisterTypes.h"

namespace benchgame {

inline void RegisterGameTypes() {
    static const bool registered = [] {
        auto& registry = engine::TypeRegistry::Instance();
        toolkit::RegisterTypes(registry);
        vendors::RegisterTypes(registry);
        framework::RegisterTypes(registry);
        game::RegisterTypes(registry);
        return true;
    }();
    (void)registered;
}

// The data folder is made under the system's temporary folder (TMPDIR) and removed afterwards. Drawn by
// `window` when given, else by the headless backend.
class Run {
public:
    explicit Run(engine::backend::IBackend* window = nullptr) : _attached(window ? window : &_backend) {
        RegisterGameTypes();
        static int count = 0;
        _data = std::filesystem::temp_directory_path() /
                ("alienhunt-bench-" + std::to_string(getpid()) + "-" + std::to_string(++count));
        std::filesystem::remove_all(_data);
        engine::DataPath::Set(_data);
        _runtime = std::make_unique<engine::Runtime>();
        _runtime->GetLogger().SetEcho(false);
        _attached->Attach(*_runtime);
    }
    ~Run() {
        _attached->Detach(*_runtime);
        _runtime.reset();
        std::error_code ec;
        std::filesystem::remove_all(_data, ec);
    }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;
    engine::Runtime& Runtime() { return *_runtime; }

private:
    std::filesystem::path _data;
    std::unique_ptr<engine::Runtime> _runtime;
    engine::backend::HeadlessBackend _backend;
    engine::backend::IBackend* _attached;
};

}  // namespace benchgame
