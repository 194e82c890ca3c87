// The player's rig from the shipped template under a main camera: the scanner following the finger and its
// proximity lights, the inventory tap between scanner and blaster, the blaster's shots and the tutorial's
// three steps, all driven by pointer input.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/di/Container.h"
#include "engine/di/ProjectContext.h"
#include "engine/input/InputSimulator.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/controllers/GameManager.h"
#include "game/controllers/LevelManager.h"
#include "game/data/EquipmentSettings.h"
#include "game/entities/Alien.h"
#include "game/entities/DamageableRegistry.h"
#include "game/handlers/SaveManager.h"
#include "game/modules/TutorialController.h"
#include "game/player/Blaster.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerStateManager.h"
#include "game/player/Scanner.h"
#include "game/player/ScannerIndicatorSystem.h"
#include "game/player/ScannerTrigger.h"
#include "support/Harness.h"
#include "support/TestUtil.h"

namespace {

using engine::testing::Listen;

using engine::GameObject;
using engine::InputSimulator;
using game::Alien;
using game::Blaster;
using game::Scanner;
using game::TutorialController;
using Stage = TutorialController::TutorialStage;


// Tests that depend on physics steps also use this as their frame length, so that one frame
// advances the time of one physics step.
constexpr float kFixedStep = 0.02f;

// A camera at eye height looking down the street (+z), the player's rig under it, and the tutorial module
// the container hands to the equipment.
class WorldRig : public ::testing::Test {
protected:
    // Tests that never call Build leave tutorial null. In the others the controller has to stop
    // listening here, because its trigger event is static and outlives the test.
    ~WorldRig() override {
        if (tutorial) tutorial->OnDestroy();
    }

    // The order matters: the stage is saved before Initialize reads it, the module is installed
    // before the rig's equipment needs it, and the camera exists before the rig is placed under
    // it. The default argument stands for a finished tutorial, so tests meet the ordinary rules
    // unless they pass a lower stage.
    void Build(int savedTutorialStage = TutorialController::kStageCount) {
        game::SaveManager::Instance().SaveTutorialStage(savedTutorialStage);
        auto& context = engine::di::ProjectContext::Of(h.GetRuntime());
        context.AddInstaller([](engine::di::Container& c) { TutorialController::InitializeModule(c); });
        context.Install();
        tutorial = &context.GetContainer().Resolve<TutorialController>();
        tutorial->Initialize();

        camera = &h.Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        camera->GetTransform().SetPosition({0, 3.2f, -10});
        auto* rigTemplate = engine::AssetDatabase::Current().Load<engine::Template>("Player/PlayerRig");
        // A fatal assertion in a helper leaves the helper and not the test, so after a failure
        // here rig, player and states are still null.
        ASSERT_NE(rigTemplate, nullptr);
        rig = &engine::Instantiate(*rigTemplate, &camera->GetTransform());
        h.Step();  // the rig's first frame builds the holding states
        player = rig->GetComponent<game::PlayerManager>();
        states = rig->GetComponent<game::PlayerStateManager>();
    }

    template <class T>
    T& Part(const std::string& path) {
        // The path has to name an existing model that carries a T, since neither lookup is
        // checked. Models are named by kind and index, such as Scanner_0.
        return *rig->GetTransform().Find("PlayerEquipment/" + path)->GetGameObject().GetComponent<T>();
    }
    Scanner& ScannerModel(int i = 0) { return Part<Scanner>("Scanner_" + std::to_string(i)); }
    Blaster& BlasterModel(int i = 0) { return Part<Blaster>("Blaster_" + std::to_string(i)); }

    void GiveControl() {
        player->ActivateControl();
        h.RunFor(0.8f);  // the rig scales in
    }

