/*
 * Gives a test its own engine runtime with a headless backend, over a temporary data folder that
 * is deleted with the harness. Time advances through the step functions here.
 */
#include "support/Harness.h"

#include <atomic>

#include "engine/io/DataPath.h"
#include <unistd.h>

namespace engine::testing {

namespace {
// The process id separates parallel test processes, the counter harnesses within one. Removing
// first clears what an earlier process with the same id left.
std::filesystem::path MakeTempFolder() {
    static std::atomic<int> counter{0};
    auto path = std::filesystem::temp_directory_path() /
                ("alienhunt-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
}
}  // namespace

Harness::Harness() : _dataFolder(MakeTempFolder()) {
    DataPath::Set(_dataFolder);
    _runtime = std::make_unique<Runtime>();
    _runtime->GetLogger().SetEcho(std::getenv("ALIENHUNT_TEST_ECHO") != nullptr);
    _runtime->GetLogger().SetKeep(true);  // a test reads back everything it logged
    _runtime->CreateScene("TestScene", 0);
    _backend = std::make_unique<backend::HeadlessBackend>();
    _backend->Attach(*_runtime);
}

Harness::~Harness() {
    // Detach needs the runtime alive, and the runtime goes before its folder is deleted.
    _backend->Detach(*_runtime);
    _runtime.reset();
    std::error_code ec;
    // The error_code overload reports failure without throwing out of the destructor.
    std::filesystem::remove_all(_dataFolder, ec);
}

void Harness::Step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) _runtime->Step(dt);
}

void Harness::RunFor(float seconds, float dt) {
    // Adding 0.5 rounds to the nearest frame; plain truncation could drop one when the quotient
    // lands just under a whole number.
    int frames = static_cast<int>(seconds / dt + 0.5f);
    Step(frames, dt);
}

bool Harness::RunUntil(const std::function<bool()>& done, float limitSeconds, float dt) {
    double end = _runtime->GetTime().unscaledTime + limitSeconds;
    // The condition is tested before the limit, so success on the last step still counts.
    while (!done()) {
        if (_runtime->GetTime().unscaledTime >= end) return false;
        _runtime->Step(dt);
    }
    return true;
}

}  // namespace engine::testing
