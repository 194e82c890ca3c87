// Which renderers a frame draws as the hierarchy changes between frames: the builder keeps the world's renderers
// from one frame to the next, so every kind of change must show in the very next frame.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "backends/sdl_gl/DrawListBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "support/Harness.h"

using namespace engine;
using namespace engine::testing;

namespace {

// A camera looking along +z, and things ahead of it: cubes of the given meshes.
struct Street {
    explicit Street(Harness& h) : h(h) {
        h.Create("Camera").AddComponent<Camera>();
    }
    // The x keeps things side by side at the same depth, 6 units ahead of the camera, which stays
    // where it was created.
    GameObject& Thing(Mesh& mesh, float x, Transform* parent = nullptr) {
        GameObject& o = h.Create("Thing", parent);
        o.GetTransform().SetPosition({x, 0, 6});
        o.AddComponent<MeshFilter>().SetSharedMesh(&mesh);
        o.AddComponent<MeshRenderer>().SetSharedMaterial(&material);
        return o;
    }
    // Held by reference, so the harness has to be declared before the street.
    Harness& h;
    Material material{"Standard"};
};

// The caller passes the builder in so that one instance serves successive frames; a new one for
// each call would have nothing kept to go stale. The list is local, so nothing carries over
// through it. The meshes come back in list order, and the tests compare that order too.
std::vector<const Mesh*> Drawn(backend::DrawListBuilder& builder, Runtime& runtime) {
    backend::DrawList list;
    builder.Build(runtime, list);
    std::vector<const Mesh*> meshes;
    for (const auto& draw : list.meshes) meshes.push_back(draw.mesh);
    return meshes;
}

TEST(DrawnWorld, EveryChangeToTheHierarchyShowsInTheNextFrame) {
    Harness h;
    Street street(h);
    backend::DrawListBuilder builder;
    // Three meshes of the same shape but with separate addresses, so a pointer in the result tells
    // which object was drawn.
    auto a = Mesh::CreatePrimitive("Cube"), b = Mesh::CreatePrimitive("Cube"), c = Mesh::CreatePrimitive("Cube");
    GameObject& first = street.Thing(*a, -1);
    GameObject& second = street.Thing(*b, 1);
    using Meshes = std::vector<const Mesh*>;
    EXPECT_EQ(Drawn(builder, h.GetRuntime()), (Meshes{a.get(), b.get()}));

    // It stands between the other two but is expected last: the order follows creation, not x.
    GameObject& third = street.Thing(*c, 0);
    EXPECT_EQ(Drawn(builder, h.GetRuntime()), (Meshes{a.get(), b.get(), c.get()})) << "an object comes";

    first.SetActive(false);
    EXPECT_EQ(Drawn(builder, h.GetRuntime()), (Meshes{b.get(), c.get()})) << "deactivated";
    // No frame is built here; the next expectation, which lists a again, checks the return.
    first.SetActive(true);

    // The parent is inactive before the move, so the third thing drops out without its own active
    // flag being touched.
    GameObject& hidden = h.Create("Hidden");
    hidden.SetActive(false);
    third.GetTransform().SetParent(&hidden.GetTransform());
    EXPECT_EQ(Drawn(builder, h.GetRuntime()), (Meshes{a.get(), b.get()})) << "moved under an inactive parent";
    hidden.SetActive(true);
    EXPECT_EQ(Drawn(builder, h.GetRuntime()), (Meshes{a.get(), b.get(), c.get()})) << "its parent active again";

    second.GetComponent<MeshRenderer>()->SetEnabled(false);
    EXPECT_EQ(Drawn(builder, h.GetRuntime()), (Meshes{a.get(), c.get()})) << "its renderer disabled";
    second.GetComponent<MeshRenderer>()->SetEnabled(true);

    // Checked on both sides of the step: the object must be gone from the list at once, and stay
    // gone after the step.
    Destroy(first);
    EXPECT_EQ(Drawn(builder, h.GetRuntime()), (Meshes{b.get(), c.get()})) << "destroyed, before the frame ends";
    h.Step();
    EXPECT_EQ(Drawn(builder, h.GetRuntime()), (Meshes{b.get(), c.get()})) << "destroyed";

    GameObject& bare = h.Create("Bare");
    bare.GetTransform().SetPosition({0, 2, 6});
    // Reuses the first thing's mesh, whose object is destroyed by now, so a can only reappear
    // through this one.
    bare.AddComponent<MeshFilter>().SetSharedMesh(a.get());
    EXPECT_EQ(Drawn(builder, h.GetRuntime()), (Meshes{b.get(), c.get()})) << "a mesh without a renderer";
    bare.AddComponent<MeshRenderer>().SetSharedMaterial(&street.material);
    EXPECT_EQ(Drawn(builder, h.GetRuntime()), (Meshes{b.get(), c.get(), a.get()})) << "its renderer comes";

    // No object is deactivated or destroyed here; the scene's state alone must empty the list.
    h.GetScene().SetLoaded(false);
    EXPECT_TRUE(Drawn(builder, h.GetRuntime()).empty()) << "its scene unloaded";
}

TEST(DrawnWorld, ARuntimeMadeWhereTheLastOneStoodIsDrawnAsItStands) {
    // The same scene built the same way (so the same structure version) in the same place, with another mesh.
    backend::DrawListBuilder builder;
    // Declared before the runtime, the material and meshes outlive the objects that point to them.
    Material material{"Standard"};
    auto first = Mesh::CreatePrimitive("Cube"), second = Mesh::CreatePrimitive("Cube");
    std::optional<Runtime> runtime;
    for (Mesh* mesh : {first.get(), second.get()}) {
        // Destroys the previous runtime, then constructs the next in the optional's own storage,
        // so the address repeats. If the builder knew its world by address and structure version
        // alone, the second pass would still yield the first mesh.
        runtime.emplace();
        runtime->GetLogger().SetEcho(false);
        runtime->CreateScene("Street", 0);
        GameObject::Create(*runtime, "Camera").AddComponent<Camera>();
        GameObject& thing = GameObject::Create(*runtime, "Thing");
        thing.GetTransform().SetPosition({0, 0, 6});
        thing.AddComponent<MeshFilter>().SetSharedMesh(mesh);
        thing.AddComponent<MeshRenderer>().SetSharedMaterial(&material);
        EXPECT_EQ(Drawn(builder, *runtime), std::vector<const Mesh*>{mesh});
    }
}

}  // namespace
