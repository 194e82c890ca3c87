/*
 * Runs particle systems through simulated time and compares their births, deaths, motion and look
 * with values worked out by hand. Tests take a system from Make, which is stopped, or from Quiet,
 * which plays but emits only on request, then move time on with harness frames or with Advance
 * directly. Particles() gives the simulated state, while Look() gives a particle's position, size
 * and colour as shown in the world. Fixed seeds make the random draws repeat, so exact comparisons
 * between systems are possible.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "support/Harness.h"
#include "support/TestUtil.h"

using namespace engine;

namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    // Returns a stopped, empty system with 10 particles a second, a lifetime of 1 s and a cycle of
    // 2 s. It must be played explicitly, which lets a test finish its settings first.
    ParticleSystem& Make(const char* name, Transform* parent = nullptr) {
        auto& o = h.Create(name, parent);
        auto& ps = o.AddComponent<ParticleSystem>();
        ps.Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);  // it played on awake
        ps.SetRateOverTime(10.0f);
        ps.SetStartLifetime(1.0f);
        ps.SetDuration(2.0f);
        return ps;
    }
    // A system that only emits when told, every particle alike unless a test says otherwise.
    ParticleSystem& Quiet(const char* name, Transform* parent = nullptr) {
        ParticleSystem& ps = Make(name, parent);
        ps.SetRateOverTime(0.0f);
        // Ten seconds outlast the time the tests simulate, so no particle dies unless a test
        // shortens its life.
        ps.SetStartLifetime(10.0f);
        // The shared seed makes two Quiet systems draw the same values, which the tests on seeds
        // and simulation spaces depend on.
        ps.SetRandomSeed(5);
        ps.Play();
        return ps;
    }
    engine::testing::Harness h;
};

void ExpectNear(glm::vec3 a, glm::vec3 b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// Compares x, y and z through the vec3 overload and adds w, which is alpha for the colours tested
// here.
void ExpectNear(glm::vec4 a, glm::vec4 b, float tolerance = 1e-4f) {
    ExpectNear(glm::vec3(a), glm::vec3(b), tolerance);
    EXPECT_NEAR(a.w, b.w, tolerance);
}

// Plays a system from its own Update, on the frame it is told to.
class PlayOnFrame : public Behaviour {
public:
    ParticleSystem* system = nullptr;
    // Counts down once per Update and plays on the Update that finds it at 0. At -1 it is already
    // past that point, so nothing happens until a test sets it.
    int frame = -1;

protected:
    void Update() override {
        // The decrement happens on every Update, so Play runs once and not again on later frames.
        // system must be set before frame reaches 0, as it is used without a check.
        if (frame-- == 0) system->Play();
    }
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
    // 10 a second for half a second gives 5; the margin of 1 allows for births falling on a
    // frame's edge.
    EXPECT_NEAR(ps.ParticleCount(), 5, 1);
    h.RunFor(2.0f);
    EXPECT_NEAR(ps.ParticleCount(), 10, 1);  // births and deaths balance at rate × lifetime
    EXPECT_TRUE(ps.IsEmitting());

    // Without arguments only the emission ends, which is why the system still counts as playing.
    ps.Stop();
    EXPECT_FALSE(ps.IsEmitting());
    EXPECT_TRUE(ps.IsPlaying());  // the particles out there live on
    EXPECT_FALSE(ps.IsStopped());
    h.RunFor(0.5f);
    EXPECT_GT(ps.ParticleCount(), 0);
    EXPECT_EQ(stops, 0);
    // Makes 1.1 s since Stop, longer than the 1 s any particle lives.
    h.RunFor(0.6f);
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_TRUE(ps.IsStopped());
    EXPECT_FALSE(ps.IsPlaying());
    EXPECT_EQ(stops, 1);

    ps.Play();
    h.RunFor(0.3f);
    // Clearing leaves nothing to wait for, so the system stops inside this call and the event
    // fires a second time.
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
    // Each entry is time, count, cycles and interval: 30 particles at 0 s, then 5 at 0.5 s and 5
    // more at 0.6 s.
    ps.Bursts() = {{0.0f, 30, 1, 0.0f}, {0.5f, 5, 2, 0.1f}};
    ps.SetStopAction(ParticleSystemStopAction::Disable);

    ps.Play();
    h.Step();
    EXPECT_EQ(ps.ParticleCount(), 30);
    // Just past 0.55 s: the 30 died at 0.5 s, and the second burst has fired only its first cycle.
    h.RunFor(0.55f);
    EXPECT_EQ(ps.ParticleCount(), 5);  // the first burst died; the second's first cycle is alive
    h.RunFor(0.1f);
    EXPECT_EQ(ps.ParticleCount(), 10);
    EXPECT_TRUE(ps.GetGameObject().ActiveSelf());
    // The last burst was at 0.6 s; its particles die half a second later, and the object goes with them.
    EXPECT_TRUE(h.RunUntil([&] { return ps.IsStopped(); }, 1.5f));
    // The particles from 0.6 s live until 1.1 s, past the system's duration of 1 s. The stop
    // action therefore waits for the last particle and not for the end of the cycle.
    EXPECT_NEAR(h.GetRuntime().GetTime().time, 1.1f, 0.05f);
    EXPECT_FALSE(ps.GetGameObject().ActiveSelf());
}

TEST_F(ParticleSystemTest, LoopingBurstsRepeatEachCycleAndMaxParticlesCaps) {
    auto& ps = Make("Fountain");
    ps.SetRateOverTime(0.0f);
    // Bursts come at 0, 0.5, 1.0 and 1.5 s, and with a lifetime of 10 s nothing dies in between.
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
    // Four bursts would make 40. The third adds only the 5 that still fit under the cap, and the
    // fourth adds none.
    EXPECT_EQ(ps.ParticleCount(), 25);
}

TEST_F(ParticleSystemTest, ChildrenFollowUnlessToldNotToAndPauseFreezes) {
    auto& parent = Make("Shock");
    auto& child = Make("Sparks", &parent.GetTransform());
    parent.Play();
    EXPECT_TRUE(child.IsPlaying());
    parent.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(child.IsStopped());
    // With false the call stays with this system; by default Play, Stop, Pause and Clear reach the
    // children too.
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
    // Twice the particles' lifetime: if their ages still advanced, the count would have dropped.
    h.RunFor(2.0f);
    EXPECT_EQ(parent.ParticleCount(), count);
    parent.Play();
    EXPECT_TRUE(parent.IsPlaying());
    h.RunFor(0.2f);
    // About two more are born in 0.2 s, and the oldest, at 0.7 s, is not yet due to die.
    EXPECT_GT(parent.ParticleCount(), count);

    parent.Clear();
    EXPECT_EQ(parent.ParticleCount(), 0);
    EXPECT_EQ(child.ParticleCount(), 0);
    EXPECT_TRUE(parent.IsEmitting());  // clearing does not stop the emission
    EXPECT_TRUE(h.Log().Errors().empty());
}

TEST_F(ParticleSystemTest, ParticlesFlyFromTheEmitterByTheirVelocityAndFallByGravity) {
    auto& ps = Quiet("Fountain");
    ps.GetTransform().SetPosition({1, 2, 3});
    ps.SetStartSpeed(2.0f);
    ps.SetGravityModifier(0.5f);
    ps.Emit(8);
    std::vector<glm::vec3> start;
    for (const Particle& p : ps.Particles()) {
        ExpectNear(ps.Look(p).position, {1, 2, 3});
        EXPECT_NEAR(glm::length(p.velocity), 2.0f, 1e-4f);
        // Kept aside because gravity changes the velocity stored in the particle.
        start.push_back(p.velocity);
    }
    const float t = 0.75f;
    h.RunFor(t);  // 45 frames; the motion is exact whatever the step
    const glm::vec3 g(0, -9.81f * 0.5f, 0);
    // Matching by index works because nothing is born or dies during the run, so the particles
    // keep their places.
    for (std::size_t i = 0; i < start.size(); ++i) {
        const Particle& p = ps.Particles()[i];
        // The closed form for constant acceleration: start + v * t + g * t * t / 2.
        ExpectNear(ps.Look(p).position, glm::vec3(1, 2, 3) + start[i] * t + 0.5f * g * t * t, 1e-3f);
        ExpectNear(p.velocity, start[i] + g * t, 1e-3f);
        EXPECT_NEAR(p.age, t, 1e-4f);
    }
}

TEST_F(ParticleSystemTest, SizeAndColourFollowTheParticlesLife) {
    auto& ps = Quiet("Sparks");
    ps.SetStartLifetime(1.0f);
    ps.SetStartSize(0.2f);
    // The scale runs evenly from 1 down to 0.25 over the life. At a quarter of it the factor is 1
    // - 0.75 * 0.25 = 0.8125, applied to the start size of 0.2.
    ps.SetSizeOverLifetime({1.0f, 0.25f});
    ps.SetStartColor({1, 1, 1, 0.5f});
    // The gradient is multiplied by the start colour. At 0.9 it is four fifths of the way from the
    // second key to the third, giving (0.2, 0, 0.8, 0.2), and the start alpha of 0.5 halves the
    // last value to 0.1.
    ps.ColorOverLifetime() = {{0.0f, {1, 1, 1, 1}}, {0.5f, {1, 0, 0, 1}}, {1.0f, {0, 0, 1, 0}}};
    ps.Emit(1);
    // Stays valid through the loop because the only particle keeps the first slot and nothing else
    // is emitted.
    const Particle& p = ps.Particles()[0];
    struct Case {
        float age;
        float size;
        glm::vec4 color;
    };
    const Case cases[] = {
        {0.0f, 0.2f, {1, 1, 1, 0.5f}},                   // born: the start colour as it is
        {0.25f, 0.2f * 0.8125f, {1, 0.5f, 0.5f, 0.5f}},  // between the first two keys
        {0.5f, 0.2f * 0.625f, {1, 0, 0, 0.5f}},
        {0.9f, 0.2f * 0.325f, {0.2f, 0, 0.8f, 0.1f}},
    };
    float at = 0.0f;
    for (const Case& c : cases) {
        // Advance takes a time step, so only the difference from the previous age is passed.
        ps.Advance(c.age - at);
        at = c.age;
        // Ends the test on failure, since p would otherwise be read after its particle is gone.
        ASSERT_EQ(ps.ParticleCount(), 1);
        EXPECT_NEAR(ps.Look(p).size, c.size, 1e-5f) << c.age;
        ExpectNear(ps.Look(p).color, c.color);
    }
    ps.Advance(0.1f);
    EXPECT_EQ(ps.ParticleCount(), 0) << "gone at the end of its life";

    // Without a gradient the start colour stays.
    ps.ColorOverLifetime().clear();
    ps.Emit(1);
    ps.Advance(0.5f);
    ExpectNear(ps.Look(ps.Particles()[0]).color, {1, 1, 1, 0.5f});
}

TEST_F(ParticleSystemTest, LifetimeSpeedAndSizeAreDrawnFromTheirRanges) {
    auto& ps = Quiet("Sparks");
    ps.SetStartLifetime({0.5f, 1.0f});
    ps.SetStartSpeed({1.0f, 3.0f});
    ps.SetStartSize({0.01f, 0.02f});
    // The cap must allow all 400, or Emit would add fewer.
    ps.SetMaxParticles(400);
    ps.Emit(400);
    // Both start outside the range on the far side, so the first particle replaces them.
    float lo = 10, hi = 0;
    for (const Particle& p : ps.Particles()) {
        lo = std::min(lo, p.lifetime), hi = std::max(hi, p.lifetime);
        EXPECT_GE(glm::length(p.velocity), 1.0f - 1e-4f);
        EXPECT_LE(glm::length(p.velocity), 3.0f + 1e-4f);
        EXPECT_GE(p.startSize, 0.01f);
        EXPECT_LE(p.startSize, 0.02f);
    }
    EXPECT_GE(lo, 0.5f);
    // Staying inside the range is not enough: with 400 draws the lowest and highest should also
    // fall within a tenth of its width from either end.
    EXPECT_LT(lo, 0.55f);
    EXPECT_LE(hi, 1.0f);
    EXPECT_GT(hi, 0.95f);
    ps.Advance(0.75f);
    EXPECT_NEAR(ps.ParticleCount(), 200, 50) << "about half outlive the middle of the range";
    // Brings the age to 1.01 s, just past the longest possible life.
    ps.Advance(0.26f);
    EXPECT_EQ(ps.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, ShapesPlaceAndAimTheNewParticles) {
    auto& ps = Quiet("Sparks");
    ps.SetMaxParticles(300);

    ps.Emit(300);  // a point: every way from the emitter
    int up = 0;
    for (const Particle& p : ps.Particles()) {
        ExpectNear(p.position, glm::vec3(0));
        // Counts the upward half; about 150 of 300 shows that the directions are not tilted to one
        // side.
        up += p.velocity.y > 0;
    }
    EXPECT_NEAR(up, 150, 40);

    ps.Clear();
    // The values are shape, radius and cone angle; the sphere makes no use of the angle here.
    ps.Shape() = {ParticleSystemShapeType::Sphere, 0.5f, 0.0f};
    ps.Emit(300);  // inside the sphere, flying outwards
    float farthest = 0;
    for (const Particle& p : ps.Particles()) {
        farthest = std::max(farthest, glm::length(p.position));
        EXPECT_LE(glm::length(p.position), 0.5f + 1e-4f);
        // A positive dot product means the velocity points away from the centre. The small
        // allowance covers particles born almost at the centre.
        EXPECT_GT(glm::dot(p.position, p.velocity), -1e-6f);
    }
    EXPECT_GT(farthest, 0.45f);

    ps.Clear();
    ps.Shape() = {ParticleSystemShapeType::Cone, 0.1f, 30.0f};
    ps.Emit(300);  // on the base disc, heading within 30 degrees of up
    float widest = 0;
    for (const Particle& p : ps.Particles()) {
        EXPECT_NEAR(p.position.y, 0.0f, 1e-6f);
        EXPECT_LE(glm::length(p.position), 0.1f + 1e-5f);
        // For a unit vector y is the cosine of its angle from straight up, so acos gives back the
        // angle; a y of 0.866 is 30 degrees.
        const float angle = glm::degrees(std::acos(glm::normalize(p.velocity).y));
        EXPECT_LE(angle, 30.0f + 1e-2f);
        widest = std::max(widest, angle);
    }
    // The cone has to be filled nearly to its edge, which a narrow beam would fail.
    EXPECT_GT(widest, 25.0f);
}

TEST_F(ParticleSystemTest, ASeedRepeatsTheSameParticlesOnEveryPlay) {
    auto velocities = [](const ParticleSystem& ps) {
        std::vector<glm::vec3> v;
        for (const Particle& p : ps.Particles()) v.push_back(p.velocity);
        return v;
    };
    auto& a = Quiet("A");
    auto& b = Quiet("B");  // the same seed
    a.Emit(5);
    b.Emit(5);
    // Exact equality is meant: the same seed gives the same sequence of draws, with no rounding
    // between the two systems.
    EXPECT_EQ(velocities(a), velocities(b));
    const auto first = velocities(a);

    a.Emit(5);  // the generator goes on
    const auto both = velocities(a);
    // The first five are still alive in front, so the new ones begin at index 5.
    EXPECT_NE(std::vector<glm::vec3>(both.begin() + 5, both.end()), first);
    // The clear leaves only the next five in the list, so it can be compared whole.
    a.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    a.Play();  // and starts over with the next play
    a.Emit(5);
    EXPECT_EQ(velocities(a), first);

    b.Clear();
    b.SetRandomSeed(6);
    b.Emit(5);
    EXPECT_NE(velocities(b), first);

    // Seed 0: one from the runtime's random numbers, so a seeded runtime repeats too.
    auto fromRuntime = [&] {
        // Setting the state again on each call makes both new systems take the same seed from it.
        // Make leaves the system's own seed unset.
        Random::InitState(42);
        auto& c = Make("C");
        c.SetRateOverTime(0.0f);
        c.Play();
        c.Emit(5);
        return velocities(c);
    };
    EXPECT_EQ(fromRuntime(), fromRuntime());
}

TEST_F(ParticleSystemTest, LocalParticlesMoveWithTheEmitterAndWorldParticlesStayWhereTheyWereBorn) {
    auto& rig = h.Create("Rig");
    auto& local = Quiet("Local", &rig.GetTransform());
    auto& world = Quiet("World", &rig.GetTransform());
    world.SetSimulationSpace(ParticleSystemSimulationSpace::World);
    for (ParticleSystem* ps : {&local, &world}) {
        // Without a speed of their own the particles can only move with the emitter.
        ps->SetStartSpeed(0.0f);
        ps->SetStartSize(0.1f);
        ps->Shape() = {ParticleSystemShapeType::Sphere, 1.0f, 0.0f};
        ps->Emit(3);
    }
    std::vector<glm::vec3> born;
    // Positions are taken before the rig moves, as the reference for both systems.
    for (const Particle& p : world.Particles()) born.push_back(world.Look(p).position);
    for (std::size_t i = 0; i < born.size(); ++i)
        ExpectNear(local.Look(local.Particles()[i]).position, born[i]);  // the same seed, the same places

    rig.GetTransform().SetPosition({5, 0, 0});
    rig.GetTransform().SetLocalScale(glm::vec3(2));
    h.Step();
    for (std::size_t i = 0; i < born.size(); ++i) {
        ExpectNear(world.Look(world.Particles()[i]).position, born[i]);
        // Local particles pass through the rig's transform: scaled by 2 about its origin, then
        // moved by 5 along x.
        ExpectNear(local.Look(local.Particles()[i]).position, glm::vec3(5, 0, 0) + born[i] * 2.0f);
        EXPECT_NEAR(world.Look(world.Particles()[i]).size, 0.1f, 1e-6f) << "sized when born";
        EXPECT_NEAR(local.Look(local.Particles()[i]).size, 0.2f, 1e-6f);
    }
    world.Emit(1);  // born in the scaled rig: its place, speed and size scale with it
    EXPECT_NEAR(world.Look(world.Particles().back()).size, 0.2f, 1e-6f);
    // The sphere's radius of 1 doubles with the rig, so a birth lies at most 2 from its new
    // centre.
    EXPECT_LE(glm::distance(world.Look(world.Particles().back()).position, glm::vec3(5, 0, 0)), 2.0f + 1e-4f);

    // Gravity pulls down in the world either way, however the emitter is turned and scaled.
    rig.GetTransform().SetRotation(glm::quat(glm::radians(glm::vec3(90, 0, 30))));
    local.Clear();
    world.Clear();
    for (ParticleSystem* ps : {&local, &world}) {
        ps->SetGravityModifier(1.0f);
        // Back to a point, so the fall starts exactly at the emitter and only gravity moves the
        // particle.
        ps->Shape().kind = ParticleSystemShapeType::Point;
        ps->Emit(1);
    }
    h.RunFor(0.5f);
    for (ParticleSystem* ps : {&local, &world})
        ExpectNear(ps->Look(ps->Particles()[0]).position, glm::vec3(5, -0.5f * 9.81f * 0.25f, 0), 1e-3f);
}

TEST_F(ParticleSystemTest, SteadyEmissionReusesItsParticleStorage) {
    auto& ps = Make("Smoke");
    ps.SetRateOverTime(120.0f);
    ps.SetStartLifetime({0.2f, 0.5f});
    ps.SetMaxParticles(60);
    ps.Play();
    h.RunFor(1.0f);  // filled up to the cap
    // The address stands for the buffer: if the vector had to grow into new memory during the run,
    // it would change.
    const Particle* storage = ps.Particles().data();
    for (int i = 0; i < 300; ++i) {
        h.Step();
        ASSERT_EQ(ps.Particles().data(), storage) << "reallocated at frame " << i;
    }
    ps.Clear();
    ps.Play();
    h.RunFor(0.5f);
    EXPECT_EQ(ps.Particles().data(), storage) << "clearing keeps the room";
}

TEST_F(ParticleSystemTest, TheLookIsAuthoredInJsonAndLeftOutFieldsKeepTheirDefaults) {
    auto& ps = Make("Authored");
    // Covers the short forms: a single number sets both ends of a range, a colour with three parts
    // gets an alpha of 1, and a shape may leave out its angle.
    engine::testing::SetFields(ps, nlohmann::json::parse(R"({
        "_startLifetime": [0.2, 0.4], "_startSpeed": 3, "_startSize": [0.01, 0.02],
        "_startColor": [0.5, 1, 1], "_gravityModifier": 0.25,
        "_shape": {"kind": "Cone", "radius": 0.05},
        "_simulationSpace": "World", "_sizeOverLifetime": [1, 0.5],
        "_colorOverLifetime": [{"time": 0, "color": [1, 1, 1, 1]}, {"time": 1, "color": [0, 1, 1, 0]}],
        "_blendMode": "Additive", "_randomSeed": 9 })"));
    // Read as a single value, the lifetime is the upper end of its range.
    EXPECT_EQ(ps.StartLifetime(), 0.4f);
    EXPECT_EQ(ps.StartSpeed().min, 3.0f);
    EXPECT_EQ(ps.StartSpeed().max, 3.0f);
    EXPECT_EQ(ps.StartSize().min, 0.01f);
    EXPECT_EQ(ps.StartColor(), glm::vec4(0.5f, 1, 1, 1));
    EXPECT_EQ(ps.GravityModifier(), 0.25f);
    EXPECT_EQ(ps.Shape().kind, ParticleSystemShapeType::Cone);
    EXPECT_EQ(ps.Shape().angle, 25.0f) << "left out: the default";
    EXPECT_EQ(ps.SimulationSpace(), ParticleSystemSimulationSpace::World);
    EXPECT_EQ(ps.SizeOverLifetime(), glm::vec2(1, 0.5f));
    ASSERT_EQ(ps.ColorOverLifetime().size(), 2u);
    EXPECT_EQ(ps.ColorOverLifetime()[1].color, glm::vec4(0, 1, 1, 0));
    EXPECT_EQ(ps.BlendMode(), ParticleSystemBlendMode::Additive);
    EXPECT_EQ(ps.RandomSeed(), 9u);

    const nlohmann::ordered_json written =
        TypeRegistry::Instance().WriteFields(*TypeRegistry::Instance().Find<ParticleSystem>(), &ps);
    EXPECT_EQ(written["_startLifetime"], nlohmann::ordered_json::parse("[0.2, 0.4]"));
    // A range whose ends are equal is written back as one number, the form it was read from.
    EXPECT_EQ(written["_startSpeed"], 3);

    auto& plain = Make("Plain");  // what an older file gets
    // Make sets only rate, lifetime and duration, so these fields still hold their defaults.
    EXPECT_EQ(plain.StartSize().max, 0.1f);
    EXPECT_EQ(plain.Shape().kind, ParticleSystemShapeType::Point);
    EXPECT_EQ(plain.SimulationSpace(), ParticleSystemSimulationSpace::Local);
    EXPECT_EQ(plain.BlendMode(), ParticleSystemBlendMode::Alpha);
    EXPECT_TRUE(plain.ColorOverLifetime().empty());

    // A range takes one number or two; three are refused with an error instead of being cut short.
    // The same goes for a shape name that does not exist.
    EXPECT_THROW(engine::testing::SetFields(ps, nlohmann::json::parse(R"({"_startSize": [1, 2, 3]})")),
                 ContentError);
    EXPECT_THROW(engine::testing::SetFields(ps, nlohmann::json::parse(R"({"_shape": {"kind": "Torus"}})")),
                 ContentError);
}

TEST_F(ParticleSystemTest, AStoppedSystemPlayedMidFrameRunsThatFrameLikeOneThatNeverStopped) {
    // A stopped system sits out the frame's Update pass; played by a component that updates before it, it
    // still runs in the same pass.
    auto& starter = h.Create("Starter").AddComponent<PlayOnFrame>();
    // Made after the starter, so its turn in the pass comes later and a Play from the starter's
    // Update is still in time.
    ParticleSystem& ps = Make("Sparks");
    ps.SetRateOverTime(60.0f);
    h.Step(3);  // stopped all along
    EXPECT_EQ(ps.ParticleCount(), 0);

    starter.system = &ps;
    // 0 means the very next Update plays the system.
    starter.frame = 0;
    h.Step();
    EXPECT_EQ(ps.ParticleCount(), 1);  // one frame's worth at 60 a second
    h.Step();
    EXPECT_EQ(ps.ParticleCount(), 2);

    ps.Pause();
    h.Step(2);
    EXPECT_EQ(ps.ParticleCount(), 2);
    ps.Play();
    h.Step();
    // One more and not three: the two paused frames are not caught up on, and the resumed frame
    // counts in full.
    EXPECT_EQ(ps.ParticleCount(), 3);
}
