// A level scene with humans and aliens, played headless by pointer input alone: scan the street, tap the
// inventory for the blaster and zap every alien; then the level is unloaded and leaves nothing behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/di/ProjectContext.h"
#include "engine/input/InputSimulator.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "game/controllers/GameManager.h"
#include "game/controllers/LevelManager.h"
#include "game/entities/Alien.h"
#include "game/entities/AliensCounter.h"
#include "game/entities/DamageableRegistry.h"
#include "game/entities/Human.h"
#include "game/handlers/SaveManager.h"
#include "game/modules/TutorialController.h"
#include "game/player/Blaster.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerStateManager.h"
#include "game/player/Scanner.h"
#include "support/Harness.h"
#include "support/TestUtil.h"

namespace {

using engine::testing::Listen;

namespace fs = std::filesystem;
using engine::GameObject;
using engine::InputSimulator;
using game::DamageableRegistry;


class WorldLevel : public ::testing::Test {
protected:
    // The order matters: the asset root has to be in place before the scene loads, and the
    // tutorial is set up before the first fatal assertion. GoogleTest still calls TearDown when
    // SetUp fails on an assertion, and TearDown uses that pointer.
    void SetUp() override {
        // The fixture's build and scene next to the shipped templates and resources.
        const fs::path assets = engine::AssetDatabase::ShippedFolder();
        const fs::path fixture = assets.parent_path() / "tests/fixtures/game";
        const fs::path root = h.DataFolder() / "assets";
        fs::create_directories(root);
        // Links instead of copies put the fixture's build and scenes and the shipped templates and
        // resources under one root. These calls throw if the link already exists, so the harness's
        // data folder must not contain them yet.
        fs::create_symlink(fixture / "build.json", root / "build.json");
        fs::create_directory_symlink(fixture / "scenes", root / "scenes");
        fs::create_directory_symlink(assets / "templates", root / "templates");
        fs::create_directory_symlink(assets / "resources", root / "resources");
        engine::AssetDatabase::SetRoot(root);

        // Stored before the controller is resolved and initialized, so the saved stage already
        // equals the number of stages by then.
        game::SaveManager::Instance().SaveTutorialStage(game::TutorialController::kStageCount);
        auto& context = engine::di::ProjectContext::Of(h.GetRuntime());
        // The installer has to be added before Install runs, and the controller can be resolved
        // from the container afterwards.
        context.AddInstaller([](engine::di::Container& c) { game::TutorialController::InitializeModule(c); });
        context.Install();
        tutorial = &context.GetContainer().Resolve<game::TutorialController>();
        tutorial->Initialize();

        auto load = engine::SceneManager::Current().LoadSceneAsync("WorldLevel", engine::LoadSceneMode::Additive);
        // Loading is asynchronous, so frames are run until it is done. Being done does not mean it
        // succeeded, hence the separate check for failure.
        ASSERT_TRUE(h.RunUntil([&] { return load->IsDone(); }));
        ASSERT_FALSE(load->Failed());
        level = h.GetRuntime().FindScene("WorldLevel");
        // The names fix the order of the list: Alien1 is at index 0. The humans are collected the
        // same way.
        for (const char* name : {"Alien1", "Alien2", "Alien3"})
            aliens.push_back(GameObject::Find(name)->GetComponent<game::Alien>());
        for (const char* name : {"Human1", "Human2", "Human3"})
            humans.push_back(GameObject::Find(name)->GetComponent<game::Human>());
        player = GameObject::Find("Main Camera")->GetComponentInChildren<game::PlayerManager>();
        states = player->GetComponent<game::PlayerStateManager>();
    }
    // Runs before the fixture's members are destroyed, so the harness still exists while the
    // controller shuts down.
    void TearDown() override { tutorial->OnDestroy(); }

    // The conversion to two components drops the depth, which pointer input has no use for.
    glm::vec2 ScreenPoint(glm::vec3 world) const {
        return glm::vec2(engine::Camera::Main()->WorldToScreenPoint(world));
    }
    glm::vec2 BodyPoint(const game::Humanoid& humanoid) const {
        // Aims two units above the humanoid's origin.
        return ScreenPoint(humanoid.GetTransform().Position() + glm::vec3(0, 2, 0));
    }
    glm::vec2 InventoryPoint() const {
        return ScreenPoint(player->GetTransform().Find("PlayerEquipment/Inventory")->Position());
    }
    // The two steps after the tap give the game frames in which to handle it before the test goes
    // on.
    void Tap(glm::vec2 point) {
        InputSimulator::Tap(point);
        h.Step(2);
    }

