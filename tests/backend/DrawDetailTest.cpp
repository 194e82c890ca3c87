// How much the window draws: a mesh small on screen is drawn as its coarser copy (and the shipped inner bodies
// have such copies of the same body), and what the stencil mask would hide wholly is left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "backends/sdl_gl/DrawListBuilder.h"
#include "backends/sdl_gl/ShaderNames.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "support/Harness.h"

using namespace engine;
using namespace engine::testing;

namespace {

class DrawDetailTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.GetRuntime().GetScreen().width = 540;
        h.GetRuntime().GetScreen().height = 960;
        GameObject& eye = h.Create("Camera");
        eye.GetTransform().SetPosition({0, 0, 0});
        eye.AddComponent<Camera>();  // looking along +z
    }

    // A mesh of its own (a cube's shape) and `copies` coarser ones, each a mesh of its own too.
    Mesh& NewMesh(int copies) {
        meshes.push_back(Mesh::CreatePrimitive("Cube"));
        Mesh& mesh = *meshes.back();
        std::vector<Ref<Mesh>> refs;
        for (int i = 0; i < copies; ++i) {
            meshes.push_back(Mesh::CreatePrimitive("Cube"));
            refs.emplace_back(meshes.back().get());
        }
        mesh.SetCoarserCopies(std::move(refs));
        return mesh;
    }

    // The mesh the frame draws for a unit `mesh` this far ahead of the eye.
    const Mesh* DrawnAt(Mesh& mesh, float distance) {
        GameObject& o = h.Create("Thing");
        o.GetTransform().SetPosition({0, 0, distance});
        o.AddComponent<MeshFilter>().SetSharedMesh(&mesh);
        o.AddComponent<MeshRenderer>().SetSharedMaterial(&material);
        backend::DrawList list;
        builder.Build(h.GetRuntime(), list);
        o.SetActive(false);
        return list.meshes.size() == 1 ? list.meshes[0].mesh : nullptr;
    }

    // The same, the mesh skinned to one bone of its own at that place.
    const Mesh* DrawnOnOneBoneAt(Mesh& mesh, float distance) {
        GameObject& o = h.Create("Part");
        o.GetTransform().SetPosition({0, 0, distance});
        GameObject& bone = h.Create("Bone", &o.GetTransform());
        auto& skin = o.AddComponent<SkinnedMeshRenderer>();
        skin.SetSharedMesh(&mesh);
        skin.SetBones({Ref<Transform>(&bone.GetTransform())});
        skin.SetSharedMaterial(&material);
        backend::DrawList list;
        builder.Build(h.GetRuntime(), list);
        o.SetActive(false);
        return list.meshes.size() == 1 ? list.meshes[0].mesh : nullptr;
    }

    // A square mask 2 units ahead, 1 across: about 400 pixels square in the middle of the screen (6 units
    // ahead it covers x and y within 1.5 of the middle).
    GameObject& AddMaskScreen() {
        GameObject& screen = h.Create("Screen");
        screen.GetTransform().SetPosition({0, 0, 2});
        screen.AddComponent<MeshFilter>().SetSharedMesh(Mesh::Builtin("Quad"));
        screen.AddComponent<MeshRenderer>().SetSharedMaterial(&mask);
        return screen;
    }

    Harness h;
    Material material{"Standard"};
    Material mask{std::string(backend::shader_names::kStencilMask)};
    backend::DrawListBuilder builder;
    std::vector<std::unique_ptr<Mesh>> meshes;
};

TEST_F(DrawDetailTest, AMeshSmallOnScreenIsDrawnAsItsCoarserCopy) {
    // A unit cube is about 1,400 pixels across at 1 unit: itself up close, then its copies, finest first, the
    // coarsest one standing in for any coarser step it lacks.
    const float distances[] = {2, 5, 10, 30};  // about 700, 290, 140 and 50 pixels
    for (int copies = 1; copies <= 3; ++copies) {
        Mesh& mesh = NewMesh(copies);
        const auto& c = mesh.CoarserCopies();
        const Mesh* expected[] = {&mesh, c[0].Get(), c[std::min(1, copies - 1)].Get(), c[std::min(2, copies - 1)].Get()};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(DrawnAt(mesh, distances[i]), expected[i]) << copies << " copies, " << distances[i];
    }

    // A copy that is gone or empty is no copy: the mesh itself is drawn.
    Mesh& emptied = NewMesh(2);
    meshes.back()->Clear();
    EXPECT_EQ(DrawnAt(emptied, 30), &emptied);
    Mesh& lost = NewMesh(0);
    lost.SetCoarserCopies({Ref<Mesh>()});
    EXPECT_EQ(DrawnAt(lost, 30), &lost);
}

