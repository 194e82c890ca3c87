// The pooled effect manager over the shipped effect settings: pools, spawns, placement and returns.
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "FrameworkTestSupport.h"
#include "framework/fx/CanvasParticleFX.h"
#include "framework/fx/EngineParticleFX.h"
#include "framework/fx/FXManager.h"
#include "support/Harness.h"

using namespace engine;
using framework::FxEnum;
using framework::FXManager;
using frameworktest::Configure;

namespace {

// Pool names as PooledCount takes them. They are spelled like the FxEnum values the tests spawn
// with.
constexpr const char* kCoins = "AnimatedCoinsWithAttraction";
constexpr const char* kBlackCoins = "BlackCoinsConstraintAttractor";

// Builds a scene of five objects: camera, pool canvas, HUD canvas, coin icon and cube. The icon
// stands for a target on the screen and the cube for one in the 3D world. No manager is made here,
// so tests can also look at the state without one.
class FxManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject& cameraGo = h.Create("Main Camera");
        // The tag makes this the main camera, through which the 3D positions are turned into
        // screen points.
        cameraGo.SetTag("MainCamera");
        cameraGo.GetTransform().SetPosition({0, 0, -10});
        // From ten units back the camera looks at the origin, so the cube at (2, 1, 0) lies in
        // front of it and has a usable screen point.
        cameraGo.GetTransform().LookAt({0, 0, 0});
        camera = &cameraGo.AddComponent<Camera>();

        GameObject& poolGo = h.Create("FxPool");
        poolGo.AddComponent<RectTransform>();
        pool = &poolGo.AddComponent<Canvas>();
        pool->SetSortingOrder(50);

        GameObject& hud = h.Create("Hud");
        hud.AddComponent<RectTransform>();
        hud.AddComponent<Canvas>();
        GameObject& iconGo = h.Create("CoinIcon", &hud.GetTransform());
        icon = &iconGo.AddComponent<RectTransform>();
        // Both anchors sit in the parent's (1, 1) corner, and the offset brings the icon 100 units
        // back from it on each axis.
        icon->SetAnchors({1, 1}, {1, 1});
        icon->SetAnchoredPosition({-100, -100});

        cube = &h.Create("Cube").GetTransform();
        cube->SetPosition({2, 1, 0});
        shipped = Resources::Load<framework::FxSettings>("Framework/FxSettings");
        ASSERT_NE(shipped, nullptr);
    }

    FXManager& MakeManager(Object* settings) {
        // The component is added first and its fields are set afterwards, which works because the
        // pools are filled on the first frame and not on adding. Callers therefore step once
        // before they spawn from a warm pool.
        FXManager& manager = h.Create("FxManager").AddComponent<FXManager>();
        Configure(manager, {{"_fxSettings", {{"ref", "settings"}}}, {"_uiPooL", {{"ref", "pool"}}}},
                  {{"settings", settings}, {"pool", pool}});
        return manager;
    }
    // The effect instances placed under the pool canvas so far.
    std::vector<UiParticleEmitter*> PlacedEmitters() {
        std::vector<UiParticleEmitter*> out;
        // Looks at direct children only. Instances that have never been spawned are scene roots
        // and do not show up, while one that has returned stays under the canvas and is still
        // listed, no longer emitting.
        for (const auto& child : pool->GetGameObject().Children())
            if (auto* e = child->GetComponent<UiParticleEmitter>()) out.push_back(e);
        return out;
    }
    int Objects() { return frameworktest::ObjectCount(h.GetScene()); }

    engine::testing::Harness h;
    // These point to objects owned by the harness's scene or by the resources; the fixture frees
    // none of them.
    Camera* camera = nullptr;
    Canvas* pool = nullptr;
    RectTransform* icon = nullptr;
    Transform* cube = nullptr;
    framework::FxSettings* shipped = nullptr;
};

TEST_F(FxManagerTest, PoolsAreFilledOnTheFirstFrameStoppedAndNotPlayingByThemselves) {
    FXManager& manager = MakeManager(shipped);
    EXPECT_EQ(manager.PooledCount(kCoins), 0u);
    h.Step();
    // The shipped settings ask for three coin effects and one black-coin effect. Other tests build
    // on these numbers.
    EXPECT_EQ(manager.PooledCount(kCoins), 3u);
    EXPECT_EQ(manager.PooledCount(kBlackCoins), 1u);
    for (const auto& root : h.GetScene().RootObjects())
        if (auto* fx = root->GetComponent<framework::CanvasParticleFX>()) {
            EXPECT_FALSE(fx->PlayOnAwake());
            EXPECT_FALSE(fx->ParticleFX()->IsEmitting());
        }
}

