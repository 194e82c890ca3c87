#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>
#include <vector>

#include "engine/math/MathUtil.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/RectTransform.h"
#include "support/Harness.h"

using namespace engine;

namespace {

void ExpectVecNear(glm::vec3 expected, glm::vec3 actual, float tol = 1e-4f) {
    EXPECT_NEAR(expected.x, actual.x, tol);
    EXPECT_NEAR(expected.y, actual.y, tol);
    EXPECT_NEAR(expected.z, actual.z, tol);
}

// A wall on "Default" in front of a humanoid capsule on "Humanoid", both straight ahead of the origin.
class PhysicsRaycastTest : public ::testing::Test {
protected:
    void SetUp() override {
        wallObject = &h.Create("Wall");
        wallObject->GetTransform().SetPosition({0, 0, 5});
        wall = &wallObject->AddComponent<BoxCollider>();

        humanObject = &h.Create("Human");
        humanObject->SetLayer(GameObject::NameToLayer("Humanoid"));
        humanObject->GetTransform().SetPosition({0, 0, 10});
        capsule = &humanObject->AddComponent<CapsuleCollider>();
    }

    const Ray forward{{0, 0, 0}, {0, 0, 1}};
    const int everything = ~0;
    engine::testing::Harness h;
    GameObject* wallObject = nullptr;
    GameObject* humanObject = nullptr;
    BoxCollider* wall = nullptr;
    CapsuleCollider* capsule = nullptr;
};

}  // namespace

TEST_F(PhysicsRaycastTest, NearestHitReportsColliderObjectPointNormalAndDistance) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(forward, Physics::Infinity, everything, hit));
    EXPECT_EQ(hit.collider.Get(), wall);
    EXPECT_EQ(hit.gameObject.Get(), wallObject);
    EXPECT_EQ(hit.transform.Get(), &wallObject->GetTransform());
    EXPECT_NEAR(hit.distance, 4.5f, 1e-5f);
    ExpectVecNear({0, 0, 4.5f}, hit.point);
    ExpectVecNear({0, 0, -1}, hit.normal);

    // Too short to reach the wall; exactly long enough counts.
    EXPECT_FALSE(Physics::Raycast(forward, 4.4f, everything, hit));
    EXPECT_TRUE(Physics::Raycast(forward, 4.5f, everything, hit));
    // A direction that is not unit length is normalised: distances stay world distances.
    ASSERT_TRUE(Physics::Raycast(Ray{{0, 0, 0}, {0, 0, 7}}, 100.0f, everything, hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-5f);
    EXPECT_FALSE(Physics::Raycast(Ray{{0, 0, 0}, {0, 0, 0}}, 100.0f, everything, hit));
}

TEST_F(PhysicsRaycastTest, LayerMasksPickWhatTheRaySees) {
    EXPECT_EQ(LayerMask::NameToLayer("Humanoid"), 8);
    EXPECT_EQ(LayerMask::GetMask({"Default", "Humanoid"}), (1 << 0) | (1 << 8));
    EXPECT_EQ(LayerMask::GetMask({"Humanoid", "NoSuchLayer"}), 1 << 8);

    struct Case {
        int mask;
        const Collider* expected;
    };
    const Case cases[] = {
        {LayerMask::GetMask({"Default", "Humanoid"}), wall},  // the scenery blocks the humanoid
        {LayerMask::GetMask({"Humanoid"}), capsule},
        {LayerMask::GetMask({"Default"}), wall},
        {LayerMask::GetMask({"UI"}), nullptr},
        {0, nullptr},
        {~0, wall},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        const bool any = Physics::Raycast(forward, Physics::Infinity, c.mask, hit);
        EXPECT_EQ(any, c.expected != nullptr) << "mask " << c.mask;
        if (any) {
            EXPECT_EQ(hit.collider.Get(), c.expected) << "mask " << c.mask;
        }
    }
}