    engine::testing::Harness h;
    game::TutorialController* tutorial = nullptr;
    engine::Scene* level = nullptr;
    std::vector<game::Alien*> aliens;
    std::vector<game::Human*> humans;
    game::PlayerManager* player = nullptr;
    game::PlayerStateManager* states = nullptr;
};

TEST_F(WorldLevel, ThePlayerScansTheStreetSwitchesToTheBlasterAndZapsEveryAlien) {
    ASSERT_EQ(DamageableRegistry::GetAliensCount(), 3);
    // Three aliens and three humans: the damageables include both, the alien count just the
    // former.
    ASSERT_EQ(DamageableRegistry::GetDamageablesCount(), 6);
    auto& counter = *GameObject::Find("AliensCounter")->GetComponent<game::AliensCounter>();
    counter.Initialize("WorldLevel");
    int scans = 0, failures = 0;
    std::vector<int> left;
    Listen onScan(game::Scanner::OnScanFinished, [&] { ++scans; });
    Listen onFail(game::GameManager::OnLevelFailed, [&](int) { ++failures; });
    Listen onZap(game::LevelManager::OnAlienZapped, [&](int count) { left.push_back(count); });

    player->ActivateControl();  // the scenario's first stage
    h.RunFor(0.8f);

    // Sweep the scanner across the street to the alien the level asks to be scanned, and on.
    InputSimulator::Press(BodyPoint(*humans[0]));
    h.RunFor(0.5f);
    // The casts give both entries the same pointer type, which the braced list in the loop needs.
    for (const auto* humanoid : {static_cast<game::Humanoid*>(aliens[1]), static_cast<game::Humanoid*>(aliens[2])}) {
        // The pointer is held 60 screen units away from the body point, and each stop lasts 0.6
        // seconds so the scan has time to act.
        InputSimulator::Move(BodyPoint(*humanoid) + glm::vec2(0, 60));
        h.RunFor(0.6f);
    }
    InputSimulator::Release();
    h.RunFor(0.5f);
    EXPECT_EQ(scans, 1) << "scanned once, though the view crossed the alien twice";

    Tap(InventoryPoint());
    h.RunFor(0.5f);
    // An assertion, because the taps below can zap nothing unless the player has switched state.
    ASSERT_EQ(states->CurrentStateIndex(), 1);

    for (auto* alien : aliens) {
        Tap(BodyPoint(*alien));
        h.RunFor(0.7f);
    }
    // Each tap zaps one alien, so the three that are left count down as 2, 1, 0. A miss would
    // shorten the list.
    EXPECT_EQ(left, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(failures, 0);
    for (auto* human : humans) {
        // A hit switches a humanoid's collider off, so an enabled one shows that no shot struck
        // this human.
        EXPECT_TRUE(human->Collider()->IsEnabled());
        EXPECT_TRUE(human->IsScared()) << "every shot frightens the bystanders";
    }
    auto& blaster = *player->GetTransform().Find("PlayerEquipment/Blaster_0")->GetGameObject().GetComponent<game::Blaster>();
    EXPECT_FALSE(blaster.IsEnabled()) << "the last alien switched it off";
    EXPECT_EQ(counter.AliensZapped(), 3);
    // Crosses are numbered from 0, so Cross2 being active means the third zap was marked.
    EXPECT_TRUE(counter.GetTransform().Find("Cross2")->GetGameObject().ActiveSelf());

    h.RunFor(2.0f);  // the zapped aliens shock, drop their disguise and die
    for (auto* alien : aliens)
        EXPECT_EQ(alien->GetComponent<engine::Animator>()->GetCurrentStateInfo(0).fullPath, "Base Layer.Die");
    EXPECT_TRUE(h.Log().Errors().empty());
}

TEST_F(WorldLevel, UnloadingTheLevelEmptiesTheRegistry) {
    // Hit before the listener is attached, so the defeat raised by the zap itself is not recorded
    // and the list holds just what the unload causes.
    aliens[0]->TakeDamage();  // one zapped before the level goes
    std::vector<bool> defeats;
    Listen onDefeat(DamageableRegistry::WhenAlienDefeated, [&](bool destroy) { defeats.push_back(destroy); });

    auto unload = engine::SceneManager::Current().UnloadSceneAsync("WorldLevel");
    // The operation is checked for null first because the wait below dereferences it.
    ASSERT_NE(unload, nullptr);
    ASSERT_TRUE(h.RunUntil([&] { return unload->IsDone(); }));
    // Two living aliens and the zapped one give three entries, all with the destroy flag set.
    EXPECT_EQ(defeats, (std::vector<bool>{true, true, true})) << "the zapped alien leaves once more";
    EXPECT_EQ(DamageableRegistry::GetAliensCount(), 0);
    // The total count covers the humans too, so they must also have left the registry with their
    // scene.
    EXPECT_EQ(DamageableRegistry::GetDamageablesCount(), 0);
    EXPECT_TRUE(h.Log().Errors().empty());
}

}  // namespace
