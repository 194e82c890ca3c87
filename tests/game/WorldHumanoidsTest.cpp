// Humans and aliens from the shipped templates: damage, fright, the skin switch their clips drive, and the
// damage registry and alien counter that follow them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Template.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "game/controllers/GameManager.h"
#include "game/controllers/LevelManager.h"
#include "game/entities/Alien.h"
#include "game/entities/AliensCounter.h"
#include "game/entities/DamageableRegistry.h"
#include "game/entities/Human.h"
#include "game/player/Blaster.h"
#include "support/Harness.h"
#include "support/TestUtil.h"

namespace {

using engine::testing::SetFields;

using engine::testing::Listen;

using engine::GameObject;
using game::Alien;
using game::DamageableRegistry;
using game::Human;
using game::Humanoid;



// A loader context whose references resolve to the given objects, in order.
class Targets final : public engine::ILoadContext {
public:
    // The list is taken by value and moved in, so the context owns its copy of the pointers but
    // not the objects behind them, which have to outlive the read.
    explicit Targets(std::vector<engine::Object*> objects) : _objects(std::move(objects)) {}
    // The JSON and the requested type are both ignored: the nth call gets the nth object. Asking
    // for more references than were supplied makes at() throw instead of handing out a bad
    // pointer.
    engine::Object* ResolveObject(const nlohmann::json&, const std::type_info&) override { return _objects.at(_next++); }
    std::string Where() const override { return "test references"; }
    void Push(std::string_view) override {}
    void Pop() override {}

private:
    std::vector<engine::Object*> _objects;
    std::size_t _next = 0;
};

// Sets a reference field (one object) or a list of references (several) of an authored component.
template <class T>
void SetReferences(T& component, std::string_view field, std::vector<engine::Object*> objects, bool list) {
    // The ids "0", "1" and so on are placeholders that give each object a JSON entry. Two objects
    // become [{"ref":"0"},{"ref":"1"}], and Targets answers by call order, so the entries must
    // stand in the order of the objects.
    nlohmann::json value = nlohmann::json::array();
    for (std::size_t i = 0; i < objects.size(); ++i) value.push_back({{"ref", std::to_string(i)}});
    // The move empties the vector, so the JSON above has to be built from its size first.
    Targets targets(std::move(objects));
    // The field's own registered reader does the work, as for authored data. A single reference
    // passes the bare first entry, so it needs at least one object. T is deduced from the
    // argument, and the type and field lookups are used unchecked, so T must be the type under
    // which the field can be found.
    engine::TypeRegistry::Instance().Find<T>()->FindField(field)->read(&component, list ? value : value[0], targets);
}

// GoogleTest builds a new fixture object for each test, so every test here starts with its own
// harness.
class WorldCrowd : public ::testing::Test {
protected:
    // T must sit on the root object of the template, because the component is looked up there and
    // dereferenced. The position is applied after instantiation and parenting. The returned
    // reference is not owned by the caller.
    template <class T>
    T& Spawn(const char* templ, glm::vec3 position, engine::Transform* parent = nullptr) {
        auto* source = engine::AssetDatabase::Current().Load<engine::Template>(std::string("Humanoids/") + templ);
        EXPECT_NE(source, nullptr);
        GameObject& object = engine::Instantiate(*source, parent);
        object.GetTransform().SetPosition(position);
        return *object.GetComponent<T>();
    }
    // Reads layer 0 of the animator as a full path, layer name included, which is why the
    // expectations say "Base Layer.Shock" and not just "Shock".
    static std::string State(Humanoid& humanoid) {
        return humanoid.GetComponent<engine::Animator>()->GetCurrentStateInfo(0).fullPath;
    }