TEST_F(DrawDetailTest, APartSkinnedToOneBoneIsDrawnAsFineAsTheSamePartOnAMeshRenderer) {
    Mesh& mesh = NewMesh(3);
    for (const float distance : {2.0f, 5.0f, 10.0f, 30.0f, 60.0f}) {
        const Mesh* placed = DrawnAt(mesh, distance);
        ASSERT_NE(placed, nullptr) << distance;
        EXPECT_EQ(DrawnOnOneBoneAt(mesh, distance), placed) << distance;
    }
}

TEST_F(DrawDetailTest, WhatOnlyShowsOutsideTheMaskIsLeftOutWhereTheMaskCoversItWhole) {
    GameObject& screen = AddMaskScreen();
    Material outside("Standard");
    outside.SetInt("_StencilComp", static_cast<int>(CompareFunction::NotEqual));
    Material otherRef("Standard");
    otherRef.SetInt("_StencilComp", static_cast<int>(CompareFunction::NotEqual));
    otherRef.SetInt("_StencilRef", 2);
    Material outlined("Standard");
    outlined.SetInt("_StencilComp", static_cast<int>(CompareFunction::NotEqual));
    outlined.SetFloat("_OutlineWidth", 0.2f);  // a fifth of the screen's height round it

    struct Case {
        const char* what;
        glm::vec3 at;
        Material* material;
        bool drawn;
    } cases[] = {
        {"wholly behind the mask", {0, 0, 6}, &outside, false},
        {"behind its edge", {1.2f, 0, 6}, &outside, true},
        {"beside it", {0, 3, 6}, &outside, true},
        {"behind it but tested against another reference", {0, 0, 6}, &otherRef, true},
        {"behind it with an outline reaching past it", {0, 0, 6}, &outlined, true},
    };
    for (const Case& c : cases) {
        GameObject& o = h.Create(c.what);
        o.GetTransform().SetPosition(c.at);
        o.GetTransform().SetLocalScale(glm::vec3(0.5f));
        o.AddComponent<MeshFilter>().SetSharedMesh(Mesh::Builtin("Cube"));
        o.AddComponent<MeshRenderer>().SetSharedMaterial(c.material);
        backend::DrawList list;
        builder.Build(h.GetRuntime(), list);
        o.SetActive(false);
        int drawn = 0;
        for (const auto& command : list.commands)
            if (command.kind == backend::DrawCommand::Kind::Mesh && list.meshes[command.index].mesh == Mesh::Builtin("Cube"))
                ++drawn;
        EXPECT_EQ(drawn, c.drawn ? 1 : 0) << c.what;
    }

    // Turned edge-on, the mask covers almost nothing: what was wholly behind it is drawn.
    screen.GetTransform().SetRotation(glm::quat(glm::radians(glm::vec3(0, 85, 0))));
    GameObject& o = h.Create("Behind");
    o.GetTransform().SetPosition({0, 0, 6});
    o.GetTransform().SetLocalScale(glm::vec3(0.5f));
    o.AddComponent<MeshFilter>().SetSharedMesh(Mesh::Builtin("Cube"));
    o.AddComponent<MeshRenderer>().SetSharedMaterial(&outside);
    backend::DrawList list;
    builder.Build(h.GetRuntime(), list);
    EXPECT_EQ(builder.LastStats().culled, 0);
}