TEST_F(PhysicsRaycastTest, DisabledCollidersInactiveObjectsAndDestroyedCollidersAreNotHit) {
    RaycastHit hit;
    wall->SetEnabled(false);
    ASSERT_TRUE(Physics::Raycast(forward, Physics::Infinity, everything, hit));
    EXPECT_EQ(hit.collider.Get(), capsule);
    wall->SetEnabled(true);
    ASSERT_TRUE(Physics::Raycast(forward, Physics::Infinity, everything, hit));
    EXPECT_EQ(hit.collider.Get(), wall);

    wallObject->SetActive(false);
    ASSERT_TRUE(Physics::Raycast(forward, Physics::Infinity, everything, hit));
    EXPECT_EQ(hit.collider.Get(), capsule);

    // A collider under an inactive parent is off too, and comes back with it.
    auto& parent = h.Create("Parent");
    auto& child = h.Create("Child", &parent.GetTransform());
    child.GetTransform().SetPosition({0, 0, 2});
    auto& sphere = child.AddComponent<SphereCollider>();
    ASSERT_TRUE(Physics::Raycast(forward, Physics::Infinity, everything, hit));
    EXPECT_EQ(hit.collider.Get(), &sphere);
    parent.SetActive(false);
    ASSERT_TRUE(Physics::Raycast(forward, Physics::Infinity, everything, hit));
    EXPECT_EQ(hit.collider.Get(), capsule);

    Destroy(capsule);
    h.Step();
    EXPECT_FALSE(Physics::Raycast(forward, Physics::Infinity, everything, hit));
    EXPECT_TRUE(h.Log().Errors().empty());
}

TEST_F(PhysicsRaycastTest, ScaledAndRotatedCapsulesAreHitExactly) {
    // Radius scales by the larger scale across the axis (2), height by the scale along it (4): radius 1,
    // segment from y 3 below to 3 above the centre.
    humanObject->GetTransform().SetLocalScale({2, 4, 2});
    RaycastHit hit;
    const int humanoid = LayerMask::GetMask({"Humanoid"});
    ASSERT_TRUE(Physics::Raycast(Ray{{0, 2.5f, 0}, {0, 0, 1}}, Physics::Infinity, humanoid, hit));
    EXPECT_NEAR(hit.distance, 9.0f, 1e-4f);
    ExpectVecNear({0, 0, -1}, hit.normal);
    // Over the top cap at 0.8 above the end of the segment: sqrt(1 - 0.64) = 0.6 short of the centre.
    ASSERT_TRUE(Physics::Raycast(Ray{{0, 3.8f, 0}, {0, 0, 1}}, Physics::Infinity, humanoid, hit));
    EXPECT_NEAR(hit.distance, 9.4f, 1e-4f);
    EXPECT_FALSE(Physics::Raycast(Ray{{0, 4.1f, 0}, {0, 0, 1}}, Physics::Infinity, humanoid, hit));

    // Through a parent: the capsule runs along z, turned by the parent to lie along x.
    auto& parent = h.Create("Parent");
    parent.GetTransform().SetPosition({0, 0, 20});
    parent.GetTransform().SetLocalScale({3, 3, 3});
    parent.GetTransform().SetLocalEulerAngles({0, 90, 0});
    auto& child = h.Create("Lying", &parent.GetTransform());
    auto& lying = child.AddComponent<CapsuleCollider>();
    lying.SetDirection(2);
    lying.SetRadius(0.25f);  // world radius 0.75, world height 6: ends 2.25 either side of the centre
    ASSERT_TRUE(Physics::Raycast(Ray{{-10, 0, 20}, {1, 0, 0}}, Physics::Infinity, everything, hit));
    EXPECT_EQ(hit.collider.Get(), &lying);
    EXPECT_NEAR(hit.distance, 10.0f - 3.0f, 1e-4f);
    ASSERT_TRUE(Physics::Raycast(Ray{{2.0f, 5, 20}, {0, -1, 0}}, Physics::Infinity, everything, hit));
    EXPECT_NEAR(hit.distance, 5.0f - 0.75f, 1e-4f);
    EXPECT_FALSE(Physics::Raycast(Ray{{3.1f, 5, 20}, {0, -1, 0}}, Physics::Infinity, everything, hit));
}

