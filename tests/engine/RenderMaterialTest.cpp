/*
 * Checks material properties and the difference between a shared material asset and a renderer's
 * own instance of it. Asking a renderer for its material copies the asset into the slot, so later
 * writes stay with that renderer, while the shared accessors show what the slot holds without
 * copying. The other tests cover the property table itself: defaults, conversion between number
 * kinds, reading and writing JSON through the type registry, and access by integer id. Ids must
 * keep agreeing with names when a table is replaced or a material is copied.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "support/Harness.h"

using namespace engine;

namespace {

// Two assets to share between renderers: skin has properties of several kinds so that a copy can
// be checked value by value, while cloth has only a name.
class RenderMaterialTest : public ::testing::Test {
protected:
    void SetUp() override {
        skin.SetName("InnerSkin");
        skin.SetShader("Custom/InnerSkin");
        skin.SetInt("_StencilComp", static_cast<int>(CompareFunction::Equal));
        skin.SetFloat("_OutlineWidth", 0.0f);
        skin.SetTextureOffset("_BaseMap", {0.25f, 0});
        skin.SetRenderQueue(RenderQueue::Overlay);
        cloth.SetName("Cloth");
    }
    engine::testing::Harness h;
    Material skin;
    Material cloth;
};

}  // namespace

TEST_F(RenderMaterialTest, MaterialInstancesAreCopiedOnFirstAccessAndOnlyForThatRenderer) {
    auto& a = h.Create("A").AddComponent<SkinnedMeshRenderer>();
    auto& b = h.Create("B").AddComponent<SkinnedMeshRenderer>();
    a.SetSharedMaterials({&skin, &cloth});
    b.SetSharedMaterial(&skin);

    Material* mine = a.material();
    ASSERT_NE(mine, nullptr);
    EXPECT_NE(mine, &skin);
    EXPECT_EQ(mine->Name(), "InnerSkin (Instance)");
    EXPECT_EQ(mine->Shader(), "Custom/InnerSkin");
    EXPECT_EQ(mine->GetRenderQueue(), 4000);
    EXPECT_EQ(mine->GetInt("_StencilComp"), 3);
    EXPECT_EQ(mine->GetTextureOffset("_BaseMap"), glm::vec2(0.25f, 0));
    EXPECT_EQ(a.material(), mine);        // one instance, not one per call
    EXPECT_EQ(a.sharedMaterial(), mine);  // the slot now holds it
    EXPECT_TRUE(a.IsInstance(0));
    EXPECT_FALSE(a.IsInstance(1));        // material() copies slot 0 only
    EXPECT_EQ(a.sharedMaterials()[1], &cloth);

    mine->SetInt("_StencilComp", static_cast<int>(CompareFunction::NotEqual));
    mine->SetFloat("_OutlineWidth", 0.014f);
    // Writes to the instance must not reach the asset: it still holds 3 (Equal) and width 0.
    EXPECT_EQ(skin.GetInt("_StencilComp"), 3);
    EXPECT_EQ(skin.GetFloat("_OutlineWidth"), 0.0f);
    EXPECT_EQ(b.sharedMaterial(), &skin);  // the other renderer still draws the asset

    // materials() copies the slots that are still shared and keeps those that are instances
    // already, so slot 0 is the same pointer and slot 1 is new.
    const auto all = a.materials();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], mine);
    EXPECT_NE(all[1], &cloth);
    EXPECT_EQ(all[1]->Name(), "Cloth (Instance)");
    EXPECT_EQ(a.materials(), all);

    // Assigning a shared material again replaces the instance in that slot; the next access copies again.
    a.SetSharedMaterial(&skin);
    EXPECT_FALSE(a.IsInstance(0));
    Material* second = a.material();
    EXPECT_NE(second, &skin);
    EXPECT_NE(second, mine);
    EXPECT_EQ(second->GetInt("_StencilComp"), 3);

    // With no slots there is nothing to copy: the single form gives null and the list form an
    // empty list.
    auto& empty = h.Create("Empty").AddComponent<MeshRenderer>();
    EXPECT_EQ(empty.material(), nullptr);
    EXPECT_TRUE(empty.materials().empty());
}

TEST_F(RenderMaterialTest, PropertiesReadBackByKindAndNumbersReadAsEitherKind) {
    Material m;
    EXPECT_FALSE(m.HasProperty("_StencilComp"));
    // Unset properties read as defaults: 0 for numbers, opaque white for the colour and 1 for the
    // texture scale, so a missing scale does not shrink the texture to nothing.
    EXPECT_EQ(m.GetInt("_StencilComp"), 0);
    EXPECT_EQ(m.GetColor("_Color"), glm::vec4(1));
    EXPECT_EQ(m.GetTextureScale("_BaseMap"), glm::vec2(1));
    m.SetInt("_StencilComp", 6);
    m.SetFloat("_Alpha", 0.5f);
    m.SetColor({1, 0, 0, 0.5f});
    m.SetVector("_Wind", {1, 2, 3, 4});
    m.SetTexture("_BaseMap", "Textures/beam.png");
    m.SetTextureOffset("_BaseMap", {0.5f, 0});
    m.SetTextureScale("_BaseMap", {2, 1});
    EXPECT_TRUE(m.HasProperty("_StencilComp"));
    EXPECT_EQ(m.GetFloat("_StencilComp"), 6.0f);
    // 0.5 read as an integer drops its fraction and gives 0.
    EXPECT_EQ(m.GetInt("_Alpha"), 0);
    EXPECT_EQ(m.Color(), glm::vec4(1, 0, 0, 0.5f));
    EXPECT_EQ(m.GetVector("_Wind"), glm::vec4(1, 2, 3, 4));
    EXPECT_EQ(m.GetTexture("_BaseMap"), "Textures/beam.png");
    EXPECT_EQ(m.GetTextureOffset("_BaseMap"), glm::vec2(0.5f, 0));
    EXPECT_EQ(m.GetTextureScale("_BaseMap"), glm::vec2(2, 1));
    EXPECT_EQ(m.GetRenderQueue(), RenderQueue::Geometry);  // left to the shader
}

TEST_F(RenderMaterialTest, AuthoredMaterialsReadTheirPropertyTable) {
    const TypeInfo* type = TypeRegistry::Instance().Find("engine::Material");
    ASSERT_NE(type, nullptr);
    ASSERT_TRUE(type->makeObject);
    // Creates the object through the registry entry found by name, so the cast also proves that
    // the factory makes a real Material.
    auto object = type->makeObject();
    auto* m = dynamic_cast<Material*>(object.get());
    ASSERT_NE(m, nullptr);
    PlainLoadContext ctx("InnerSkin.json");
    // Bare numbers and arrays are accepted beside objects that name their kind; the bare
    // three-number array reads as a colour, while the vector is spelled out with its key.
    TypeRegistry::Instance().ReadFields(*type, m, nlohmann::json::parse(R"({
        "_shader": "Custom/InnerSkin", "_renderQueue": 4000,
        "_properties": { "_StencilComp": 3, "_OutlineWidth": 0.014, "_Color": [1, 0.5, 0],
                         "_Width": { "float": 2 }, "_Wind": { "vector": [0, 1, 0, 0] },
                         "_BaseMap": { "texture": "Textures/skin.png", "offset": [0.5, 0] } } })"),
                                        ctx);
    EXPECT_EQ(m->Shader(), "Custom/InnerSkin");
    EXPECT_EQ(m->GetRenderQueue(), 4000);
    EXPECT_EQ(m->GetInt("_StencilComp"), 3);
    EXPECT_FLOAT_EQ(m->GetFloat("_OutlineWidth"), 0.014f);
    EXPECT_EQ(m->GetColor("_Color"), glm::vec4(1, 0.5f, 0, 1));  // no alpha: opaque
    EXPECT_EQ(m->GetFloat("_Width"), 2.0f);
    EXPECT_EQ(m->GetVector("_Wind"), glm::vec4(0, 1, 0, 0));
    EXPECT_EQ(m->GetTexture("_BaseMap"), "Textures/skin.png");
    EXPECT_EQ(m->GetTextureOffset("_BaseMap"), glm::vec2(0.5f, 0));
    EXPECT_EQ(m->GetTextureScale("_BaseMap"), glm::vec2(1));

    // What is written reads back the same.
    Material copy;
    TypeRegistry::Instance().ReadFields(*type, &copy, TypeRegistry::Instance().WriteFields(*type, m), ctx);
    EXPECT_EQ(copy.Properties(), m->Properties());

    // Three malformed tables: a string as a value, an array where the table should be, and an
    // unknown kind key. Each gets a fresh target, so one bad read cannot influence the next.
    for (const char* bad : {R"({"_properties": {"_X": "red"}})", R"({"_properties": [1, 2]})",
                            R"({"_properties": {"_X": {"unknown": 1}}})"}) {
        Material target;
        EXPECT_THROW(TypeRegistry::Instance().ReadFields(*type, &target, nlohmann::json::parse(bad), ctx), ContentError)
            << bad;
    }
}

TEST_F(RenderMaterialTest, PropertiesByIdAreTheNamedOnesAndFollowTheTableWhenItIsReplaced) {
    const int stencil = Material::PropertyToID("_StencilComp");
    const int width = Material::PropertyToID("_OutlineWidth");
    const int tint = Material::PropertyToID("_Tint");
    EXPECT_EQ(Material::PropertyToID("_StencilComp"), stencil);
    EXPECT_NE(stencil, width);

    // Read by id, then written by name and by id: both forms see each other's writes.
    EXPECT_EQ(skin.GetInt(stencil), static_cast<int>(CompareFunction::Equal));
    skin.SetFloat("_OutlineWidth", 0.02f);
    EXPECT_FLOAT_EQ(skin.GetFloat(width), 0.02f);
    skin.SetFloat(width, 0.03f);
    EXPECT_FLOAT_EQ(skin.GetFloat("_OutlineWidth"), 0.03f);

    // A property missing at the first look by id is found once it is set.
    EXPECT_FALSE(skin.HasProperty(tint));
    EXPECT_EQ(skin.GetVector(tint), glm::vec4(0.0f));
    skin.SetVector("_Tint", {0, 1, 0, 0});
    EXPECT_TRUE(skin.HasProperty(tint));
    skin.SetColor(tint, {1, 0, 0, 1});
    EXPECT_EQ(skin.GetColor("_Tint"), glm::vec4(1, 0, 0, 1));
    // Writing a colour over the vector changes the stored kind too, not just the four numbers.
    EXPECT_FALSE(skin.Properties().at("_Tint").isVector);

    // Loading a new table (as the asset loader does) drops what the ids had found in the old one.
    const TypeInfo* type = TypeRegistry::Instance().Find("engine::Material");
    ASSERT_NE(type, nullptr);
    PlainLoadContext ctx("Reloaded.json");
    TypeRegistry::Instance().ReadFields(*type, &skin, nlohmann::json::parse(R"({"_properties": {"_StencilComp": 6}})"),
                                        ctx);
    EXPECT_EQ(skin.GetInt(stencil), 6);
    // The new table replaces the old one rather than merging with it, so names absent from it are
    // gone even though their ids can still be asked for.
    EXPECT_FALSE(skin.HasProperty(width));
    EXPECT_FALSE(skin.HasProperty(tint));
    // A write by id must land in the new table, which the read by name proves.
    skin.SetInt(stencil, 7);
    EXPECT_EQ(skin.GetInt("_StencilComp"), 7);

    // An instance finds its own copies, not the original's.
    Material instance(skin);
    instance.SetInt(stencil, 1);
    EXPECT_EQ(skin.GetInt(stencil), 7);
    EXPECT_EQ(instance.GetInt(stencil), 1);
}
