// The authored settings assets load as the game ships them, and the game's modules are found and bound
// the way the boot installer does it.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/Container.h"
#include "framework/infrastructure/IModule.h"
#include "framework/infrastructure/TypeInitializer.h"
#include "game/data/GameSettings.h"
#include "game/data/SoundSettings.h"
#include "game/modules/CurrencyManager.h"
#include "game/modules/SoundManager.h"
#include "game/modules/TutorialController.h"
#include "support/Harness.h"

namespace {

TEST(GameSettingsAssets, TheShippedSettingsLoadWithTheirValues) {
    engine::testing::Harness h;
    const auto* game = engine::Resources::Load<game::GameSettings>("Settings/GameSettings");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->levelsCount(), 10);
    EXPECT_EQ(game->coinsRewardForZapping(), 25.0f);
    EXPECT_EQ(game->itemOpeningProgressPerLevel(), 20.0f);
    EXPECT_EQ(game->boxOpeningProgressPerLevel(), 10.0f);

    const auto* sounds = engine::Resources::Load<game::SoundSettings>("Settings/SoundSettings");
    ASSERT_NE(sounds, nullptr);
    // Collecting the six getters' pointers lets one loop hold them all to the same checks:
    // present, not silent, and no longer than a second.
    const engine::AudioClip* single[] = {sounds->buttonClick(), sounds->buyEquipment(), sounds->lose(),
                                         sounds->win(),         sounds->door(),         sounds->scanner()};
    for (const auto* clip : single) {
        // Asserted, not expected, because the lines below read through the pointer and the run
        // would crash on a null clip.
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->FrameCount(), 0u) << clip->Name();
        EXPECT_LE(clip->Length(), 1.0f) << clip->Name() << " should be a short one-shot";
    }
    // The braces hold the addresses of the settings' own lists, so nothing is copied.
    for (const auto* list : {&sounds->footsteps(), &sounds->ambience(), &sounds->blasters()}) {
        // Without this an empty list would pass unnoticed, since the loop below would have nothing
        // to check.
        EXPECT_FALSE(list->empty());
        for (const auto& clip : *list) {
            ASSERT_NE(clip.Get(), nullptr);
            EXPECT_GT(clip->FrameCount(), 0u) << clip->Name();
        }
    }
    EXPECT_TRUE(h.Log().Errors().empty());
}

// The name picks the type that gets installed and the template argument the type that gets
// resolved, so both have to mean the same class. A failed assertion leaves just this helper, and
// the caller still goes on to the next module.
template <class Module>
void ExpectInstalledAsModule(const std::string& fullName) {
    SCOPED_TRACE(fullName);
    const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find(fullName);
    ASSERT_NE(type, nullptr);
    EXPECT_TRUE(type->Implements<framework::IModule>());

    // A new container for each call, so the binding resolved below can come from this module
    // alone.
    engine::di::Container container;
    ASSERT_TRUE(framework::TypeInitializer::InitializeModule(*type, container));
    container.Build();
    // Addresses are compared, not values: a binding that made a new object per request would give
    // two different ones here.
    EXPECT_EQ(&container.Resolve<Module>(), &container.Resolve<Module>());
}

TEST(GameModules, EachBindsOneSharedInstanceThroughItsInitializeModule) {
    engine::testing::Harness h;
    ExpectInstalledAsModule<game::CurrencyManager>("game::CurrencyManager");
    ExpectInstalledAsModule<game::SoundManager>("game::SoundManager");
    ExpectInstalledAsModule<game::TutorialController>("game::TutorialController");
}

}  // namespace