TEST_F(PhysicsRaycastTest, MovedAndReshapedCollidersAreSeenWhereTheyAreNow) {
    RaycastHit hit;
    const int humanoid = LayerMask::GetMask({"Humanoid"});
    ASSERT_TRUE(Physics::Raycast(forward, Physics::Infinity, humanoid, hit));  // caches the world shape
    EXPECT_NEAR(hit.distance, 9.5f, 1e-5f);
    humanObject->GetTransform().SetPosition({0, 0, 20});
    ASSERT_TRUE(Physics::Raycast(forward, Physics::Infinity, humanoid, hit));
    EXPECT_NEAR(hit.distance, 19.5f, 1e-5f);
    capsule->SetRadius(2.0f);
    ASSERT_TRUE(Physics::Raycast(forward, Physics::Infinity, humanoid, hit));
    EXPECT_NEAR(hit.distance, 18.0f, 1e-5f);
    capsule->SetCenter({0, 0, -1});
    ASSERT_TRUE(Physics::Raycast(forward, Physics::Infinity, humanoid, hit));
    EXPECT_NEAR(hit.distance, 17.0f, 1e-5f);

    wall->SetSize({1, 1, 3});
    EXPECT_NEAR(wall->bounds().Min().z, 3.5f, 1e-5f);
    EXPECT_NEAR(capsule->bounds().Max().y, 2.0f, 1e-5f);
}

TEST_F(PhysicsRaycastTest, RaycastAllIsSortedNearestFirst) {
    auto& near = h.Create("Near");
    near.GetTransform().SetPosition({0, 0, 2});
    auto& sphere = near.AddComponent<SphereCollider>();
    const auto hits = Physics::RaycastAll(forward, Physics::Infinity, ~0);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider.Get(), &sphere);
    EXPECT_EQ(hits[1].collider.Get(), wall);
    EXPECT_EQ(hits[2].collider.Get(), capsule);
    EXPECT_NEAR(hits[0].distance, 1.5f, 1e-5f);

    EXPECT_EQ(Physics::RaycastAll(forward, 5.0f, ~0).size(), 2u);
    EXPECT_EQ(Physics::RaycastAll(forward, Physics::Infinity, LayerMask::GetMask({"Humanoid"})).size(), 1u);
}