TEST_F(FxManagerTest, AWarmSpawnMakesNoObjectAndTheEffectComesBackAfterItsDuration) {
    FXManager& manager = MakeManager(shipped);
    h.Step();
    // Taken after the first step, so the pooled instances are already included and an equal count
    // later means that nothing was created.
    const int before = Objects();
    manager.SpawnFX(FxEnum::AnimatedCoinsWithAttraction, cube, icon);
    EXPECT_EQ(Objects(), before);
    EXPECT_EQ(manager.PooledCount(kCoins), 2u);
    auto placed = PlacedEmitters();
    ASSERT_EQ(placed.size(), 1u);
    UiParticleEmitter& emitter = *placed[0];
    EXPECT_TRUE(emitter.IsEmitting());
    EXPECT_EQ(emitter.Particles().size(), 10u);
    const float duration = emitter.TotalDuration();
    // One less than the ten particles: 9 x 0.05 + 0.8 = 1.25 s. The return is timed by this value.
    EXPECT_FLOAT_EQ(duration, 9 * 0.05f + 0.8f);

    // Checks at 1.15 s and at 1.35 s enclose the return at 1.25 s.
    h.RunFor(duration - 0.1f);
    EXPECT_EQ(manager.PooledCount(kCoins), 2u) << "still flying";
    h.RunFor(0.2f);
    EXPECT_EQ(manager.PooledCount(kCoins), 3u);
    EXPECT_FALSE(emitter.IsEmitting());
    EXPECT_EQ(Objects(), before);
    EXPECT_TRUE(h.Log().Errors().empty()) << frameworktest::ErrorText(h.Log());
}

TEST_F(FxManagerTest, APoolOfOneServesTwoSpawnsAndThenHoldsTwo) {
    FXManager& manager = MakeManager(shipped);
    h.Step();
    const int before = Objects();
    manager.SpawnFX(FxEnum::BlackCoinsConstraintAttractor, cube, icon);
    // The single pooled instance is already out, so this spawn has to create another one. Both
    // come back, and the pool stays at two for the next pair.
    manager.SpawnFX(FxEnum::BlackCoinsConstraintAttractor, cube, icon);
    EXPECT_EQ(Objects(), before + 1) << "the second spawn made one instance";
    EXPECT_EQ(manager.PooledCount(kBlackCoins), 0u);
    h.RunFor(1.5f);
    EXPECT_EQ(manager.PooledCount(kBlackCoins), 2u);
    manager.SpawnFX(FxEnum::BlackCoinsConstraintAttractor, cube, icon);
    manager.SpawnFX(FxEnum::BlackCoinsConstraintAttractor, cube, icon);
    EXPECT_EQ(Objects(), before + 1) << "both now come from the pool";
}

TEST_F(FxManagerTest, ReturnsCountRealTimeSoTheyComeBackUnderATimeScaleOfZero) {
    FXManager& manager = MakeManager(shipped);
    h.Step();
    // Set before the spawn, so the whole flight passes at scale 0. The 1.3 s run below is just
    // longer than the 1.25 s the effect lasts, which is enough only if the return counts unscaled
    // time.
    h.GetRuntime().GetTime().timeScale = 0.0f;
    manager.SpawnFX(FxEnum::AnimatedCoinsWithAttraction, cube, icon);
    h.RunFor(1.3f);
    EXPECT_EQ(manager.PooledCount(kCoins), 3u);
    EXPECT_FALSE(PlacedEmitters()[0]->IsEmitting());
}

