// The particle-image emitter's burst, play mode, emitter constraint, attractor option and simulation spaces.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParticleEmitter.h"
#include "support/Harness.h"

using namespace engine;

namespace {

// Provides an emitter on a canvas at (100, 100) with a burst of four, launched 0.1 s apart, each
// flying for 0.5 s. Tests override single settings before they call Play.
class UiParticleEmitterModes : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject& canvasGo = h.Create("Canvas");
        canvasGo.AddComponent<RectTransform>();
        canvas = &canvasGo.AddComponent<Canvas>();
        GameObject& go = h.Create("Emitter", &canvas->GetTransform());
        go.AddComponent<RectTransform>();
        emitter = &go.AddComponent<UiParticleEmitter>();
        // Without spread the particles start exactly at the emitter, so start positions can be
        // compared with its own.
        emitter->SetSpread(0.0f);
        emitter->SetBurstCount(4);
        emitter->SetInterval(0.1f);
        emitter->SetDuration(0.5f);
        emitter->GetTransform().SetPosition({100, 100, 0});
    }

    engine::testing::Harness h;
    Canvas* canvas = nullptr;
    UiParticleEmitter* emitter = nullptr;
};

TEST_F(UiParticleEmitterModes, PlayEmitsTheAuthoredBurstAndStopDropsIt) {
    // The last of four particles leaves after three intervals and then needs its full flight: 0.3
    // + 0.5 = 0.8 s.
    EXPECT_FLOAT_EQ(emitter->TotalDuration(), 3 * 0.1f + 0.5f);
    emitter->Play();
    // All four exist as soon as Play returns, although they launch one after another.
    EXPECT_EQ(emitter->Particles().size(), 4u);
    h.Step();
    emitter->Stop();
    EXPECT_FALSE(emitter->IsEmitting());
    emitter->SetBurstCount(0);
    // An empty burst has to give zero; the same sum with a count of 0 would give -0.1 + 0.5 = 0.4.
    EXPECT_EQ(emitter->TotalDuration(), 0.0f);
}

TEST_F(UiParticleEmitterModes, ThePlayModeSaysWhetherItPlaysWhenEnabled) {
    GameObject& go = emitter->GetGameObject();
    // Switching the object off and on is what enables the component again, the moment at which the
    // play mode is looked at.
    go.SetActive(false);
    go.SetActive(true);
    EXPECT_FALSE(emitter->IsEmitting()) << "manual by default";
    emitter->SetPlayMode(UiParticlePlayMode::PlayOnAwake);
    go.SetActive(false);
    go.SetActive(true);
    EXPECT_EQ(emitter->Particles().size(), 4u);
}

TEST_F(UiParticleEmitterModes, TheEmitterConstraintCarriesTheEmissionAlong) {
    GameObject& cameraGo = h.Create("Main Camera");
    cameraGo.SetTag("MainCamera");
    cameraGo.GetTransform().SetPosition({0, 0, -10});
    cameraGo.GetTransform().LookAt({0, 0, 0});
    auto& camera = cameraGo.AddComponent<Camera>();
    Transform& cube = h.Create("Cube").GetTransform();
    cube.SetPosition({-2, 0, 0});
    emitter->SetUseEmitterConstraint(true);
    emitter->SetEmitterConstraint(&cube);

    emitter->Play();
    const glm::vec2 first(camera.WorldToScreenPoint(cube.Position()));
    // No frame has run since Play, so the emitter was moved by Play itself.
    EXPECT_NEAR(emitter->GetTransform().Position().x, first.x, 0.01f) << "placed on emitting";
    h.Step();  // the first particle leaves
    cube.SetPosition({2, 0, 0});
    // The last particle launches 0.3 s after Play, by which time the cube has been at its new
    // place for several frames.
    h.RunFor(0.3f);
    const glm::vec2 second(camera.WorldToScreenPoint(cube.Position()));
    EXPECT_NEAR(emitter->GetTransform().Position().x, second.x, 0.01f) << "followed every frame";
    // Without an attractor in flight the last particle launched from the cube's new place.
    const UiParticle& last = emitter->Particles().back();
    EXPECT_TRUE(last.visible);
    EXPECT_NEAR(last.start.x, second.x, 0.01f);
    // Start points are fixed at launch; moving the emitter later does not drag them along.
    EXPECT_LT(emitter->Particles().front().start.x, second.x - 100.0f) << "the first left from the old place";
}

TEST_F(UiParticleEmitterModes, WithTheAttractorOptionOffParticlesDriftAndFadeInsteadOfFlyingToIt) {
    Transform& wallet = h.Create("Wallet", &canvas->GetTransform()).AddComponent<RectTransform>();
    wallet.SetPosition({900, 1800, 0});
    emitter->SetAttractor(&wallet);
    emitter->SetSpread(40.0f);
    emitter->SetUseAttractor(false);
    emitter->SetBurstCount(1);
    emitter->Play();
    // Copied before time advances. The offset comes from the spread, so it differs from particle
    // to particle and the expected position is built from it.
    const glm::vec3 offset = emitter->Particles()[0].offset;
    h.RunFor(0.25f);
    const UiParticle& p = emitter->Particles()[0];
    EXPECT_LT(p.alpha, 0.6f);
    // Halfway through the 0.5 s life the particle has drifted from offset to offset * (1 + 0.5).
    // The tolerance is a tenth of the offset's length plus a little for rounding.
    EXPECT_NEAR(glm::distance(p.position, glm::vec3(100, 100, 0) + offset * 1.5f), 0.0f, glm::length(offset) * 0.1f + 0.01f);
    // 0.55 s in total, just past the particle's life.
    h.RunFor(0.3f);
    EXPECT_FALSE(emitter->IsEmitting());

    emitter->SetUseAttractor(true);
    emitter->Play();
    h.RunFor(0.45f);
    // After 0.45 of 0.5 s the particle is past the middle of its way from y = 100 to y = 1800.
    EXPECT_GT(emitter->Particles()[0].position.y, 1000.0f) << "on its way to the wallet";
}

TEST_F(UiParticleEmitterModes, LocalParticlesTravelWithTheEmitterWorldOnesStayPut) {
    emitter->SetUseAttractor(false);
    emitter->SetBurstCount(1);
    // Long enough that the particle stays alive and hardly changes during the few checks.
    emitter->SetDuration(10.0f);
    emitter->SetSimulationSpace(UiParticleSpace::Local);
    emitter->Play();
    h.Step();
    // A copy, so that it can be compared after the emitter has moved.
    const glm::vec3 local = emitter->Particles()[0].position;
    EXPECT_NEAR(glm::length(local), 0.0f, 0.01f) << "kept relative to the emitter";

    emitter->GetTransform().SetPosition({300, 100, 0});
    EXPECT_EQ(emitter->Particles()[0].position, local);
    // Switching spaces keeps where the particle is drawn.
    emitter->SetSimulationSpace(UiParticleSpace::World);
    // The local position near 0 is converted with the emitter at x = 300, and from then on the
    // emitter's moves no longer count.
    EXPECT_NEAR(emitter->Particles()[0].position.x, 300.0f, 0.01f);
    emitter->GetTransform().SetPosition({500, 100, 0});
    EXPECT_NEAR(emitter->Particles()[0].position.x, 300.0f, 0.01f);
}

}  // namespace