TEST_F(PhysicsRaycastTest, OriginInsideAColliderAndTriggersFollowTheQuery) {
    RaycastHit hit;
    // From inside the wall: the wall is not hit, what lies beyond it is.
    ASSERT_TRUE(Physics::Raycast(Ray{{0, 0, 5}, {0, 0, 1}}, Physics::Infinity, ~0, hit));
    EXPECT_EQ(hit.collider.Get(), capsule);

    wall->SetIsTrigger(true);
    ASSERT_TRUE(Physics::Raycast(forward, hit));
    EXPECT_EQ(hit.collider.Get(), wall);  // queries hit triggers unless told otherwise
    ASSERT_TRUE(Physics::Raycast(forward, Physics::Infinity, ~0, hit, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider.Get(), capsule);
    Physics::SetQueriesHitTriggers(false);
    ASSERT_TRUE(Physics::Raycast(forward, hit));
    EXPECT_EQ(hit.collider.Get(), capsule);
    ASSERT_TRUE(Physics::Raycast(forward, Physics::Infinity, ~0, hit, QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.collider.Get(), wall);

    // The default mask leaves out "Ignore Raycast".
    wall->SetIsTrigger(false);
    wallObject->SetLayer(GameObject::NameToLayer("Ignore Raycast"));
    ASSERT_TRUE(Physics::Raycast(forward, hit));
    EXPECT_EQ(hit.collider.Get(), capsule);
}

TEST_F(PhysicsRaycastTest, ColliderRaycastTestsOneColliderWhateverItsLayer) {
    RaycastHit hit;
    EXPECT_TRUE(capsule->Raycast(forward, hit, 100.0f));  // the wall in front does not matter
    EXPECT_NEAR(hit.distance, 9.5f, 1e-5f);
    EXPECT_FALSE(capsule->Raycast(forward, hit, 9.0f));
    capsule->SetEnabled(false);
    EXPECT_FALSE(capsule->Raycast(forward, hit, 100.0f));
}

TEST(PhysicsLayerMaskTest, ReadsNumbersAndLayerNames) {
    engine::testing::Harness h;
    PlainLoadContext ctx("mask.json");
    LayerMask m;
    FieldCodec<LayerMask>::Read(m, nlohmann::json::parse(R"(["Default", "Humanoid"])"), ctx);
    EXPECT_EQ(m.value, 257);
    EXPECT_TRUE(m.Contains(8));
    EXPECT_FALSE(m.Contains(5));
    FieldCodec<LayerMask>::Read(m, nlohmann::json(128), ctx);
    EXPECT_EQ(static_cast<int>(m), 128);
    EXPECT_THROW(FieldCodec<LayerMask>::Read(m, nlohmann::json::parse(R"(["Nope"])"), ctx), ContentError);
    EXPECT_THROW(FieldCodec<LayerMask>::Read(m, nlohmann::json("Default"), ctx), ContentError);
}

TEST_F(PhysicsRaycastTest, AuthoredCollidersCarryTheBaseFieldsToo) {
    const TypeInfo* type = TypeRegistry::Instance().Find("engine::CapsuleCollider");
    ASSERT_NE(type, nullptr);
    ASSERT_TRUE(type->IsComponent());
    auto& o = h.Create("Authored");
    o.GetTransform().SetPosition({0, 0, 3});
    h.GetRuntime().BeginBatch();  // fields are read before the collider wakes, as a scene load does
    auto& c = static_cast<CapsuleCollider&>(o.AddComponent(type->makeComponent()));
    PlainLoadContext ctx("scene.json");
    TypeRegistry::Instance().ReadFields(
        *type, &c, nlohmann::json::parse(R"({"_isTrigger": true, "_radius": 1.0, "_height": 4, "_direction": 2})"), ctx);
    h.GetRuntime().EndBatch();
    EXPECT_TRUE(c.IsTrigger());
    EXPECT_EQ(c.Direction(), 2);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(forward, Physics::Infinity, ~0, hit));
    EXPECT_EQ(hit.collider.Get(), &c);
    EXPECT_NEAR(hit.distance, 1.0f, 1e-5f);  // along z: 2 below the centre
}

// A body of a head and a torso under one bounding capsule: rays hit where a part is drawn, never the gap
// beside the head, and always report the body.
TEST_F(PhysicsRaycastTest, CompoundCollidersAreHitOnlyWhereTheirPartsAre) {
    capsule->SetRadius(1.0f);
    capsule->SetHeight(4.0f);
    auto& head = h.Create("Head");
    head.GetTransform().SetParent(&humanObject->GetTransform());
    head.GetTransform().SetLocalPosition({0, 1.4f, 0});
    auto& headShape = head.AddComponent<SphereCollider>();
    headShape.SetRadius(0.3f);
    auto& torso = h.Create("Torso");
    torso.GetTransform().SetParent(&humanObject->GetTransform(), false);
    auto& torsoShape = torso.AddComponent<BoxCollider>();
    torsoShape.SetSize({1.0f, 2.0f, 0.6f});
    capsule->SetParts({Ref<Collider>(&headShape), Ref<Collider>(&torsoShape)});
    wallObject->SetActive(false);

    struct Case {
        glm::vec2 at;  // where the ray crosses the body's plane
        bool hits;
        float distance;
    };
    for (const Case& c : {Case{{0, 1.4f}, true, 9.7f}, Case{{0.35f, 1.4f}, false, 0},  // the head, beside it
                          Case{{0.45f, 0.0f}, true, 9.7f}, Case{{0.55f, 0.0f}, false, 0},  // the torso's edge
                          Case{{0.0f, -1.5f}, false, 0}}) {                              // inside the bound only
        RaycastHit hit;
        const bool hits = Physics::Raycast(Ray{{c.at.x, c.at.y, 0}, {0, 0, 1}}, Physics::Infinity, everything, hit);
        EXPECT_EQ(hits, c.hits) << c.at.x << ", " << c.at.y;
        if (!hits) continue;
        EXPECT_EQ(hit.collider.Get(), capsule) << "a part reports its compound";
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    }
    RaycastHit hit;
    EXPECT_FALSE(headShape.Raycast(Ray{{0, 1.4f, 0}, {0, 0, 1}}, hit, Physics::Infinity)) << "parts are not hit alone";

    head.SetActive(false);
    EXPECT_FALSE(Physics::Raycast(Ray{{0, 1.4f, 0}, {0, 0, 1}}, Physics::Infinity, everything, hit));
    head.SetActive(true);
    capsule->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, Physics::Infinity, everything, hit))
        << "switching the compound off takes its parts with it";
}