TEST_F(DrawDetailTest, ABentBodySeenOnlyInTheMaskIsDrawnWhereverAVertexReachesIntoIt) {
    AddMaskScreen();
    Material inner("Standard");
    inner.SetInt("_StencilComp", static_cast<int>(CompareFunction::Equal));

    // A body of two bones at its origin: a small square on the first, an arm from 0.2 to 4 along x on the
    // second. The arm turns about z once the body is bound as it stands.
    struct Case {
        const char* what;
        glm::vec3 at;
        float armDegrees;
        bool drawn;
    } cases[] = {
        // Its bounds and bones lie right of the mask, past the screen's edge; the arm swings back across.
        {"its arm swung back into the mask", {3, 0, 6}, 180, true},
        // The square's left edge is 0.4 right of the mask and the arm points up: only the bones' padding
        // would reach the mask.
        {"its arm raised beside the mask", {2, 0, 6}, 90, false},
    };
    for (const Case& c : cases) {
        meshes.push_back(std::make_unique<Mesh>());
        Mesh& body = *meshes.back();
        body.SetVertices({{-0.1f, -0.1f, 0}, {0.1f, -0.1f, 0}, {0.1f, 0.1f, 0}, {-0.1f, 0.1f, 0},
                          {0.2f, -0.05f, 0}, {4, -0.05f, 0}, {4, 0.05f, 0}, {0.2f, 0.05f, 0}});
        body.SetIndices({0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7});
        body.SetBoneIndices({0, 0, 0, 0, 1, 1, 1, 1});
        GameObject& o = h.Create(c.what);
        o.GetTransform().SetPosition(c.at);
        GameObject& hip = h.Create("Hip", &o.GetTransform());
        GameObject& arm = h.Create("Arm", &o.GetTransform());
        auto& skin = o.AddComponent<SkinnedMeshRenderer>();
        skin.SetSharedMesh(&body);
        skin.SetBones({Ref<Transform>(&hip.GetTransform()), Ref<Transform>(&arm.GetTransform())});
        skin.SetSharedMaterial(&inner);
        backend::DrawList list;
        builder.Build(h.GetRuntime(), list);  // bound as it stands
        arm.GetTransform().SetLocalRotation(glm::quat(glm::radians(glm::vec3(0, 0, c.armDegrees))));
        builder.Build(h.GetRuntime(), list);
        o.SetActive(false);
        int drawn = 0;
        for (const auto& command : list.commands)
            if (command.kind == backend::DrawCommand::Kind::Mesh && list.meshes[command.index].mesh == &body) ++drawn;
        EXPECT_EQ(drawn, c.drawn ? 1 : 0) << c.what;
    }
}

TEST(ShippedInnerBodies, TheirCoarserCopiesAreTheSameBodyWithFewerTriangles) {
    Harness h;
    for (const char* name : {"Humanoids/Meshes/AlienInner", "Humanoids/Meshes/HumanInner"}) {
        const Mesh* full = Resources::Load<Mesh>(name);
        ASSERT_NE(full, nullptr) << name;
        ASSERT_EQ(full->CoarserCopies().size(), 2u) << name;
        const Mesh* finer = full;
        for (const Ref<Mesh>& ref : full->CoarserCopies()) {
            const Mesh* copy = ref.Get();
            ASSERT_NE(copy, nullptr) << name;
            EXPECT_LT(copy->TriangleCount(), finer->TriangleCount()) << copy->Name() << " is coarser than the one before";
            EXPECT_GT(copy->TriangleCount(), 0u) << copy->Name();
            // The same body: as big, in the same place, each vertex on one of the same bones.
            EXPECT_LT(glm::distance(copy->bounds().Min(), full->bounds().Min()), 0.05f) << copy->Name();
            EXPECT_LT(glm::distance(copy->bounds().Max(), full->bounds().Max()), 0.05f) << copy->Name();
            ASSERT_EQ(copy->BoneIndices().size(), copy->VertexCount()) << copy->Name();
            std::vector<bool> used(8, false), usedByFull(8, false);
            for (int b : copy->BoneIndices()) used.at(static_cast<std::size_t>(b)) = true;
            for (int b : full->BoneIndices()) usedByFull.at(static_cast<std::size_t>(b)) = true;
            EXPECT_EQ(used, usedByFull) << copy->Name() << " moves with every bone the body does";
            finer = copy;
        }
        EXPECT_LT(full->CoarserCopies()[0]->TriangleCount() * 3, full->TriangleCount()) << name << ": a third at most";
    }
}

}  // namespace