    // Turns a world position into the pixel a finger would touch, by dropping the depth of the
    // projected point. It uses the main camera as it stands at the time of the call, so points
    // should be taken after objects were moved.
    glm::vec2 ScreenPoint(glm::vec3 world) const {
        return glm::vec2(engine::Camera::Main()->WorldToScreenPoint(world));
    }
    glm::vec2 InventoryPoint() {
        return ScreenPoint(rig->GetTransform().Find("PlayerEquipment/Inventory")->Position());
    }
    // An alien's position is at its feet, so the finger aims two units higher, at the body.
    glm::vec2 BodyPoint(const Alien& alien) const { return ScreenPoint(alien.GetTransform().Position() + glm::vec3(0, 2, 0)); }

    // Two frames pass before this returns, so callers can check the outcome of the tap at once. A
    // test that measures time has to count them.
    void Tap(glm::vec2 point) {
        InputSimulator::Tap(point);
        h.Step(2);
    }

    // The alien gets its position and tag before another frame runs, so its first frame already
    // sees both.
    Alien& SpawnAlien(glm::vec3 position, const char* tag = nullptr) {
        auto* source = engine::AssetDatabase::Current().Load<engine::Template>("Humanoids/Alien");
        GameObject& object = engine::Instantiate(*source);
        object.GetTransform().SetPosition(position);
        if (tag) object.SetTag(tag);
        return *object.GetComponent<Alien>();
    }

    // The scanner in the hand, on, and the finger held still long enough for it to settle.
    void HoldScannerAt(glm::vec2 point) {
        // The finger is still down on return; the caller has to release it.
        InputSimulator::Press(point);
        h.RunFor(1.5f, kFixedStep);
    }

    // Where an alien stands whose aim point the scanner sees `degrees` off its view.
    glm::vec3 AlienOffView(float degrees) const {
        // This works backwards from the angle the scanner measures. The view runs from the camera
        // to a point 0.45 above the scanner, and is tilted by the given degrees about a horizontal
        // axis. The aim point lies 15 units along the result, and the feet 3 units below it. With
        // 0 degrees the aim point is straight along the view; a negative angle tilts to the other
        // side. The scanner's present position is used, so it should have settled when small
        // angles matter.
        const glm::vec3 scanner = ScannerPosition();
        const glm::vec3 view = glm::normalize(scanner + glm::vec3(0, 0.45f, 0) - camera->GetTransform().Position());
        const glm::vec3 axis = glm::normalize(glm::cross(view, glm::vec3(0, 1, 0)));
        const glm::vec3 toAlien = glm::angleAxis(glm::radians(degrees), axis) * view * 15.0f;
        return scanner + toAlien - glm::vec3(0, 3, 0);
    }
    glm::vec3 ScannerPosition() const {
        return rig->GetTransform().Find("PlayerEquipment/Scanner_0")->Position();
    }

