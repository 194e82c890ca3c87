/*
 * Runs the shine sweep and the particle emitter on simulated time, in steps of mostly 0.05 s, and
 * checks their state between runs. The expected values follow from adding up the time passed since
 * Start or Emit, so changing one RunFor shifts each later check in that sequence.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ShineEffect.h"
#include "engine/ui/UiParticleEmitter.h"
#include "support/Harness.h"

using namespace engine;

TEST(UiShineEffect, SweepsThenWaitsAndStopsOnRequest) {
    engine::testing::Harness h;
    auto& shine = h.Create("Shine").AddComponent<ShineEffect>();
    shine.Start(1.0f, 0.5f);
    h.RunFor(0.5f, 0.05f);
    // Half of a one-second sweep; the tolerance leaves room for one 0.05 s step.
    EXPECT_NEAR(shine.Location(), 0.5f, 0.06f);
    // 1.1 s in total: the sweep ended at 1.0 and the pause lasts until 1.5.
    h.RunFor(0.6f, 0.05f);
    EXPECT_EQ(shine.Location(), 0.0f) << "waiting between sweeps";
    // 1.8 s in total, about 0.3 s into the second sweep.
    h.RunFor(0.7f, 0.05f);
    EXPECT_GT(shine.Location(), 0.0f) << "the next sweep started";

    shine.Start(2.0f, 0.0f);
    shine.StopAll();
    EXPECT_FALSE(shine.IsPlaying());
    const float stoppedAt = shine.Location();
    h.RunFor(0.5f, 0.05f);
    EXPECT_EQ(shine.Location(), stoppedAt) << "stopping leaves the band where it is";
    shine.SetLocation(0);
    EXPECT_EQ(shine.Location(), 0.0f);
}

TEST(UiParticleEmitter, ParticlesFlyToTheAttractorAndReportEachArrival) {
    engine::testing::Harness h;
    auto& emitterGo = h.Create("Emitter");
    emitterGo.AddComponent<RectTransform>();
    auto& emitter = emitterGo.AddComponent<UiParticleEmitter>();
    auto& target = h.Create("Wallet").AddComponent<RectTransform>();
    target.SetPosition({500, 800, 0});
    emitter.SetAttractor(&target);
    emitter.SetDuration(0.5f);
    emitter.SetInterval(0.2f);

    std::vector<int> arrived;
    int completed = 0;
    // Launches are 0.2 s apart and flights last 0.5 s, so arrivals fall at about 0.5, 0.7 and 0.9
    // s.
    emitter.Emit(3, [&](int i) { arrived.push_back(i); }, [&] { ++completed; });
    ASSERT_EQ(emitter.Particles().size(), 3u);
    h.RunFor(0.3f, 0.05f);
    EXPECT_TRUE(arrived.empty());
    EXPECT_GT(emitter.Particles()[0].position.y, 0.0f) << "on its way";
    EXPECT_FALSE(emitter.Particles()[2].visible) << "the last one waits its turn";
    h.RunFor(0.3f, 0.05f);
    EXPECT_EQ(arrived, (std::vector<int>{0})) << "the first arrives after its 0.5 s flight";
    h.RunFor(0.5f, 0.05f);
    EXPECT_EQ(arrived, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(emitter.IsEmitting());

    // Cleared mid-flight: nothing more is reported.
    emitter.Emit(2, [&](int i) { arrived.push_back(i); }, [&] { ++completed; });
    h.Step();
    emitter.Clear();
    h.RunFor(1.0f);
    EXPECT_EQ(arrived.size(), 3u);
    EXPECT_EQ(completed, 1);
}
