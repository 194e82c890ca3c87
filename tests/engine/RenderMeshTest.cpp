/*
 * Checks mesh geometry and the bounds that renderers derive from it. The first test walks every
 * triangle of the built-in shapes, looking at size, normals, index range and winding. The second
 * reads meshes from JSON and then calls OnLoaded() by hand, because that step follows the field
 * read and completes or rejects the data. The last one places objects in a harness scene and
 * compares world bounds for plain and skinned renderers.
 */
#include <gtest/gtest.h>

#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "support/Harness.h"

using namespace engine;

TEST(RenderMeshTest, PrimitivesAreClosedWellFormedAndOfTheUsualSizes) {
    struct Case {
        const char* name;
        glm::vec3 size;
    };
    // Expected bounding sizes; a zero marks the axis along which a flat shape has no thickness.
    const Case cases[] = {{"Cube", {1, 1, 1}},     {"Sphere", {1, 1, 1}}, {"Capsule", {1, 2, 1}},
                          {"Cylinder", {1, 2, 1}}, {"Quad", {1, 1, 0}},   {"Plane", {10, 0, 10}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto mesh = Mesh::CreatePrimitive(c.name);
        ASSERT_NE(mesh, nullptr);
        ASSERT_GT(mesh->TriangleCount(), 0u);
        ASSERT_EQ(mesh->Normals().size(), mesh->VertexCount());
        ASSERT_EQ(mesh->Uvs().size(), mesh->VertexCount());
        EXPECT_EQ(mesh->Indices().size() % 3, 0u);
        for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(mesh->bounds().Size()[axis], c.size[axis], 1e-4f);
        EXPECT_NEAR(glm::length(mesh->bounds().center), 0.0f, 1e-4f);
        for (const glm::vec3& n : mesh->Normals()) ASSERT_NEAR(glm::length(n), 1.0f, 1e-4f);
        const auto& v = mesh->Vertices();
        const auto& idx = mesh->Indices();
        for (std::size_t t = 0; t < idx.size(); t += 3) {
            // Checked with ASSERT before the lookups below, since a bad index would read outside
            // the vertex array.
            ASSERT_LT(std::max({idx[t], idx[t + 1], idx[t + 2]}), v.size());
            // Every face winds the same way: its cross product points out along the vertex normals.
            const glm::vec3 face = glm::cross(v[idx[t + 1]] - v[idx[t]], v[idx[t + 2]] - v[idx[t]]);
            ASSERT_GT(glm::length(face), 0.0f) << "degenerate triangle " << t / 3;
            // The sum of the three corner normals stands in for the outward direction, so a
            // flipped triangle gives a negative dot product.
            const glm::vec3 n = mesh->Normals()[idx[t]] + mesh->Normals()[idx[t + 1]] + mesh->Normals()[idx[t + 2]];
            ASSERT_GT(glm::dot(face, n), 0.0f) << "triangle " << t / 3;
        }
    }
    EXPECT_EQ(Mesh::CreatePrimitive("Torus"), nullptr);
    EXPECT_EQ(Mesh::Builtin("Capsule"), Mesh::Builtin("Capsule"));
    EXPECT_EQ(Mesh::Builtin("Capsule")->Name(), "Capsule");
    EXPECT_EQ(Mesh::Builtin("Torus"), nullptr);
    EXPECT_EQ(Mesh::Builtin("Quad")->Normals()[0], glm::vec3(0, 0, -1));  // faces a camera looking along +z
}

TEST(RenderMeshTest, AuthoredMeshesGetBoundsNormalsAndChecks) {
    engine::testing::Harness h;
    const TypeInfo* type = TypeRegistry::Instance().Find("engine::Mesh");
    ASSERT_NE(type, nullptr);
    PlainLoadContext ctx("mesh.json");

    Mesh tri;
    TypeRegistry::Instance().ReadFields(
        *type, &tri, nlohmann::json::parse(R"({"_vertices": [[0,0,0],[0,1,0],[1,0,0]], "_indices": [0,1,2]})"), ctx);
    tri.OnLoaded();
    EXPECT_EQ(tri.bounds().Max(), glm::vec3(1, 1, 0));
    ASSERT_EQ(tri.Normals().size(), 3u);
    // The JSON gives no normals, so they come from the winding: (0,1,0) x (1,0,0) = (0,0,-1).
    EXPECT_EQ(tri.Normals()[0], glm::vec3(0, 0, -1));

    Mesh bad;
    // Indices 1 and 2 point past the single vertex; the mesh drops its whole index list and logs
    // an error instead of keeping part of it.
    TypeRegistry::Instance().ReadFields(*type, &bad, nlohmann::json::parse(R"({"_vertices": [[0,0,0]], "_indices": [0,1,2]})"), ctx);
    bad.OnLoaded();
    EXPECT_TRUE(bad.Indices().empty());
    EXPECT_TRUE(h.Log().Contains(LogLevel::Error, "out of range"));

    Mesh capsule;
    TypeRegistry::Instance().ReadFields(*type, &capsule, nlohmann::json::parse(R"({"_primitive": "Capsule"})"), ctx);
    capsule.OnLoaded();
    EXPECT_EQ(capsule.VertexCount(), Mesh::Builtin("Capsule")->VertexCount());
}

TEST(RenderMeshTest, RenderersReportWorldBounds) {
    engine::testing::Harness h;
    auto& o = h.Create("Box");
    o.GetTransform().SetPosition({1, 2, 3});
    o.GetTransform().SetLocalScale({2, 4, 6});
    auto& renderer = o.AddComponent<MeshRenderer>();
    EXPECT_EQ(renderer.bounds().Size(), glm::vec3(0));  // no mesh yet: a point at the object
    o.AddComponent<MeshFilter>().SetSharedMesh(Mesh::Builtin("Cube"));
    EXPECT_EQ(renderer.bounds().center, glm::vec3(1, 2, 3));
    // The cube is one unit wide, so the object's scale becomes its size.
    EXPECT_EQ(renderer.bounds().Size(), glm::vec3(2, 4, 6));

    auto& body = h.Create("Body");
    auto& root = h.Create("Hips", &body.GetTransform());
    root.GetTransform().SetLocalPosition({0, 1, 0});
    auto& skinned = body.AddComponent<SkinnedMeshRenderer>();
    skinned.SetSharedMesh(Mesh::Builtin("Capsule"));
    skinned.SetRootBone(&root.GetTransform());
    skinned.SetBones({Ref<Transform>(&root.GetTransform())});
    // The capsule is centred on its root bone, one unit above the body, not on the renderer's own
    // object.
    EXPECT_EQ(skinned.bounds().center, glm::vec3(0, 1, 0));
    EXPECT_EQ(skinned.bounds().Size(), glm::vec3(1, 2, 1));

    EXPECT_EQ(skinned.GetBlendShapeWeight(3), 0.0f);
    skinned.SetBlendShapeWeight(2, 50.0f);
    EXPECT_EQ(skinned.GetBlendShapeWeight(2), 50.0f);
    // Setting index 2 grows the list to three entries; the earlier read of index 3 added none.
    EXPECT_EQ(skinned.BlendShapeWeights().size(), 3u);
}