    engine::testing::Harness h;
    // Build fills these pointers and none of them owns its object: the container holds the module,
    // the runtime the scene objects.
    TutorialController* tutorial = nullptr;
    GameObject* camera = nullptr;
    GameObject* rig = nullptr;
    game::PlayerManager* player = nullptr;
    game::PlayerStateManager* states = nullptr;
};

TEST_F(WorldRig, ATapOnTheInventorySwitchesToTheBlasterAndBack) {
    Build();
    EXPECT_TRUE(ScannerModel().GetGameObject().ActiveSelf());
    EXPECT_TRUE(BlasterModel().GetGameObject().ActiveSelf());
    EXPECT_FALSE(ScannerModel(1).GetGameObject().ActiveSelf()) << "models that are not equipped stay hidden";
    // Both resting places are noted before anything moves, so the round trip below can be checked
    // against them.
    const glm::vec3 scannerInHand = ScannerModel().GetTransform().LocalPosition();
    const glm::vec3 blasterInInventory = BlasterModel().GetTransform().LocalPosition();
    GiveControl();
    EXPECT_EQ(states->CurrentStateIndex(), 0);

    int taken = 0;
    Listen onTaken(Blaster::OnBlasterTaken, [&] { ++taken; });
    Tap(InventoryPoint());
    EXPECT_EQ(states->CurrentStateIndex(), 1);
    EXPECT_EQ(taken, 1);
    EXPECT_FALSE(ScannerModel().isTurnedOn()) << "put away, the scanner is off";
    EXPECT_FALSE(BlasterModel().IsReadyToShot()) << "still on its way into the hand";
    // The move into the hand takes 0.4 s, so half a second is enough for it to end.
    h.RunFor(0.5f);
    EXPECT_TRUE(BlasterModel().IsReadyToShot());
    EXPECT_TRUE(states->IsHolding()) << "the blaster does not handle releases";

    Tap(InventoryPoint());
    h.RunFor(0.5f);
    EXPECT_EQ(states->CurrentStateIndex(), 0);
    EXPECT_FALSE(BlasterModel().IsReadyToShot());
    // The two models have swapped places twice by now, so both must be back where they began,
    // within a thousandth of a unit.
    EXPECT_LT(glm::distance(ScannerModel().GetTransform().LocalPosition(), scannerInHand), 1e-3f);
    EXPECT_LT(glm::distance(BlasterModel().GetTransform().LocalPosition(), blasterInInventory), 1e-3f);
    EXPECT_FALSE(ScannerModel().isTurnedOn()) << "the finger was lifted before it arrived";
    EXPECT_FALSE(states->IsHolding());
    EXPECT_TRUE(h.Log().Errors().empty());
}

TEST_F(WorldRig, TheBlasterZapsWhatIsUnderTheFingerOncePerCooldown) {
    Build();
    Alien& first = SpawnAlien({-2, 0, 5});
    Alien& second = SpawnAlien({2, 0, 5});
    // A third alien keeps the level from running out of targets: zapping the last one would switch
    // the blaster off, and the later checks would then pass or fail for the wrong reason.
    SpawnAlien({0, 0, 9});
    GiveControl();
    Tap(InventoryPoint());
    h.RunFor(0.5f);

    std::vector<engine::Transform*> shots;
    Listen onShot(Blaster::OnShot, [&](engine::Transform& t) { shots.push_back(&t); });
    Tap(BodyPoint(first));
    ASSERT_EQ(shots, std::vector<engine::Transform*>{&first.GetTransform()});
    // A zapped alien stays in the scene with its collider off, so the tests read the collider to
    // tell whether a shot hit.
    EXPECT_FALSE(first.Collider()->IsEnabled());
    EXPECT_TRUE(BlasterModel().GetTransform().Find("Laser")->GetGameObject().ActiveSelf());
    EXPECT_EQ(game::DamageableRegistry::GetAliensCount(), 2);

    h.RunFor(0.45f);
    EXPECT_FALSE(BlasterModel().GetTransform().Find("Laser")->GetGameObject().ActiveSelf()) << "the laser lasts 0.3 s";
    Tap(BodyPoint(second));  // 0.5 s after the shot: still cooling down
    EXPECT_EQ(shots.size(), 1u);
    EXPECT_TRUE(second.Collider()->IsEnabled());

    // The refused tap must not start the cooldown again. If it did, this short wait would not be
    // enough, as half a second after the first shot the blaster was still cooling down.
    h.RunFor(0.2f);
    Tap(BodyPoint(second));
    EXPECT_EQ(shots.size(), 2u);
    EXPECT_EQ(game::DamageableRegistry::GetAliensCount(), 1);
    // The blaster turned to the shot.
    const glm::vec3 toSecond = glm::normalize(second.GetTransform().Position() + glm::vec3(0, 2, 0) -
                                              BlasterModel().GetTransform().Position());
    // A dot product above 0.99 leaves at most about 8 degrees between the blaster's forward
    // direction and the line to the target.
    EXPECT_GT(glm::dot(BlasterModel().GetTransform().Forward(), toSecond), 0.99f);
}

TEST_F(WorldRig, SceneryInFrontOfAHumanoidBlocksTheShot) {
    Build();
    Alien& hidden = SpawnAlien({0, 0, 5});
    GameObject& wall = h.Create("Wall");
    wall.GetTransform().SetPosition({0, 2, 0});
    // The wall has to cover the line from the camera to the alien's body. That line drops from 3.2
    // at z = -10 to 2 at z = 5, so it crosses z = 0 at 3.2 - 1.2 * 10 / 15 = 2.4, well inside a
    // box 6 high centred on 2.
    wall.AddComponent<engine::BoxCollider>().SetSize({3, 6, 0.2f});
    GiveControl();
    Tap(InventoryPoint());
    h.RunFor(0.5f);

    int shots = 0;
    Listen onShot(Blaster::OnShot, [&](engine::Transform&) { ++shots; });
    Tap(BodyPoint(hidden));
    EXPECT_EQ(shots, 0);
    EXPECT_TRUE(hidden.Collider()->IsEnabled());
    EXPECT_FALSE(BlasterModel().IsOnCooldown()) << "a blocked shot starts no cooldown";

    engine::Destroy(wall);
    // The step lets the destroyed wall leave the scene. The next tap can fire without a further
    // wait because the blocked one started no cooldown.
    h.Step();
    Tap(BodyPoint(hidden));
    EXPECT_EQ(shots, 1);
}

TEST_F(WorldRig, ZappingTheLastAlienSwitchesTheBlasterOffForGood) {
    Build();
    Alien& last = SpawnAlien({0, 0, 5});
    GiveControl();
    Tap(InventoryPoint());
    h.RunFor(0.5f);

    std::vector<int> left;
    Listen onZapped(game::LevelManager::OnAlienZapped, [&](int count) { left.push_back(count); });
    Tap(BodyPoint(last));
    // The event carries the number of aliens left after the hit, so the last one reports 0.
    EXPECT_EQ(left, std::vector<int>{0});
    EXPECT_FALSE(BlasterModel().IsEnabled());

    // A full second is longer than the cooldown, so a blaster that still ignores the tap does so
    // because it is disabled.
    h.RunFor(1.0f);
    Tap(InventoryPoint());
    EXPECT_EQ(states->CurrentStateIndex(), 1) << "not even the inventory switch works any more";
}

TEST_F(WorldRig, AFailedLevelSwitchesTheBlasterOff) {
    Build();
    GiveControl();
    // The blaster has not been taken into the hand in this test, so it must react to the event
    // while still in the inventory.
    game::GameManager::OnLevelFailed.Raise(2000);
    EXPECT_FALSE(BlasterModel().IsEnabled());
}

TEST_F(WorldRig, APressWhileTheBlasterComesIntoTheHandDoesNothing) {
    Build();
    Alien& alien = SpawnAlien({0, 0, 5});
    GiveControl();
    Tap(InventoryPoint());
    Tap(BodyPoint(alien));  // within its 0.4 s move
    EXPECT_TRUE(alien.Collider()->IsEnabled());
    // The press is neither a shot nor a switch back, so the state has to stay at the blaster.
    EXPECT_EQ(states->CurrentStateIndex(), 1);
}

TEST_F(WorldRig, ControlTakenAwayPutsTheEquipmentAwayAndGivenBackReentersTheSameState) {
    Build();
    player->DeactivateControl();  // before any control: nothing to leave
    EXPECT_EQ(states->CurrentState(), nullptr);
    GiveControl();
    Tap(InventoryPoint());
    h.RunFor(0.5f);
    player->DeactivateControl();
    EXPECT_FALSE(BlasterModel().IsReadyToShot());
    // The index survives the loss of control although the blaster itself is put away. That is how
    // ActivateControl knows to enter the blaster state again instead of starting with the scanner.
    EXPECT_EQ(states->CurrentStateIndex(), 1);
    player->ActivateControl();
    h.RunFor(0.5f);
    EXPECT_TRUE(BlasterModel().IsReadyToShot()) << "the blaster state was entered again";
}

TEST_F(WorldRig, TheEquippedModelsComeFromTheSaveAndUnknownOnesFallBackToTheFirst) {
    // The list holds the blaster first and the scanner second. Blaster 9 is out of range and falls
    // back to model 0 with a warning, while scanner 2 exists and is used. It is saved before Build
    // because the rig picks its models while it is being built.
    game::SaveManager::Instance().SaveEquippedItems(std::vector<int>{9, 2});
    Build();
    EXPECT_TRUE(BlasterModel(0).GetGameObject().ActiveSelf());
    EXPECT_TRUE(ScannerModel(2).GetGameObject().ActiveSelf());
    EXPECT_FALSE(ScannerModel(0).GetGameObject().ActiveSelf());
    EXPECT_TRUE(h.Log().Contains(engine::LogLevel::Warning, "Equipped blaster 9 is not one of the 4 models"));
}

TEST_F(WorldRig, AnUnreadableSaveEquipsTheFirstModels) {
    // The text is written past SaveManager, which takes a list of numbers and so could not store a
    // malformed one. The fallback must work without logging an error.
    engine::PlayerPrefs::SetString("equippedItems", "not a list");
    Build();
    EXPECT_TRUE(BlasterModel(0).GetGameObject().ActiveSelf());
    EXPECT_TRUE(ScannerModel(0).GetGameObject().ActiveSelf());
    GiveControl();
    EXPECT_EQ(states->CurrentStateIndex(), 0);
    EXPECT_TRUE(h.Log().Errors().empty());
}

// The holding states initialise the scanner and the blaster on the rig's first frame, subscribing them to
// static events. With the equipment hidden they never wake, so their OnDestroy never runs: destroying the rig
// must still leave no event holding them.
TEST_F(WorldRig, ARigDestroyedWithItsEquipmentHiddenLeavesNoHandlers) {
    struct Case {
        const char* name;
        int tutorialStage;
    };
    for (const Case& c : {Case{"tutorial done", TutorialController::kStageCount}, Case{"during the tutorial", 0}}) {
        SCOPED_TRACE(c.name);
        game::SaveManager::Instance().SaveTutorialStage(c.tutorialStage);
        // The comparison is against a snapshot and not an empty list, so events that already had
        // handlers before the rig existed do not disturb it.
        const std::vector<std::string> before = engine::StaticEventsWithHandlers();
        auto* rigTemplate = engine::AssetDatabase::Current().Load<engine::Template>("Player/PlayerRig");
        ASSERT_NE(rigTemplate, nullptr);
        GameObject& hidden = engine::Instantiate(*rigTemplate);
        // Hiding has to come before the first step; after it the equipment would have woken and
        // the case would be lost.
        hidden.GetTransform().Find("PlayerEquipment")->GetGameObject().SetActive(false);
        h.Step();  // builds the holding states, which subscribe the equipment
        // Without this check the final comparison would also hold if the rig had never subscribed
        // to anything.
        EXPECT_NE(engine::StaticEventsWithHandlers(), before) << "the equipment did subscribe";
        engine::Destroy(hidden);
        h.Step();
        EXPECT_EQ(engine::StaticEventsWithHandlers(), before);
    }
}

TEST_F(WorldRig, ControlGivenBeforeTheRigIsBuiltDoesNothing) {
    engine::testing::Harness& harness = h;
    auto* rigTemplate = engine::AssetDatabase::Current().Load<engine::Template>("Player/PlayerRig");
    GameObject& early = engine::Instantiate(*rigTemplate);
    int toggles = 0;
    Listen onToggle(game::PlayerManager::OnControlToggle, [&](bool) { ++toggles; });
    // The holding states are built on the rig's first frame, so there is nothing to enter yet. The
    // call must return without raising the toggle, and the first frame that follows must still run
    // cleanly through.
    early.GetComponent<game::PlayerManager>()->ActivateControl();  // before its first frame
    EXPECT_EQ(toggles, 0);
    EXPECT_FALSE(early.GetComponent<game::PlayerStateManager>()->IsControlAvailable());
    harness.Step();
    EXPECT_TRUE(harness.Log().Errors().empty());
}

TEST_F(WorldRig, TheScannerFollowsTheFingerAndSettlesWhereItIsLifted) {
    Build();
    GiveControl();
    Scanner& scanner = ScannerModel();
    InputSimulator::Press({540, 960});
    h.Step();
    EXPECT_TRUE(scanner.isTurnedOn()) << "the first press turns it on";
    EXPECT_TRUE(states->IsHolding());
    InputSimulator::Move({270, 480});  // a quarter across and a quarter up the screen
    h.RunFor(0.5f, kFixedStep);
    InputSimulator::Release();
    h.RunFor(0.35f);
    // x is the approach, y a quarter up the model's vertical range, z a quarter across its reach.
    const auto* settings = engine::Resources::Load<game::EquipmentSettings>("Settings/EquipmentSettings");
    ASSERT_NE(settings, nullptr);
    const glm::vec2 range = settings->maxVerticalRange().at(0);
    const float reach = settings->maxHorizontalRange();
    // Across the screen z runs from reach at the left edge over 0 in the middle to -reach at the
    // right. A quarter across therefore gives reach - 2 * reach * 0.25, or half the reach. The
    // vertical range is taken from entry 0 because model 0 is equipped.
    const glm::vec3 expected{settings->approachValue(), range.x + 0.25f * (range.y - range.x), reach - 2 * reach * 0.25f};
    EXPECT_LT(glm::distance(scanner.GetTransform().LocalPosition(), expected), 1e-3f);
    EXPECT_TRUE(scanner.isTurnedOn()) << "it stays on after the release";
    EXPECT_FALSE(states->IsHolding());
}

// The stage is the first of {10, 20} degrees the smallest angle is strictly below, else 2.
TEST_F(WorldRig, TheIndicatorStageFollowsTheSmallestAngleToALivingAlien) {
    Build();
    GiveControl();
    // Empty until the event is first raised, so the check without aliens also proves that a stage
    // was announced at all.
    std::optional<int> stage;
    Listen onStage(game::ScannerIndicatorSystem::OnStageToggle, [&](int s) { stage = s; });
    HoldScannerAt({540, 1100});
    EXPECT_EQ(stage, 2) << "no living alien";

    Alien& alien = SpawnAlien(AlienOffView(90));
    h.Step(1, kFixedStep);
    // The values sit close to both limits. 10.1 is not below 10 but is below 20, which gives stage
    // 1, and 20.1 is below neither, which gives 2. The pair 9.9 and -9.9 shows that the side does
    // not matter, and 178 puts the alien almost behind the view.
    const struct {
        float degrees;
        int stage;
    } cases[] = {{0, 0}, {9.9f, 0}, {10.1f, 1}, {19.9f, 1}, {20.1f, 2}, {-9.9f, 0}, {178, 2}};
    for (const auto& c : cases) {
        alien.GetTransform().SetPosition(AlienOffView(c.degrees));
        h.Step(2, kFixedStep);
        EXPECT_EQ(stage, c.stage) << c.degrees << " degrees";
    }

    alien.TakeDamage();
    // Dead ahead a living alien would give stage 0, so staying at 2 shows that the zapped one is
    // left out.
    alien.GetTransform().SetPosition(AlienOffView(0));
    h.Step(2, kFixedStep);
    EXPECT_EQ(stage, 2) << "a zapped alien no longer counts";
    InputSimulator::Release();
    h.Step();
}

TEST_F(WorldRig, EachStageBlinksItsOwnLightsAtItsOwnPace) {
    Build();
    GiveControl();
    // Starting at 90 degrees puts the indicator at stage 2 first, which makes the move to stage 0
    // in the first row a real change. A scanner whose first stage is 0 lights nothing.
    Alien& alien = SpawnAlien(AlienOffView(90));
    HoldScannerAt({540, 1100});
    Scanner& scanner = ScannerModel();
    auto* animator = scanner.GetComponent<engine::Animator>();
    ASSERT_TRUE(scanner.isTurnedOn());

    // The blink is the time in seconds a light takes to reach full strength, and it needs as long
    // again to go dark. The last row jumps from stage 2 straight back to 0, so a stage must also
    // work when it is entered a second time.
    const struct {
        float degrees;
        int stage;
        float speed;
        float blink;
    } stages[] = {{5, 0, 3.0f, 0.18f}, {15, 1, 1.8f, 0.45f}, {45, 2, 0.7f, 0.68f}, {2, 0, 3.0f, 0.18f}};
    for (const auto& s : stages) {
        SCOPED_TRACE(s.stage);
        alien.GetTransform().SetPosition(AlienOffView(s.degrees));
        h.Step(1, kFixedStep);  // the stage changes in this physics step
        EXPECT_FLOAT_EQ(animator->GetFloat("speed"), s.speed);
        // One step of the blink has already run, so it is taken off: for stage 0 the peak is 0.18
        // - 0.02 = 0.16 s away. The short frames that follow keep the sample close to that peak.
        const float fadedIn = s.blink - kFixedStep;
        h.RunFor(fadedIn, 0.005f);
        for (const auto* lights : {&scanner.LeftLights(), &scanner.RightLights()}) {
            EXPECT_NEAR((*lights)[static_cast<std::size_t>(s.stage)]->Color().a, 0.8f, 0.03f);
            for (int other = 0; other < 3; ++other) {
                if (other == s.stage) continue;
                // The lights of the stage just left may still be fading, so they need to be below
                // half strength here and not yet fully dark.
                EXPECT_LT((*lights)[static_cast<std::size_t>(other)]->Color().a, 0.8f * 0.5f);
            }
        }
        h.RunFor(s.blink, 0.005f);  // and back out
        EXPECT_LT(scanner.LeftLights()[static_cast<std::size_t>(s.stage)]->Color().a, 0.15f);
        h.RunFor(0.4f, kFixedStep);  // the previous stage's lights are dark by now
    }
    InputSimulator::Release();
    h.Step();
}

TEST_F(WorldRig, AFirstStageZeroLightsNothing) {
    Build();
    GiveControl();
    std::vector<int> seen;
    Listen onStage(game::ScannerIndicatorSystem::OnStageToggle, [&](int s) { seen.push_back(s); });
    Alien& alien = SpawnAlien(AlienOffView(0));
    h.Step();
    HoldScannerAt(BodyPoint(alien) + glm::vec2(0, 30));
    // Without an announced stage the loop below would check nothing and still pass.
    ASSERT_FALSE(seen.empty());
    for (int s : seen) EXPECT_EQ(s, 0);
    // Stage 0 is announced here, yet neither the lights nor the animator react to it as long as no
    // other stage came before.
    for (const auto& light : ScannerModel().LeftLights()) EXPECT_EQ(light->Color().a, 0.0f);
    EXPECT_FLOAT_EQ(ScannerModel().GetComponent<engine::Animator>()->GetFloat("speed"), 1.0f) << "never set";
    InputSimulator::Release();
    h.Step();
}

// Tutorial: find the alien with the scanner (the inventory is locked meanwhile), take the blaster, then
// only the tutorial alien can be zapped and a tap on the inventory is a shot.
TEST_F(WorldRig, TheTutorialWalksThroughItsThreeSteps) {
    Build(0);
    // Both well off the scanner's view in the hand, so nothing is found by accident.
    Alien& tutorialAlien = SpawnAlien({-4, 0, 5}, "TutorialAlien");
    Alien& other = SpawnAlien({4, 0, 5});
    std::vector<Stage> completed;
    Listen onCompleted(TutorialController::OnTutorialCompleted, [&](Stage s) { completed.push_back(s); });
    GiveControl();

    Tap(InventoryPoint());
    EXPECT_EQ(states->CurrentStateIndex(), 0) << "the inventory waits until the alien is found";
    EXPECT_TRUE(completed.empty());

    // The finger is held a little above the body. The second hold repeats the sighting after a
    // release, to show that a new press does not complete the step again.
    HoldScannerAt(BodyPoint(tutorialAlien) + glm::vec2(0, 60));
    InputSimulator::Release();
    h.Step();
    HoldScannerAt(BodyPoint(tutorialAlien) + glm::vec2(0, 60));
    InputSimulator::Release();
    h.Step();
    EXPECT_EQ(completed, std::vector<Stage>{Stage::FindTheAlien}) << "found once, however often it is seen";

    Tap(InventoryPoint());
    h.RunFor(0.5f);
    EXPECT_EQ(states->CurrentStateIndex(), 1);
    EXPECT_EQ(completed, (std::vector<Stage>{Stage::FindTheAlien, Stage::TakeBlaster}));

    Tap(BodyPoint(other));
    EXPECT_TRUE(other.Collider()->IsEnabled()) << "only the tutorial alien can be hit";
    Tap(InventoryPoint());
    EXPECT_EQ(states->CurrentStateIndex(), 1) << "the inventory tap is taken as a shot";
    // This tap follows the two ignored ones without a wait, so neither of them may have started a
    // cooldown.
    Tap(BodyPoint(tutorialAlien));
    EXPECT_FALSE(tutorialAlien.Collider()->IsEnabled());
    EXPECT_EQ(completed, (std::vector<Stage>{Stage::FindTheAlien, Stage::TakeBlaster, Stage::ZapAlien}));
    EXPECT_TRUE(tutorial->IsTutorialCompleted());

    // Long enough for the cooldown of the last shot to end, so a miss could not be blamed on it.
    h.RunFor(0.7f);
    Tap(BodyPoint(other));
    EXPECT_FALSE(other.Collider()->IsEnabled()) << "after the tutorial every alien can be hit";
}

TEST(WorldScannerTrigger, CountsTheNearestCharacterInTheConeOnePerStepAndFinishesOnce) {
    engine::testing::Harness h;
    GameObject& camera = h.Create("Camera");
    GameObject& scanner = h.Create("Scanner");
    scanner.GetTransform().SetPosition({0, -0.45f, 1});  // the view runs straight down +z
    GameObject& near = h.Create("Near");
    GameObject& nearer = h.Create("Nearer");
    GameObject& outside = h.Create("Outside");
    // The aim point is 3 above the feet, so a height of -3.45 brings it level with the scanner at
    // -0.45. It is 10 ahead of the scanner and tan(6 degrees) * 10, about 1.05, to the side, which
    // makes the angle exactly the 6 degrees asked for.
    near.GetTransform().SetPosition(glm::vec3(std::tan(glm::radians(6.0f)) * 10, -3.45f, 11));
    nearer.GetTransform().SetPosition(glm::vec3(std::tan(glm::radians(2.0f)) * 10, -3.45f, 11));
    outside.GetTransform().SetPosition(glm::vec3(std::tan(glm::radians(12.0f)) * 10, -3.45f, 11));

    int finished = 0;
    game::ScannerTrigger trigger;
    trigger.Initialize(scanner.GetTransform(), &camera.GetTransform(),
                       {&near.GetTransform(), &nearer.GetTransform(), &outside.GetTransform()}, [&] { ++finished; });
    // The first two targets, 2 and 6 degrees off, are both in the cone from the start, yet one
    // update takes away a single one. The third, at 12 degrees, has to hold the trigger open.
    trigger.UpdateTrigger();
    EXPECT_EQ(trigger.RemainingCount(), 2u);
    trigger.UpdateTrigger();
    EXPECT_EQ(trigger.RemainingCount(), 1u) << "the second one goes in the next step";
    trigger.UpdateTrigger();
    EXPECT_EQ(finished, 0) << "the third is outside the cone";

    // At 9 degrees the last target is inside the cone. The update is called once more than there
    // are targets, to show that the callback does not run again on an empty list.
    outside.GetTransform().SetPosition(glm::vec3(std::tan(glm::radians(9.0f)) * 10, -3.45f, 11));
    trigger.UpdateTrigger();
    trigger.UpdateTrigger();
    EXPECT_EQ(finished, 1);
}

}  // namespace