TEST_F(PhysicsRaycastTest, MovesThroughParentsReparentingAndNewTransformsAreSeenByTheNextCast) {
    RaycastHit hit;
    const int humanoid = LayerMask::GetMask({"Humanoid"});
    auto& group = h.Create("Group");
    humanObject->GetTransform().SetParent(&group.GetTransform());
    ASSERT_TRUE(Physics::Raycast(forward, Physics::Infinity, humanoid, hit));
    EXPECT_NEAR(hit.distance, 9.5f, 1e-5f);

    // The parent moves twice between casts, the second time while the child's matrix is still stale.
    group.GetTransform().SetPosition({0, 0, 3});
    group.GetTransform().SetPosition({0, 0, 5});
    ASSERT_TRUE(Physics::Raycast(forward, Physics::Infinity, humanoid, hit));
    EXPECT_NEAR(hit.distance, 14.5f, 1e-5f);
    group.GetTransform().SetLocalScale({1, 1, 2});
    ASSERT_TRUE(Physics::Raycast(forward, Physics::Infinity, humanoid, hit));
    EXPECT_NEAR(hit.distance, 5.0f + 20.0f - 1.0f, 1e-4f);

    // Out from under the moved parent: where its world pose was kept (the stretch makes the radius 1).
    humanObject->GetTransform().SetParent(nullptr);
    group.GetTransform().SetPosition({0, 0, 100});
    ASSERT_TRUE(Physics::Raycast(forward, Physics::Infinity, humanoid, hit));
    EXPECT_NEAR(hit.distance, 24.0f, 1e-4f);

    // A RectTransform taking over the object's transform keeps the pose; the next move is still heard.
    humanObject->AddComponent<RectTransform>();
    humanObject->GetTransform().SetPosition({0, 0, 8});
    ASSERT_TRUE(Physics::Raycast(forward, Physics::Infinity, humanoid, hit));
    EXPECT_NEAR(hit.distance, 7.0f, 1e-5f);

    // Disabled, moved, enabled: seen where it is now.
    capsule->SetEnabled(false);
    humanObject->GetTransform().SetPosition({0, 0, 30});
    capsule->SetEnabled(true);
    ASSERT_TRUE(Physics::Raycast(forward, Physics::Infinity, humanoid, hit));
    EXPECT_NEAR(hit.distance, 29.0f, 1e-5f);
}

TEST_F(PhysicsRaycastTest, ColliderMovedDuringAFrameIsSeenByACastLaterInThatFrame) {
    // The world catches up at each physics step while casts come in; a move after the step must still count.
    RaycastHit hit;
    const int humanoid = LayerMask::GetMask({"Humanoid"});
    ASSERT_TRUE(Physics::Raycast(forward, Physics::Infinity, humanoid, hit));
    h.Step();
    humanObject->GetTransform().SetPosition({0, 0, 12});
    ASSERT_TRUE(Physics::Raycast(forward, Physics::Infinity, humanoid, hit));
    EXPECT_NEAR(hit.distance, 11.5f, 1e-5f);
    h.Step();
    humanObject->GetTransform().SetPosition({5, 0, 12});
    EXPECT_FALSE(Physics::Raycast(forward, Physics::Infinity, humanoid, hit));
}

TEST_F(PhysicsRaycastTest, OfCollidersHitAtTheSameDistanceTheOneRegisteredFirstWins) {
    // Identical twins of the wall: the nearest hit and the order of RaycastAll go by registration.
    std::vector<BoxCollider*> twins{wall};
    for (int i = 0; i < 6; ++i) {
        auto& o = h.Create("Twin");
        o.GetTransform().SetPosition({0, 0, 5});
        twins.push_back(&o.AddComponent<BoxCollider>());
    }
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(forward, Physics::Infinity, everything, hit));
    EXPECT_EQ(hit.collider.Get(), wall);
    auto all = Physics::RaycastAll(forward, Physics::Infinity, everything);
    ASSERT_EQ(all.size(), twins.size() + 1);
    for (std::size_t i = 0; i < twins.size(); ++i) EXPECT_EQ(all[i].collider.Get(), twins[i]) << i;
    EXPECT_EQ(all.back().collider.Get(), capsule);
}