TEST_F(FxManagerTest, AnInstanceOrManagerGoneBeforeTheReturnEndsItSilently) {
    FXManager& manager = MakeManager(shipped);
    h.Step();
    manager.SpawnFX(FxEnum::AnimatedCoinsWithAttraction, cube, icon);
    manager.SpawnFX(FxEnum::AnimatedCoinsWithAttraction, cube, icon);
    // Two of the three are out when one of them is destroyed. The other one returns, so the pool
    // ends at 1 + 1 = 2, and the pending return of the destroyed instance must do nothing.
    Destroy(PlacedEmitters()[0]->GetGameObject());
    h.Step();
    h.RunFor(1.5f);
    EXPECT_EQ(manager.PooledCount(kCoins), 2u) << "the destroyed one is not pooled again";

    manager.SpawnFX(FxEnum::AnimatedCoinsWithAttraction, cube, icon);
    // The manager goes while a return is still pending. Running past the due time shows that the
    // callback neither touches the dead manager nor logs an error.
    Destroy(manager.GetGameObject());
    h.RunFor(1.5f);
    EXPECT_TRUE(h.Log().Errors().empty()) << frameworktest::ErrorText(h.Log());
}

TEST_F(FxManagerTest, OneManagerIsRegisteredAndALaterOneDestroysItself) {
    FXManager& first = MakeManager(shipped);
    // A Ref turns false once its object is destroyed, so it can still be asked after the step in
    // which the second manager removes itself. A plain pointer would dangle there.
    Ref<GameObject> second(&MakeManager(shipped).GetGameObject());
    h.Step();
    EXPECT_FALSE(second) << "the newcomer's object is gone";
    EXPECT_EQ(FXManager::Instance(), &first);
    EXPECT_EQ(first.PooledCount(kCoins), 3u);
    // Five fixture objects, one manager, and 3 + 1 pooled effects make 10. A newcomer that had
    // filled its own pools before going would raise the count.
    EXPECT_EQ(Objects(), 5 + 1 + 4) << "scene, one manager, and the first one's four pooled effects";

    Destroy(first.GetGameObject());
    h.Step();
    EXPECT_EQ(FXManager::Instance(), nullptr);
    EXPECT_TRUE(frameworktest::HasLine(h.Log(), LogLevel::Error, "No FxManager Instance was created in scene"));
    // No step is needed in between: a new manager registers as soon as its component is added,
    // provided the place is free.
    FXManager& next = MakeManager(shipped);
    EXPECT_EQ(FXManager::Instance(), &next);
}

TEST_F(FxManagerTest, NoneSpawnsNothingAndAKindWithoutSettingsIsAnErrorNamingIt) {
    framework::FxSettings coinsOnly;
    // Copies just the first entry, the coin effect, so the black coins are a valid kind that has
    // no settings here.
    coinsOnly.fxDatas.push_back(shipped->fxDatas[0]);
    FXManager& manager = MakeManager(&coinsOnly);
    h.Step();
    const int before = Objects();
    // Counts the log lines of all levels, so a spawn of None must not leave even an informational
    // one.
    const std::size_t lines = h.Log().Entries().size();
    manager.SpawnFX(FxEnum::None, cube, icon);
    EXPECT_EQ(h.Log().Entries().size(), lines);
    manager.SpawnFX(FxEnum::BlackCoinsConstraintAttractor, cube, icon);
    EXPECT_TRUE(frameworktest::HasLine(h.Log(), LogLevel::Error,
                                       "[FXManager] No effect settings for BlackCoinsConstraintAttractor: nothing is spawned"));
    EXPECT_EQ(Objects(), before);
    EXPECT_TRUE(PlacedEmitters().empty());
}

