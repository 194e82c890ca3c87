// The framework demo headless: one frame with the win screen shown and the bonus wheel swinging (the arrow's
// tween, its slot detection, the highlight and the Collect label), the coin counter and the turning preview.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/AllTypes.h"
#include "backends/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/Container.h"
#include "engine/di/ProjectContext.h"
#include "engine/io/DataPath.h"
#include "engine/scene/SceneManager.h"
#include "framework/infrastructure/BootInstaller.h"
#include "framework/roulette/Arrow.h"
#include "framework/shop/ShopSaver.h"
#include "framework/state_machine/IntPayloadState.h"
#include "framework/state_machine/StateMachine.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void BM_FrameworkDemoWinScreenFrame(benchmark::State& state) {
    // The library may call this function several times while it settles the iteration count, so
    // the types are registered only if they are not there yet.
    if (!engine::TypeRegistry::Instance().Find("framework::WinScreen")) app::RegisterAllTypes(engine::TypeRegistry::Instance());
    const auto data = std::filesystem::temp_directory_path() / ("alienhunt-bench-fw-" + std::to_string(getpid()));
    std::filesystem::remove_all(data);
    engine::DataPath::Set(data);
    framework::ShopSaver::ResetState();
    {
        // The runtime and backend live in an inner scope, so both are destroyed before the data
        // folder is removed.
        engine::Runtime runtime;
        runtime.GetLogger().SetEcho(false);
        engine::backend::HeadlessBackend backend;
        backend.Attach(runtime);
        engine::Screen::Set(540, 960);
        auto& context = engine::di::ProjectContext::Of(runtime);
        framework::BootInstaller::InstallProjectContext(context);
        auto load = engine::SceneManager::Current().LoadSceneAsync("FrameworkDemo");
        // Gives the load at most 120 steps, two seconds of game time; a null load counts as not
        // done and uses them all.
        for (int i = 0; i < 120 && (!load || !load->IsDone()); ++i) runtime.Step(kFrame);
        runtime.Step(kFrame);
        auto& machine = context.GetContainer().Resolve<framework::StateMachine>();
        // Casting to a reference throws std::bad_cast if the state takes no int payload, where a
        // pointer cast would give null.
        dynamic_cast<framework::IntPayloadState&>(machine.GetState("WinState")).Enter(100);
        for (int i = 0; i < 90; ++i) runtime.Step(kFrame);  // shown, the wheel swinging
        engine::GameObject* arrow = engine::GameObject::Find("Arrow");
        // After SkipWithError the timed loop runs no iterations, but control still reaches the
        // detach and the folder's removal, which an early return here would miss.
        if (!arrow || !arrow->GetComponent<framework::Arrow>()->IsEnabled())
            state.SkipWithError("the wheel is not swinging");
        for (auto _ : state) runtime.Step(kFrame);
        backend.Detach(runtime);
    }
    framework::ShopSaver::ResetState();
    std::error_code ec;
    // With the error code passed in, a failed removal is ignored rather than thrown.
    std::filesystem::remove_all(data, ec);
}
BENCHMARK(BM_FrameworkDemoWinScreenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