// A walking crowd large enough for the broad phase to matter: every cast must find exactly what casting
// against each collider on its own finds, as the crowd moves, grows, shrinks and changes shape.
TEST(PhysicsCrowdTest, CastsAgainstAMovingCrowdMatchCastingEveryColliderAlone) {
    engine::testing::Harness h;
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> u(-20.0f, 20.0f);
    std::vector<GameObject*> crowd;
    auto spawn = [&](int i) {
        auto& o = h.Create("Walker");
        o.GetTransform().SetPosition({u(rng), 0, u(rng)});
        if (i % 3 == 0) {
            o.AddComponent<SphereCollider>().SetRadius(0.5f + 0.1f * static_cast<float>(i % 5));
        } else if (i % 3 == 1) {
            o.AddComponent<BoxCollider>().SetSize({1, 2, 1});
        } else {
            auto& c = o.AddComponent<CapsuleCollider>();
            c.SetRadius(0.4f);
            c.SetHeight(1.8f);
        }
        crowd.push_back(&o);
    };
    for (int i = 0; i < 300; ++i) spawn(i);

    auto expectSameAsAlone = [&](const Ray& ray, const char* when) {
        RaycastHit best;
        std::vector<std::pair<float, Collider*>> alone;
        for (Collider* c : h.GetRuntime().GetModule<PhysicsWorld>().Colliders()) {
            RaycastHit one;
            if (c->Raycast(ray, one, Physics::Infinity)) alone.emplace_back(one.distance, c);
        }
        std::stable_sort(alone.begin(), alone.end(), [](auto& a, auto& b) { return a.first < b.first; });
        const auto all = Physics::RaycastAll(ray, Physics::Infinity, ~0);
        ASSERT_EQ(all.size(), alone.size()) << when;
        for (std::size_t i = 0; i < all.size(); ++i) EXPECT_FLOAT_EQ(all[i].distance, alone[i].first) << when;
        const bool found = Physics::Raycast(ray, Physics::Infinity, ~0, best);
        ASSERT_EQ(found, !alone.empty()) << when;
        if (found) {
            EXPECT_FLOAT_EQ(best.distance, alone.front().first) << when;
        }
    };
    auto castMany = [&](const char* when) {
        for (int r = 0; r < 40; ++r) {
            const glm::vec3 from(u(rng) * 2.0f, 5.0f, u(rng) * 2.0f);
            const glm::vec3 to(u(rng), u(rng) * 0.05f, u(rng));
            expectSameAsAlone(Ray::Towards(from, to - from), when);
        }
        // Along an axis: zero direction components.
        expectSameAsAlone(Ray{{-30, 0.5f, crowd[5]->GetTransform().Position().z}, {1, 0, 0}}, when);
    };

    castMany("at rest");
    for (int step = 0; step < 5; ++step) {
        // Many walk a little (or, every other step, only a few), some jump far (stretching the broad
        // phase), one turns and grows.
        const std::size_t walkers = step % 2 ? 50 : 4;
        for (std::size_t i = 0; i < crowd.size(); ++i) {
            Transform& t = crowd[i]->GetTransform();
            if (i % walkers == 0) t.SetPosition(t.Position() + glm::vec3(0.3f, 0, -0.2f));
            if (i % 29 == 0) t.SetPosition({u(rng) * 3.0f, 0, u(rng) * 3.0f});
        }
        crowd[7]->GetTransform().SetLocalScale(glm::vec3(1.0f + static_cast<float>(step)));
        crowd[8]->GetTransform().SetRotation(EulerToQuat({0, 0, 90.0f * static_cast<float>(step)}));
        h.Step();
        castMany("after walking");
    }
    for (int i = 0; i < 20; ++i) Destroy(crowd[static_cast<std::size_t>(i * 7)]);
    h.Step();
    for (int i = 0; i < 15; ++i) crowd[static_cast<std::size_t>(i * 7 + 3)]->SetActive(false);
    for (int i = 300; i < 340; ++i) spawn(i);
    castMany("after some left and others came");
}