TEST_F(FxManagerTest, AnImageEffectIsPlacedBetweenItsTransformsOnThePoolCanvas) {
    FXManager& manager = MakeManager(shipped);
    h.Step();
    GameObject& uiTarget = h.Create("Wallet", &pool->GetTransform());
    uiTarget.AddComponent<RectTransform>();

    struct Case {
        const char* name;
        FxEnum fx;
        Transform* from;
        Transform* to;
        UiParticleSpace space;
    };
    // The target decides the simulation space: a target on a canvas, icon or wallet, gives Local,
    // and the cube gives World. The source decides where the emitter is placed.
    const Case cases[] = {
        {"a 3D object to the counter", FxEnum::AnimatedCoinsWithAttraction, cube, icon, UiParticleSpace::Local},
        {"the counter to a 3D object", FxEnum::AnimatedCoinsWithAttraction, icon, cube, UiParticleSpace::World},
        {"with the emitter constraint", FxEnum::BlackCoinsConstraintAttractor, cube, &uiTarget.GetTransform(),
         UiParticleSpace::Local},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Spawn hands out an instance without playing it, so nothing returns during this test. The
        // cases take two of the three coin effects and the only black one, which leaves a third
        // coin effect for the last check.
        framework::Particle* fx = manager.Spawn(c.fx);
        ASSERT_NE(fx, nullptr);
        manager.SetupFX(*fx, c.from, c.to);
        auto& emitter = *static_cast<framework::CanvasParticleFX*>(fx)->ParticleFX();
        EXPECT_EQ(emitter.GetTransform().Parent(), &pool->GetTransform());
        EXPECT_EQ(emitter.CanvasRect(), &pool->GetRectTransform());
        // An emitter on the pool canvas is positioned in screen coordinates, so a 3D source has to
        // be projected first. ScreenPointOf gives the expected point for both kinds of source.
        const glm::vec2 expected = UiParticleEmitter::ScreenPointOf(*c.from);
        EXPECT_NEAR(emitter.GetTransform().Position().x, expected.x, 0.01f);
        EXPECT_NEAR(emitter.GetTransform().Position().y, expected.y, 0.01f);
        EXPECT_EQ(emitter.SimulationSpace(), c.space);
        EXPECT_EQ(emitter.Attractor(), c.to);
        // Only an effect that uses the constraint is tied to its source; for the others it must be
        // null.
        EXPECT_EQ(emitter.EmitterConstraint(), emitter.UsesEmitterConstraint() ? c.from : nullptr);
    }
    // The cube seen through the main camera.
    const glm::vec3 cubeOnScreen = camera->WorldToScreenPoint(cube->Position());
    EXPECT_NEAR(UiParticleEmitter::ScreenPointOf(*cube).x, cubeOnScreen.x, 0.01f);

    // Neither transform: it plays where it last was.
    framework::Particle* fx = manager.Spawn(FxEnum::AnimatedCoinsWithAttraction);
    // Read before SetupFX, which still moves the instance under the pool canvas. The world
    // position has to survive that change of parent.
    const glm::vec3 where = fx->GetTransform().Position();
    manager.SetupFX(*fx, nullptr, nullptr);
    EXPECT_EQ(fx->GetTransform().Parent(), &pool->GetTransform());
    EXPECT_EQ(fx->GetTransform().Position(), where);
}

TEST_F(FxManagerTest, AnEngineEffectMovesToItsSourceAndAZeroDurationReturnsOnTheNextTweenUpdate) {
    FXManager& manager = MakeManager(shipped);
    h.Step();
    GameObject& go = h.Create("Sparks");
    auto& system = go.AddComponent<ParticleSystem>();
    system.SetDuration(0.0f);
    auto& fx = go.AddComponent<framework::EngineParticleFX>();
    // The reference names the game object, and the load context picks from it the component of the
    // type the field wants.
    Configure(fx, {{"_particle", {{"ref", "sparks"}}}}, {{"sparks", &go}});
    fx.SetPlayOnAwake(false);
    EXPECT_FALSE(system.PlayOnAwake());

    // A source on a canvas is converted from the screen to the world through the camera, while the
    // position of a 3D source is taken as it is.
    manager.SetupEngineParticle(system, icon);
    EXPECT_EQ(system.GetTransform().Position(), camera->ScreenToWorldPoint(icon->Position()));
    manager.SetupEngineParticle(system, cube);
    EXPECT_EQ(system.GetTransform().Position(), cube->Position());

    manager.PlayFX(fx, FxEnum::BlackCoinsConstraintAttractor, {});
    EXPECT_TRUE(system.IsPlaying());
    h.Step();
    // The instance goes to the pool of the kind passed to PlayFX, whatever effect it really is:
    // one black-coin effect was there, and this one makes two. With a duration of 0, a single step
    // is enough.
    EXPECT_EQ(manager.PooledCount(kBlackCoins), 2u);
    EXPECT_FALSE(system.IsEmitting());
}

TEST_F(FxManagerTest, WithoutAManagerTheInstanceReportsTheError) {
    EXPECT_EQ(FXManager::Instance(), nullptr);
    EXPECT_TRUE(frameworktest::HasLine(h.Log(), LogLevel::Error, "No FxManager Instance was created in scene"));
}

}  // namespace
