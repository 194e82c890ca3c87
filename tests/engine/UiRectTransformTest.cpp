/*
 * Checks how a RectTransform turns anchors, pivot, size delta and anchored position into a world
 * rectangle. The fixture's tests add children to a 400 x 300 parent, set layout values and compare
 * the world corners with hand-worked numbers. Values are also read back, since local position,
 * offsets and anchored position are views of one placement. Later tests resize the parent, move or
 * reparent a child, and load fields by name.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/Harness.h"

using namespace engine;

namespace {

void ExpectVec(glm::vec2 actual, glm::vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// A 400 x 300 parent with its bottom-left corner at the world origin.
class UiRectTransformTest : public ::testing::Test {
protected:
    // With no parent rectangle around it, an anchored position of (0, 0) leaves the pivot at the
    // world origin, and the (0, 0) pivot makes that point the bottom-left corner.
    UiRectTransformTest() {
        auto& go = h.Create("Parent");
        parent = &go.AddComponent<RectTransform>();
        parent->SetPivot({0, 0});
        parent->SetSizeDelta({400, 300});
        parent->SetAnchoredPosition({0, 0});
    }

    // Leaves the new component at its defaults, which some tests count on: anchors at the parent's
    // centre and the pivot at its own centre.
    RectTransform& Child(const char* name = "Child") {
        return h.Create(name, parent).AddComponent<RectTransform>();
    }

    // The child's corners as a rect in world space: min and size.
    static std::pair<glm::vec2, glm::vec2> WorldRect(const RectTransform& rt) {
        // Corner 0 is the bottom-left and corner 2 the one diagonally opposite, so their
        // difference is the size only while the rect is not rotated.
        std::array<glm::vec3, 4> c;
        rt.GetWorldCorners(c);
        return {glm::vec2(c[0]), glm::vec2(c[2] - c[0])};
    }

    engine::testing::Harness h;
    RectTransform* parent = nullptr;
};

}  // namespace

TEST_F(UiRectTransformTest, AnchorsPivotAndOffsetsPlaceTheRectInItsParent) {
    struct Case {
        const char* name;
        glm::vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        glm::vec2 worldMin, size;
    };
    // Size is the anchored span plus sizeDelta, and the pivot lands at the reference point plus
    // the anchored position. For "stretch y, pivot top" the span is 300, so the height is 300 - 20
    // = 280; the top sits at 300 - 10 = 290 and the bottom at 290 - 280 = 10.
    const Case cases[] = {
        {"centred point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {150, 125}, {100, 50}},
        {"top-right corner, pivot top-right", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {290, 230}, {100, 50}},
        {"bottom-left, pivot centre", {0, 0}, {0, 0}, {0.5f, 0.5f}, {60, 40}, {100, 50}, {10, 15}, {100, 50}},
        {"full stretch, insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {10, 20}, {380, 260}},
        // Split anchors: the reference point is the anchors interpolated by the pivot.
        {"stretch x, pivot left", {0.25f, 0.5f}, {0.75f, 0.5f}, {0, 0.5f}, {5, 0}, {0, 30}, {105, 135}, {200, 30}},
        {"stretch y, pivot top", {0, 0}, {0, 1}, {0, 1}, {0, -10}, {80, -20}, {0, 10}, {80, 280}},
    };
    for (const Case& c : cases) {
        RectTransform& rt = Child(c.name);
        rt.SetAnchors(c.anchorMin, c.anchorMax);
        rt.SetPivot(c.pivot);
        rt.SetSizeDelta(c.sizeDelta);
        rt.SetAnchoredPosition(c.anchored);
        auto [min, size] = WorldRect(rt);
        ExpectVec(min, c.worldMin, c.name);
        ExpectVec(size, c.size, c.name);
        ExpectVec(rt.AnchoredPosition(), c.anchored, c.name);
        ExpectVec(rt.Rect().Size(), c.size, c.name);
    }
}

TEST_F(UiRectTransformTest, OffsetsAreTheCornersDistancesFromTheirAnchors) {
    RectTransform& rt = Child();
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetOffsetMin({10, 20});
    rt.SetOffsetMax({-30, -40});
    auto [min, size] = WorldRect(rt);
    // The top-right corner lies at (400 - 30, 300 - 40) = (370, 260), which leaves 360 x 240 from
    // (10, 20). The size delta is offsetMax minus offsetMin, here (-40, -60).
    ExpectVec(min, {10, 20}, "min");
    ExpectVec(size, {360, 240}, "size");
    ExpectVec(rt.OffsetMin(), {10, 20}, "offsetMin");
    ExpectVec(rt.OffsetMax(), {-30, -40}, "offsetMax");
    ExpectVec(rt.SizeDelta(), {-40, -60}, "sizeDelta");
}

TEST_F(UiRectTransformTest, ParentResizeKeepsAnchoredPositionsAndStretchesChildren) {
    RectTransform& pinned = Child("pinned");
    pinned.SetAnchors({1, 1}, {1, 1});
    pinned.SetSizeDelta({20, 20});
    pinned.SetAnchoredPosition({-15, -15});
    RectTransform& stretched = Child("stretched");
    stretched.SetAnchors({0, 0}, {1, 1});
    stretched.SetSizeDelta({-10, -10});
    stretched.SetAnchoredPosition({0, 0});
    RectTransform& grandchild = h.Create("grandchild", &stretched).AddComponent<RectTransform>();
    grandchild.SetAnchors({1, 0}, {1, 0});
    grandchild.SetSizeDelta({4, 4});
    grandchild.SetAnchoredPosition({-2, 2});

    parent->SetSizeDelta({800, 600});

    // The pinned pivot sits at (800 - 15, 600 - 15) = (785, 585); taking off half of the 20 x 20
    // size gives (775, 575).
    ExpectVec(WorldRect(pinned).first, {775, 575}, "pinned follows its corner");
    ExpectVec(pinned.AnchoredPosition(), {-15, -15}, "pinned anchored");
    ExpectVec(WorldRect(stretched).second, {790, 590}, "stretched grows");
    // The grandchild rides the stretched child's bottom-right corner (795, 5).
    ExpectVec(glm::vec2(grandchild.Position()), {793, 7}, "grandchild placed at once");

    // A pivot change moves the parent's rectangle around its position; children keep their anchored spots.
    parent->SetPivot({0.5f, 0.5f});
    // The parent's position stays at the origin, so its top-right corner is now (400, 300) and the
    // pinned child's minimum becomes 400 - 15 - 10 = 375 by 300 - 15 - 10 = 275.
    ExpectVec(WorldRect(*parent).first, {-400, -300}, "parent around its pivot");
    ExpectVec(WorldRect(pinned).first, {375, 275}, "pinned moved with the corner");
}

TEST_F(UiRectTransformTest, SizeWithCurrentAnchorsAndWorldMovesStayConsistent) {
    RectTransform& rt = Child();
    rt.SetAnchors({0, 0}, {0.5f, 1});
    rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 120);
    rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 50);
    ExpectVec(rt.Rect().Size(), {120, 50}, "size");
    // The anchors span 200 x 300, so the deltas are 120 - 200 = -80 and 50 - 300 = -250.
    ExpectVec(rt.SizeDelta(), {-80, -250}, "sizeDelta absorbs the anchored span");

    // The local position is the truth: a world move shows up in the anchored position.
    rt.SetAnchoredPosition({0, 0});
    rt.SetPosition(rt.Position() + glm::vec3(7, 9, 0));
    ExpectVec(rt.AnchoredPosition(), {7, 9}, "moved through Transform");

    // Rotation and scale reach the world corners.
    rt.SetLocalEulerAngles({0, 0, 90});
    rt.SetLocalScale({2, 2, 1});
    std::array<glm::vec3, 4> c;
    rt.GetWorldCorners(c);
    // The bottom edge runs from corner 0 to corner 3: 120 wide, doubled by the scale.
    EXPECT_NEAR(glm::length(c[3] - c[0]), 240.0f, 1e-3f);
    EXPECT_NEAR(std::abs(c[3].y - c[0].y), 240.0f, 1e-3f) << "the bottom edge now runs vertically";
}

TEST_F(UiRectTransformTest, ReparentingKeepsTheWorldPlaceAndReadsANewAnchoredPosition) {
    RectTransform& rt = Child();
    rt.SetAnchoredPosition({50, 50});
    // The default centre anchor is (200, 150), so the child stands at (250, 200).
    const glm::vec3 world = rt.Position();

    auto& otherGo = h.Create("Other");
    RectTransform& other = otherGo.AddComponent<RectTransform>();
    other.SetPivot({0, 0});
    other.SetSizeDelta({100, 100});
    other.SetAnchoredPosition({1000, 0});
    rt.SetParent(&other);

    EXPECT_NEAR(glm::distance(rt.Position(), world), 0.0f, 1e-3f);
    // Now measured from the new parent's centre anchor (1050, 50).
    ExpectVec(rt.AnchoredPosition(), {250 - 1050, 200 - 50}, "anchored in the new parent");
    other.SetSizeDelta({200, 200});
    // The centre anchor moves from x 1050 to 1100, which carries the child 50 to the right.
    EXPECT_NEAR(rt.Position().x, 250.0f + 50.0f, 1e-3f) << "follows the new parent's anchor from now on";
}

TEST(UiRectTransform, AddingARectTransformKeepsThePoseAndRegistersItsFields) {
    engine::testing::Harness h;
    auto& go = h.Create("Plain");
    go.GetTransform().SetLocalPosition({3, 4, 5});
    auto& rt = go.AddComponent<RectTransform>();
    // The component takes the place of the object's plain transform, so both must be one object.
    EXPECT_EQ(&go.GetTransform(), &rt);
    EXPECT_EQ(rt.LocalPosition(), glm::vec3(3, 4, 5));

    const TypeInfo* info = TypeRegistry::Instance().Find("engine::RectTransform");
    ASSERT_NE(info, nullptr);
    PlainLoadContext ctx;
    // Setter fields: the anchored position holds whatever order the anchors come in.
    TypeRegistry::Instance().ReadFields(*info, &rt, nlohmann::json{{"_anchoredPosition", {10, 20}}}, ctx);
    // This second read changes anchor and size but leaves out the position, so (10, 20) has to
    // survive from the first.
    TypeRegistry::Instance().ReadFields(*info, &rt, nlohmann::json{{"_anchorMin", {0, 0}}, {"_sizeDelta", {30, 40}}}, ctx);
    EXPECT_EQ(rt.AnchoredPosition(), glm::vec2(10, 20));
    EXPECT_EQ(rt.AnchorMin(), glm::vec2(0, 0));
    EXPECT_EQ(rt.SizeDelta(), glm::vec2(30, 40));
}