    engine::testing::Harness h;
};

// Three separate events write into one list, so the test checks their order relative to each other
// and not just that each was raised.
TEST_F(WorldCrowd, ZappingTheLastAlienCountsItOutAfterTheKillAndTheDefeat) {
    Alien& first = Spawn<Alien>("Alien", {-2, 0, 5});
    Alien& last = Spawn<Alien>("Alien", {2, 0, 5});
    h.Step();
    ASSERT_EQ(DamageableRegistry::GetAliensCount(), 2);

    std::vector<std::string> order;
    Listen killed(Alien::OnAlienKilled, [&](engine::Transform& t) {
        // The event carries a transform, so the alien is identified by comparing addresses; both
        // aliens come from the same template.
        order.push_back(&t == &last.GetTransform() ? "killed last" : "killed first");
    });
    // The flag tells a zapped alien (false, logged as "defeated") from one leaving because its
    // object is destroyed (true).
    Listen defeated(DamageableRegistry::WhenAlienDefeated,
                    [&](bool destroy) { order.push_back(destroy ? "destroyed" : "defeated"); });
    Listen zapped(game::LevelManager::OnAlienZapped, [&](int left) { order.push_back("left " + std::to_string(left)); });

    first.TakeDamage();
    last.TakeDamage();
    // No step runs between the hits and this check, so all six entries are raised inside the two
    // TakeDamage calls. With two aliens registered, the first hit reports 2 - 1 = 1 left and the
    // second reports 0.
    EXPECT_EQ(order, (std::vector<std::string>{"killed first", "defeated", "left 1", "killed last", "defeated", "left 0"}));
    EXPECT_FALSE(last.Collider()->IsEnabled()) << "damage is final";
    EXPECT_EQ(State(last), "Base Layer.Shock");
    const game::DamageableMap* aliens = nullptr;
    // With both aliens zapped the registry reports none left, although the lookup by collider
    // below still succeeds: the alien count and the collider lookup are separate records.
    EXPECT_FALSE(DamageableRegistry::TryGetAllAliens(aliens));
    // Zapped aliens stay hittable by lookup (their collider is off, so no ray reaches them).
    game::IDamageable* found = nullptr;
    EXPECT_TRUE(DamageableRegistry::TryGetDamageable(last.Collider(), found));
    EXPECT_EQ(found, &last);
}

TEST_F(WorldCrowd, AHitHumanFailsTheLevelAndFrightensTheOthersOnce) {
    GameObject& street = h.Create("Street");
    Human& hit = Spawn<Human>("Human", {0, 0, 5}, &street.GetTransform());
    Human& bystander = Spawn<Human>("Human", {3, 0, 5}, &street.GetTransform());
    Human& calm = Spawn<Human>("Human", {-3, 0, 5}, &street.GetTransform());
    // Set before the first step, so the human already has this setting when the shot is raised.
    SetFields(calm, {{"_canGetScared", false}});
    h.Step();

    std::vector<int> failed;
    Listen fail(game::GameManager::OnLevelFailed, [&](int delay) { failed.push_back(delay); });
    hit.TakeDamage();
    // TakeDamage is called directly here, with no blaster involved, so the shot event has to be
    // raised by hand for the bystanders to react.
    game::Blaster::OnShot.Raise(hit.GetTransform());  // what the blaster raises after the damage

    // Comparing the whole list checks two things at once: the failure is raised exactly once, and
    // its delay argument is 2000.
    EXPECT_EQ(failed, std::vector<int>{2000});
    // The human that was hit stays in its shock state even though the shot event was raised after
    // the damage; fright does not replace it.
    EXPECT_EQ(State(hit), "Base Layer.Shock");
    EXPECT_EQ(State(bystander), "Base Layer.Fright");
    EXPECT_TRUE(bystander.IsScared());
    EXPECT_EQ(State(calm), "Base Layer.Idle");
    // All three humans share a name and a parent, so the flags are what tells their log lines
    // apart. The first follows _canGetScared; the second is False on the first shot and True once
    // the human has been frightened.
    EXPECT_TRUE(h.Log().Contains("Human(Clone):Street   -   False  False")) << "the calm one still reports";
    EXPECT_TRUE(h.Log().Contains("Human(Clone):Street   -   True  False"));

    h.RunFor(1.2f);  // the fright clip runs out: with no route to flee along, the human cowers
    // An assertion, because the second shot below proves nothing unless the human has already left
    // the fright clip.
    ASSERT_EQ(State(bystander), "Base Layer.Cower");
    game::Blaster::OnShot.Raise(hit.GetTransform());
    h.Step();
    EXPECT_EQ(State(bystander), "Base Layer.Cower") << "a frightened human is not frightened again";
    EXPECT_TRUE(h.Log().Contains("Human(Clone):Street   -   True  True"));
}

TEST_F(WorldCrowd, TheShockClipTearsOffTheDisguiseAndTheDeathClipDropsTheBody) {
    Alien& alien = Spawn<Alien>("Alien", {0, 0, 5});
    // Both values are set before the first step and come back at the end of the test, as the
    // height and the yaw the body must reach.
    SetFields(static_cast<Humanoid&>(alien), {{"_fallDownTo", -1.0f}, {"_rotateTo", 90.0f}});
    h.Step();
    // These references are taken once and reused throughout, so the later checks see changes made
    // to the same material and objects.
    engine::Material& inner = *alien.InnerSkinMaterial();
    GameObject& outerSkin = alien.GetTransform().Find("OuterSkin")->GetGameObject();
    engine::Transform& outerSpine = *alien.GetTransform().Find("OuterSkeleton/Hips/Spine");
    engine::Transform& innerSpine = *alien.GetTransform().Find("InnerSkeleton/Hips/Spine");
    EXPECT_EQ(inner.GetInt("_StencilComp"), 3) << "only inside the scanner's mask";
    EXPECT_TRUE(alien.GetTransform().Find("InnerSkin")->GetComponent<engine::SkinnedMeshRenderer>()->IsInstance(0))
        << "the humanoid switches its own copy, never the shared skin";

    // The reveal takes effect within the call: the outer skin is hidden and the stencil comparison
    // goes from 3 to 6 with no step in between. This gives the shock clip a revealed alien to
    // disguise again.
    alien.TakeAimAtPlayer();  // revealed, as when a level is lost
    EXPECT_FALSE(outerSkin.ActiveSelf());
    EXPECT_EQ(inner.GetInt("_StencilComp"), 6);

    alien.TakeDamage();
    h.Step();  // the shock clip's first event puts the disguise back on
    EXPECT_TRUE(outerSkin.ActiveSelf());
    EXPECT_EQ(inner.GetInt("_StencilComp"), 3);

    // Moves the inner spine far from the body on purpose. Without this, the distance check below
    // could pass merely because the bone had not moved.
    innerSpine.SetPosition({9, 9, 9});
    h.RunFor(1.25f);  // its last event tears it off again and the humanoid dies
    EXPECT_FALSE(outerSkin.ActiveSelf());
    // The accessories hang under the head bone of the outer skeleton, not under OuterSkin, so
    // hiding the skin does not cover them and they need their own check.
    EXPECT_FALSE(alien.GetTransform().Find("OuterSkeleton/Hips/Spine/Neck/Head/Accessories")->GetGameObject().ActiveSelf());
    EXPECT_EQ(inner.GetInt("_StencilComp"), 6);
    // Back with the body (a physics step behind the falling outer skeleton at most).
    EXPECT_LT(glm::distance(innerSpine.Position(), outerSpine.Position()), 0.1f);
    EXPECT_EQ(State(alien), "Base Layer.Die");

    h.RunFor(1.5f);  // TriggerDeath: the fall and the turn
    // The alien was spawned at height 0, so a fall setting of -1 ends at y = -1, and the turn ends
    // at a yaw of 90 degrees.
    EXPECT_NEAR(alien.GetTransform().Position().y, -1.0f, 1e-3f);
    EXPECT_NEAR(alien.GetTransform().EulerAngles().y, 90.0f, 0.1f);
    EXPECT_TRUE(h.Log().Errors().empty());
}

TEST_F(WorldCrowd, TheInnerSkeletonFollowsTheOuterOneEveryPhysicsStep) {
    Human& human = Spawn<Human>("Human", {0, 0, 5});
    human.GetComponent<engine::Animator>()->SetEnabled(false);  // only the copy moves the bones here
    h.Step();
    engine::Transform& outerHead = *human.GetTransform().Find("OuterSkeleton/Hips/Spine/Neck/Head");
    engine::Transform& innerHead = *human.GetTransform().Find("InnerSkeleton/Hips/Spine/Neck/Head");
    engine::Transform& outerRoot = *human.GetTransform().Find("OuterSkeleton");
    // Turning the head and lifting the skeleton root test different things: a bone's own rotation,
    // and an offset it inherits from its parents.
    outerHead.SetLocalEulerAngles({0, 30, 10});
    outerRoot.SetLocalPosition({0, 0.5f, 0});
    h.Step(2, 0.02f);
    EXPECT_LT(glm::distance(innerHead.Position(), outerHead.Position()), 1e-4f);
    // A quaternion and its negation describe the same rotation, so the sign of the dot product is
    // dropped. A value above 0.99999 allows a difference of about half a degree.
    EXPECT_GT(std::abs(glm::dot(innerHead.Rotation(), outerHead.Rotation())), 0.99999f);
}

TEST_F(WorldCrowd, MovingRunsThroughTheWaypointsAndEndsTheRun) {
    Human& walker = Spawn<Human>("Human", {0, 0, 0});
    GameObject& route = h.Create("Route");
    // The waypoints are children of the route in the order they are to be visited. From the origin
    // the path is 3 units to A and 3 more to B.
    h.Create("A", &route.GetTransform()).GetTransform().SetPosition({0, 0, 3});
    h.Create("B", &route.GetTransform()).GetTransform().SetPosition({3, 0, 3});
    // The cast makes SetReferences look the field up on Humanoid instead of Human. The container
    // is a single reference, hence false.
    SetReferences(static_cast<Humanoid&>(walker), "_movingPointsContainer", {&route.GetTransform()}, false);
    h.Step();

    walker.StartMoving();
    auto* animator = walker.GetComponent<engine::Animator>();
    EXPECT_EQ(State(walker), "Base Layer.Running");
    // After 0.25 seconds at 6 units a second the walker has covered 1.5 of the first 3 units, so
    // the run must not have been ended yet.
    h.RunFor(0.25f);
    EXPECT_FALSE(animator->GetBool("end"));
    // The two legs take 0.5 seconds each. With the 0.25 already run, 1.55 seconds have passed,
    // which leaves about 0.55 for the fade.
    h.RunFor(1.3f);  // 3 units at 6 a second, twice, then the fade out of the run
    EXPECT_LT(glm::distance(walker.GetTransform().Position(), glm::vec3(3, 0, 3)), 1e-3f);
    EXPECT_TRUE(animator->GetBool("end"));
    EXPECT_EQ(State(walker), "Base Layer.Idle");

    walker.TriggerAnimation(2);
    h.RunFor(0.3f);
    EXPECT_EQ(State(walker), "Base Layer.Sit") << "trigger2 picks the third authored idle";
    walker.ChangeAnimationBool("end");
    EXPECT_TRUE(h.Log().Contains("Changing animation bool: end"));
}

TEST(WorldDamageableRegistry, IgnoresMissingPartsAndHandsOutItsLiveAlienMap) {
    engine::testing::Harness h;
    int raised = 0;
    // The handler captures a local by reference while the event belongs to the registry itself, so
    // the id is kept to remove the handler before the local goes away.
    const auto id = DamageableRegistry::WhenAlienDefeated.Add([&](bool) { ++raised; });
    DamageableRegistry::Register(nullptr, nullptr);
    DamageableRegistry::UnregisterAlien(nullptr);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(DamageableRegistry::GetDamageablesCount(), 0);

    const game::DamageableMap* aliens = nullptr;
    EXPECT_FALSE(DamageableRegistry::TryGetAllAliens(aliens));
    // The call returns false for an empty map but still hands out the pointer, and the rest of the
    // test depends on that.
    ASSERT_NE(aliens, nullptr);
    auto* source = engine::AssetDatabase::Current().Load<engine::Template>("Humanoids/Alien");
    Alien& alien = *engine::Instantiate(*source).GetComponent<Alien>();
    h.Step();
    // The pointer is not fetched again after the alien registers, so this sees the registry's own
    // map and not a snapshot.
    EXPECT_EQ(aliens->size(), 1u) << "a holder of the map sees aliens registered later";

    engine::Destroy(alien.GetGameObject());
    // The step lets the destruction run its course before the counts are read.
    h.Step();
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(aliens->empty());
    EXPECT_EQ(DamageableRegistry::GetDamageablesCount(), 0) << "a destroyed humanoid leaves no entry behind";
    DamageableRegistry::WhenAlienDefeated.Remove(id);
}

TEST(WorldAliensCounter, ShowsOneIconPerAlienAndCrossesThemOffInZappingOrder) {
    engine::testing::Harness h;
    auto* source = engine::AssetDatabase::Current().Load<engine::Template>("Humanoids/Alien");
    // The aliens exist before the counter is initialized, since it shows its icons according to
    // how many there are.
    std::vector<Alien*> aliens;
    for (int i = 0; i < 3; ++i) aliens.push_back(engine::Instantiate(*source).GetComponent<Alien>());

    GameObject& hud = h.Create("AliensCounter");
    std::vector<GameObject*> icons;
    std::vector<engine::CanvasGroup*> crosses;
    // Four icons for three aliens, so that the spare one shows whether the counter stops at the
    // number of aliens. Everything starts hidden.
    for (int i = 0; i < 4; ++i) {
        icons.push_back(&h.Create("Icon" + std::to_string(i), &hud.GetTransform()));
        icons.back()->SetActive(false);
        GameObject& cross = h.Create("Cross" + std::to_string(i), &hud.GetTransform());
        crosses.push_back(&cross.AddComponent<engine::CanvasGroup>());
        cross.SetActive(false);
    }
    auto& counter = hud.AddComponent<game::AliensCounter>();
    // The position in the list is the index the counter works with, so icons and crosses are
    // passed in creation order.
    SetReferences(counter, "_alienIcons", {icons.begin(), icons.end()}, true);
    SetReferences(counter, "_crosses", {crosses.begin(), crosses.end()}, true);
    h.Step();

    counter.Initialize("Level_1");
    EXPECT_EQ((std::vector<bool>{icons[0]->ActiveSelf(), icons[1]->ActiveSelf(), icons[2]->ActiveSelf(),
                                 icons[3]->ActiveSelf()}),
              (std::vector<bool>{true, true, true, false}));

    // The third alien is hit first, so a cross chosen by the alien's own index would show up as
    // the wrong one.
    aliens[2]->TakeDamage();
    EXPECT_TRUE(crosses[0]->GetGameObject().ActiveSelf()) << "crosses fill in zapping order";
    // The cross starts transparent and at 1.3 times its size; within half a second it settles at
    // full opacity and scale 1.
    EXPECT_EQ(crosses[0]->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(crosses[0]->GetTransform().LocalScale().x, 1.3f);
    h.RunFor(0.5f);
    EXPECT_FLOAT_EQ(crosses[0]->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(crosses[0]->GetTransform().LocalScale().x, 1.0f);

    engine::Destroy(aliens[0]->GetGameObject());  // an alien that leaves with its scene
    h.Step();
    EXPECT_FALSE(crosses[1]->GetGameObject().ActiveSelf());
    // Destroying an alien also raises the defeat event, but with its flag set, and that must not
    // count as a zap: the total stays at 1.
    EXPECT_EQ(counter.AliensZapped(), 1);
}

}  // namespace
