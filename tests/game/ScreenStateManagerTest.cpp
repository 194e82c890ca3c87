/*
 * Drives the screen state manager through a chain of screens and compares the whole log with the
 * expected enter and exit lines, then installs the manager into a container through its registered
 * type. The manager owns the state it is given, so every change hands over a new object or null.
 * The log is the only trace the states leave here, which makes its order the proof of the order of
 * calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/di/Container.h"
#include "framework/infrastructure/TypeInitializer.h"
#include "game/controllers/ScreenStateManager.h"
#include "game/states/ScreenStates.h"
#include "support/Harness.h"

using game::ScreenStateManager;

namespace {

// Levels are dropped but no entry is, so a stray warning would also break the comparison.
std::vector<std::string> Lines(const engine::Logger& log) {
    std::vector<std::string> lines;
    for (const auto& e : log.Entries()) lines.push_back(e.text);
    return lines;
}

TEST(ScreenStateManager, ExitsTheCurrentStateBeforeEnteringTheNextAndMayEndWithNone) {
    engine::testing::Harness h;
    ScreenStateManager manager;
    manager.ChangeState(std::make_unique<game::BootstrapState>());
    manager.ChangeState(std::make_unique<game::GameplayState>());
    manager.ChangeState(std::make_unique<game::MainMenuState>());
    // Null exits MainMenuState and enters nothing. The next change then has no state to exit, so
    // "StoreState Enter" directly follows "MainMenuState Exit".
    manager.ChangeState(nullptr);
    EXPECT_EQ(manager.currentScreen(), nullptr);
    manager.ChangeState(std::make_unique<game::StoreState>());
    manager.ChangeState(std::make_unique<game::ResultState>());
    manager.ChangeState(std::make_unique<game::LoadingState>());
    ASSERT_NE(manager.currentScreen(), nullptr);

    // Six states give six enters but five exits, because LoadingState is still current.
    EXPECT_EQ(Lines(h.Log()),
              (std::vector<std::string>{"BootstrapState Enter", "BootstrapState Exit", "GameplayState Enter",
                                        "GameplayState Exit", "MainMenuState Enter", "MainMenuState Exit",
                                        "StoreState Enter", "StoreState Exit", "ResultState Enter",
                                        "ResultState Exit", "LoadingState Enter"}));
}

TEST(ScreenStateManager, IsInstalledAsAModuleWithOneSharedInstance) {
    engine::testing::Harness h;
    const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find("game::ScreenStateManager");
    ASSERT_NE(type, nullptr);
    EXPECT_TRUE(type->Implements<framework::IModule>());
    engine::di::Container container;
    // Registration has to come before Build, and resolving after it.
    ASSERT_TRUE(framework::TypeInitializer::InitializeModule(*type, container));
    container.Build();
    // Compares addresses: two resolves must give the same object, not two equal ones.
    EXPECT_EQ(&container.Resolve<ScreenStateManager>(), &container.Resolve<ScreenStateManager>());
    EXPECT_EQ(container.Resolve<ScreenStateManager>().currentScreen(), nullptr);
}

}  // namespace
