// The shipped lists and templates, installed the way the game starts.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FrameworkTestSupport.h"
#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/di/ProjectContext.h"
#include "framework/infrastructure/BootInstaller.h"
#include "framework/infrastructure/CoroutineRunner.h"
#include "framework/level_module/LevelController.h"
#include "framework/level_module/LoadingScreen.h"
#include "framework/level_module/SceneLoadManager.h"
#include "framework/state_machine/StateMachine.h"
#include "framework/state_machine/StateMachineService.h"
#include "framework/state_machine/UpdatableState.h"
#include "support/Harness.h"

using namespace engine;

namespace {

// Every object of every open scene (DontDestroyOnLoad included) whose name is `name`.
int CountObjectsNamed(Runtime& runtime, const std::string& name) {
    int count = 0;
    // A std::function is used because the lambda calls itself and needs a name it can capture.
    // Each root is visited with all its descendants, so nested objects count too.
    std::function<void(const GameObject&)> visit = [&](const GameObject& o) {
        if (o.Name() == name) ++count;
        for (const auto& child : o.Children()) visit(*child);
    };
    for (const auto& scene : runtime.Scenes())
        for (const auto& root : scene->RootObjects()) visit(*root);
    return count;
}

template <class Info>
// The game's and the framework's entries, in list order (test types that carry the markers left out).
std::vector<std::string> ShippedNames(const std::vector<Info>& infos) {
    // Searching backwards from position 0 can match only at the start of the name, so this is a
    // prefix test: "game::SoundManager" is kept, while a name with "game::" further in is not.
    std::vector<std::string> names;
    for (const auto& info : infos)
        if (info.ItemFullName.rfind("framework::", 0) == 0 || info.ItemFullName.rfind("game::", 0) == 0)
            names.push_back(info.ItemFullName);
    return names;
}

// Each test starts with the container already built by the installer, over the shipped lists. What
// the tests look at is therefore either made during that build or made by their own first Resolve.
class ProjectContextTest : public ::testing::Test {
protected:
    void SetUp() override {
        context = &di::ProjectContext::Of(h.GetRuntime());
        installer = &framework::BootInstaller::InstallProjectContext(*context);
    }

    engine::testing::Harness h;
    di::ProjectContext* context = nullptr;
    framework::BootInstaller* installer = nullptr;
};

TEST_F(ProjectContextTest, TheShippedListsInstallWithoutErrors) {
    EXPECT_TRUE(h.Log().Errors().empty()) << frameworktest::ErrorText(h.Log());
    // The expected line is put together from the installer's own list sizes, so it stays right
    // when a service or module is added to the lists.
    const std::string built = "[BootInstaller] Container built: " +
                              std::to_string(installer->serviceSearcher->itemInfos.size()) + " services, " +
                              std::to_string(installer->moduleSearcher->itemInfos.size()) + " modules";
    EXPECT_TRUE(h.Log().Contains(LogLevel::Info, built)) << built;
    di::Container& container = context->GetContainer();
    EXPECT_TRUE(container.IsBuilt());
    // TryResolve answers with a pointer, so a missing binding shows up here as null and fails just
    // this check.
    EXPECT_NE(container.TryResolve<framework::StateMachineService>(), nullptr);
    EXPECT_NE(container.TryResolve<framework::SceneLoadManager>(), nullptr);
}

// The runner is made while building (the machine's field needs it), under the installer, and ticks states
// for the whole run, across scene changes.
TEST_F(ProjectContextTest, TheRunnerLivesUnderTheInstallerAndTicksTheMachineAcrossScenes) {
    di::Container& container = context->GetContainer();
    // The container knows the runner by its interface. The concrete type is needed to reach its
    // transform and, further down, to hand it to another machine.
    auto* runner = dynamic_cast<framework::CoroutineRunner*>(&container.Resolve<framework::ICoroutineRunner>());
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->GetTransform().Parent(), &installer->GetTransform());
    EXPECT_EQ(CountObjectsNamed(h.GetRuntime(), "CoroutineRunner(Clone)"), 1);

    // The Ref tells whether the object still exists, which the raw pointer could not once the
    // object was destroyed.
    Ref<framework::CoroutineRunner> alive(runner);
    Scene& first = h.GetScene();
    // Another scene is made active before the first one is closed, so the runtime is not left
    // without an active scene.
    h.GetRuntime().SetActiveScene(h.GetRuntime().CreateScene("Other"));
    h.GetRuntime().CloseScene(first);
    ASSERT_TRUE(alive);

    // An updatable state listed in a holder of its own, on the container's runner.
    framework::UpdatableState ticking;
    ticking.SetName("Ticking");
    framework::StateTransitionHolder holder;
    // The machine is built over a holder that lists the state, so a private holder lets the test
    // add a state without touching the shipped one.
    holder.Transitions.push_back({&ticking});
    framework::StateMachine machine(holder);
    machine.SetCoroutineRunner(runner);
    int ticks = 0;
    ticking.OnUpdate.Add([&] { ++ticks; });
    machine.EnterState(ticking);
    h.Step(3);
    // One tick per frame, the first of them in the frame right after entering.
    EXPECT_EQ(ticks, 3);
}

