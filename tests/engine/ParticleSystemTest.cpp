#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "support/Harness.h"

using namespace engine;

namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    ParticleSystem& Make(const char* name, Transform* parent = nullptr) {
        auto& o = h.Create(name, parent);
        auto& ps = o.AddComponent<ParticleSystem>();
        ps.Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);  // it played on awake
        ps.SetRateOverTime(10.0f);
        ps.SetStartLifetime(1.0f);
        ps.SetDuration(2.0f);
        return ps;
    }
    engine::testing::Harness h;
};

}  // namespace

TEST_F(ParticleSystemTest, PlaysOnAwakeAndStopsWhenTheLastParticleDies) {
    auto& o = h.Create("Sparks");
    auto& ps = o.AddComponent<ParticleSystem>();
    EXPECT_TRUE(ps.IsPlaying());  // play on awake by default
    ps.SetRateOverTime(10.0f);
    ps.SetStartLifetime(1.0f);
    int stops = 0;
    ps.stopped.Add([&](ParticleSystem&) { ++stops; });

    h.RunFor(0.5f);
    EXPECT_NEAR(ps.ParticleCount(), 5, 1);
    h.RunFor(2.0f);
    EXPECT_NEAR(ps.ParticleCount(), 10, 1);  // births and deaths balance at rate × lifetime
    EXPECT_TRUE(ps.IsEmitting());

    ps.Stop();
    EXPECT_FALSE(ps.IsEmitting());
    EXPECT_TRUE(ps.IsPlaying());  // the particles out there live on
    EXPECT_FALSE(ps.IsStopped());
    h.RunFor(0.5f);
    EXPECT_GT(ps.ParticleCount(), 0);
    EXPECT_EQ(stops, 0);
    h.RunFor(0.6f);
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_TRUE(ps.IsStopped());
    EXPECT_FALSE(ps.IsPlaying());
    EXPECT_EQ(stops, 1);

    ps.Play();
    h.RunFor(0.3f);
    ps.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(ps.IsStopped());
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_EQ(stops, 2);
}

TEST_F(ParticleSystemTest, BurstsOnceAndRunsTheStopActionAtTheEndOfAOneShotSystem) {
    auto& ps = Make("Coins");
    ps.SetRateOverTime(0.0f);
    ps.SetLoop(false);
    ps.SetDuration(1.0f);
    ps.SetStartLifetime(0.5f);
    ps.Bursts() = {{0.0f, 30, 1, 0.0f}, {0.5f, 5, 2, 0.1f}};
    ps.SetStopAction(ParticleSystemStopAction::Disable);

    ps.Play();
    h.Step();
    EXPECT_EQ(ps.ParticleCount(), 30);
    h.RunFor(0.55f);
    EXPECT_EQ(ps.ParticleCount(), 5);  // the first burst died; the second's first cycle is alive
    h.RunFor(0.1f);
    EXPECT_EQ(ps.ParticleCount(), 10);
    EXPECT_TRUE(ps.GetGameObject().ActiveSelf());
    // The last burst was at 0.6 s; its particles die half a second later, and the object goes with them.
    EXPECT_TRUE(h.RunUntil([&] { return ps.IsStopped(); }, 1.5f));
    EXPECT_NEAR(h.GetRuntime().GetTime().time, 1.1f, 0.05f);
    EXPECT_FALSE(ps.GetGameObject().ActiveSelf());
}

TEST_F(ParticleSystemTest, LoopingBurstsRepeatEachCycleAndMaxParticlesCaps) {
    auto& ps = Make("Fountain");
    ps.SetRateOverTime(0.0f);
    ps.SetDuration(0.5f);
    ps.SetStartLifetime(10.0f);
    ps.SetMaxParticles(25);
    ps.Bursts() = {{0.0f, 10, 1, 0.0f}};
    ps.Play();
    h.RunFor(0.45f);
    EXPECT_EQ(ps.ParticleCount(), 10);
    h.RunFor(0.1f);
    EXPECT_EQ(ps.ParticleCount(), 20);
    h.RunFor(1.0f);
    EXPECT_EQ(ps.ParticleCount(), 25);
}

TEST_F(ParticleSystemTest, ChildrenFollowUnlessToldNotToAndPauseFreezes) {
    auto& parent = Make("Shock");
    auto& child = Make("Sparks", &parent.GetTransform());
    parent.Play();
    EXPECT_TRUE(child.IsPlaying());
    parent.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(child.IsStopped());
    parent.Play(false);
    EXPECT_FALSE(child.IsPlaying());

    child.Play();
    h.RunFor(0.5f);
    const int count = parent.ParticleCount();
    EXPECT_GT(count, 0);
    parent.Pause();  // frozen, not cleared
    EXPECT_TRUE(parent.IsPaused());
    EXPECT_TRUE(child.IsPaused());
    EXPECT_FALSE(parent.IsPlaying());
    h.RunFor(2.0f);
    EXPECT_EQ(parent.ParticleCount(), count);
    parent.Play();
    EXPECT_TRUE(parent.IsPlaying());
    h.RunFor(0.2f);
    EXPECT_GT(parent.ParticleCount(), count);

    parent.Clear();
    EXPECT_EQ(parent.ParticleCount(), 0);
    EXPECT_EQ(child.ParticleCount(), 0);
    EXPECT_TRUE(parent.IsEmitting());  // clearing does not stop the emission
    EXPECT_TRUE(h.Log().Errors().empty());
}