// The states are assets, and each keeps a pointer to the machine that runs it. That pointer lets a
// state be entered directly, without the caller knowing the machine.
TEST_F(ProjectContextTest, TheMachineGetsItsRunnerAndStampsTheShippedStates) {
    auto& machine = context->GetContainer().Resolve<framework::StateMachine>();
    for (auto name : {"BootstrapState", "LoadingState", "MenuState", "GameState", "StoreState", "ResultState"}) {
        SCOPED_TRACE(name);
        auto* state = dynamic_cast<framework::ScriptableState*>(&machine.GetState(name));
        ASSERT_NE(state, nullptr);
        EXPECT_EQ(state->GetStateMachine(), &machine);
    }
    auto& boot = dynamic_cast<framework::ScriptableState&>(machine.GetState("BootstrapState"));
    boot.Enter();
    // Enter was called on the state, yet the machine's current state changed, so the call went
    // through the stamped pointer.
    EXPECT_EQ(machine.currentState(), &boot);
}

TEST_F(ProjectContextTest, TheOverlayIsMadeAtOnceAndSurvivesSceneLoads) {
    auto* overlay = dynamic_cast<framework::LevelModule::LoadingScreen*>(
        &context->GetContainer().Resolve<framework::ILoadingScreen>());
    ASSERT_NE(overlay, nullptr);
    // The overlay exists without any scene having asked for it. It lives in the scene that is kept
    // across loads, with both images off until a loading state is left.
    EXPECT_EQ(overlay->GetGameObject().GetScene(), &h.GetRuntime().DontDestroyOnLoadScene());
    EXPECT_FALSE(overlay->BackgroundImage->GetGameObject().ActiveSelf());
    EXPECT_FALSE(overlay->FadeImage->GetGameObject().ActiveSelf());
}

TEST_F(ProjectContextTest, TheLevelControllerIsMadeOnlyForItsFirstConsumer) {
    // Two frames pass to show that neither the build nor the first updates create the controller;
    // the first Resolve does.
    h.Step(2);
    EXPECT_EQ(CountObjectsNamed(h.GetRuntime(), "LevelController(Clone)"), 0);

    di::Container& container = context->GetContainer();
    auto& first = container.Resolve<framework::LevelController>();
    auto& second = container.Resolve<framework::LevelController>();
    // Both calls give the same object, and the count after them confirms that the second made no
    // further clone.
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(CountObjectsNamed(h.GetRuntime(), "LevelController(Clone)"), 1);
    // Injected with the scene-load manager: a level in range reaches it without error.
    EXPECT_NO_THROW(first.LoadCurrentLevel(false, nullptr));
    EXPECT_TRUE(h.Log().Errors().empty()) << frameworktest::ErrorText(h.Log());
}

// The shipped lists are what a fresh search gives, in its order: the game's modules before the framework's.
TEST_F(ProjectContextTest, TheShippedListsFollowTheOrderOfAFreshSearch) {
    framework::ServiceSearcher freshServices;
    framework::ModuleSearcher freshModules;
    freshServices.Search();
    freshModules.Search();
    // The order matters as well as the content. A new service or module has to be added here and
    // in the shipped list, at the place where a fresh search puts it.
    const std::vector<std::string> services{"framework::StateMachine", "framework::StateMachineService",
                                            "framework::LevelModule::LoadingScreen", "framework::CoroutineRunner"};
    const std::vector<std::string> modules{"game::CurrencyManager",        "game::SoundManager",
                                           "game::TutorialController",     "game::SceneLoadController",
                                           "game::ScreenLoadController",   "game::ScreenStateManager",
                                           "framework::SceneLoadManager", "framework::LevelController"};
    // The fresh search and the shipped list are both compared with the same names, so a failure
    // tells which of the two has moved.
    EXPECT_EQ(ShippedNames(freshServices.itemInfos), services);
    EXPECT_EQ(ShippedNames(freshModules.itemInfos), modules);
    EXPECT_EQ(ShippedNames(installer->serviceSearcher->itemInfos), services);
    EXPECT_EQ(ShippedNames(installer->moduleSearcher->itemInfos), modules);
    // The short name is stored beside the full one and has to agree with what ShortName derives
    // from it.
    for (const auto& entry : installer->serviceSearcher->itemInfos)
        EXPECT_EQ(entry.ItemName, framework::SearchableItemInfo::ShortName(entry.ItemFullName));
    for (const auto& entry : installer->moduleSearcher->itemInfos)
        EXPECT_EQ(entry.ItemName, framework::SearchableItemInfo::ShortName(entry.ItemFullName));

    // Reset drops what the search found, so the list is empty and not back at some default.
    freshServices.Reset();
    EXPECT_TRUE(freshServices.itemInfos.empty());
}

}  // namespace
