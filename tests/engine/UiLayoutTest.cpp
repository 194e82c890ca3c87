#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "support/Harness.h"

using namespace engine;

namespace {

// A 300 x 200 group rect whose top-left corner is the world origin, so child corners read as offsets
// from it (x right, y up: a child 5 below the top edge has its top at y = -5).
class UiLayoutTest : public ::testing::Test {
protected:
    template <class G>
    G& MakeGroup(glm::vec2 size = {300, 200}) {
        auto& go = h.Create("Group");
        group = &go.AddComponent<RectTransform>();
        group->SetPivot({0, 1});
        group->SetSizeDelta(size);
        group->SetAnchoredPosition({0, 0});
        return go.AddComponent<G>();
    }

    RectTransform& AddChild(glm::vec2 size, const char* name = "Child") {
        auto& rt = h.Create(name, group).AddComponent<RectTransform>();
        rt.SetSizeDelta(size);
        children.push_back(&rt);
        return rt;
    }

    // Top-left corner and size of child i.
    static std::pair<glm::vec2, glm::vec2> Box(const RectTransform& rt) {
        std::array<glm::vec3, 4> c;
        rt.GetWorldCorners(c);
        return {glm::vec2(c[1]), glm::vec2(c[2] - c[0])};
    }

    void ExpectBox(std::size_t i, glm::vec2 topLeft, glm::vec2 size) {
        auto [tl, s] = Box(*children[i]);
        EXPECT_NEAR(tl.x, topLeft.x, 1e-3f) << "child " << i;
        EXPECT_NEAR(tl.y, topLeft.y, 1e-3f) << "child " << i;
        EXPECT_NEAR(s.x, size.x, 1e-3f) << "child " << i;
        EXPECT_NEAR(s.y, size.y, 1e-3f) << "child " << i;
    }

    engine::testing::Harness h;
    RectTransform* group = nullptr;
    std::vector<RectTransform*> children;
};

}  // namespace

TEST_F(UiLayoutTest, HorizontalRowWithPaddingSpacingAndAlignment) {
    auto& row = MakeGroup<HorizontalLayoutGroup>();
    row.SetPadding({10, 20, 5, 15});
    row.SetSpacing(10);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    for (int i = 0; i < 3; ++i) AddChild({50, 40});
    LayoutRebuilder::ForceRebuildLayoutImmediate(*group);
    ExpectBox(0, {10, -5}, {50, 40});
    ExpectBox(1, {70, -5}, {50, 40});
    ExpectBox(2, {130, -5}, {50, 40});
    EXPECT_FLOAT_EQ(row.PreferredWidth(), 10 + 50 * 3 + 20 + 20);

    // Middle-centre: the 170-wide row sits in the middle of the 270 inner width, and the children in the
    // middle of the 180 inner height.
    row.SetChildAlignment(TextAnchor::MiddleCenter);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*group);
    ExpectBox(0, {10 + 50, -(5 + 70)}, {50, 40});
    ExpectBox(2, {10 + 50 + 120, -(5 + 70)}, {50, 40});

    // Controlled and expanded: the inner width split between the children, full height.
    row.SetChildControlWidth(true);
    row.SetChildControlHeight(true);
    row.SetChildForceExpandWidth(true);
    row.SetChildForceExpandHeight(true);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*group);
    const float w = (300 - 30 - 20) / 3.0f;
    ExpectBox(0, {10, -5}, {w, 180});
    ExpectBox(1, {10 + w + 10, -5}, {w, 180});
    ExpectBox(2, {10 + 2 * (w + 10), -5}, {w, 180});
}

TEST_F(UiLayoutTest, VerticalColumnUsesPreferredSizesAndSkipsIgnoredOrInactiveChildren) {
    auto& column = MakeGroup<VerticalLayoutGroup>();
    column.SetSpacing(4);
    column.SetChildControlHeight(true);
    column.SetChildControlWidth(false);
    column.SetChildForceExpandHeight(false);
    column.SetChildForceExpandWidth(false);
    AddChild({100, 10}, "a").GetGameObject().AddComponent<LayoutElement>().SetPreferredSize({-1, 30});
    RectTransform& ignored = AddChild({20, 20}, "ignored");
    ignored.GetGameObject().AddComponent<LayoutElement>().SetIgnoreLayout(true);
    ignored.SetAnchoredPosition({7, 7});
    AddChild({60, 10}, "hidden").GetGameObject().SetActive(false);
    auto& label = AddChild({80, 10}, "label");
    Text& text = label.GetGameObject().AddComponent<Text>();
    text.SetFontSize(20);
    text.SetText("Hello");

    LayoutRebuilder::ForceRebuildLayoutImmediate(*group);
    ExpectBox(0, {0, 0}, {100, 30});
    ExpectBox(3, {0, -34}, {80, text.PreferredHeight()});
    EXPECT_GT(text.PreferredHeight(), 15.0f);
    EXPECT_EQ(ignored.AnchoredPosition(), glm::vec2(7, 7)) << "an ignoring child is not moved";
    EXPECT_FLOAT_EQ(column.PreferredHeight(), 30 + 4 + text.PreferredHeight());
}

TEST_F(UiLayoutTest, GridFillsRowsFromTheStartCorner) {
    auto& grid = MakeGroup<GridLayoutGroup>({400, 300});
    grid.SetCellSize({100, 50});
    grid.SetSpacing({10, 5});
    grid.SetPadding({5, 5, 5, 5});
    grid.SetConstraint(GridConstraint::FixedColumnCount);
    grid.SetConstraintCount(3);
    for (int i = 0; i < 5; ++i) AddChild({10, 10});
    LayoutRebuilder::ForceRebuildLayoutImmediate(*group);
    ExpectBox(0, {5, -5}, {100, 50});
    ExpectBox(2, {5 + 220, -5}, {100, 50});
    ExpectBox(3, {5, -60}, {100, 50});
    ExpectBox(4, {115, -60}, {100, 50});

    // From the lower-right, filling columns first, block centred.
    grid.SetStartCorner(GridCorner::LowerRight);
    grid.SetStartAxis(GridAxis::Vertical);
    grid.SetConstraint(GridConstraint::FixedRowCount);
    grid.SetConstraintCount(2);
    grid.SetChildAlignment(TextAnchor::MiddleCenter);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*group);
    // 3 columns x 2 rows: 320 x 105 inside 390 x 290, so the block starts at (5 + 35, 5 + 92.5).
    ExpectBox(0, {40 + 220, -(97.5f + 55)}, {100, 50});  // bottom-right cell
    ExpectBox(1, {40 + 220, -97.5f}, {100, 50});        // above it
    ExpectBox(4, {40, -(97.5f + 55)}, {100, 50});
}

TEST_F(UiLayoutTest, GroupsRebuildThemselvesWhenTheirInputsChange) {
    auto& row = MakeGroup<HorizontalLayoutGroup>();
    row.SetChildForceExpandWidth(false);
    row.SetSpacing(5);
    AddChild({40, 40});
    h.Step();
    ExpectBox(0, {0, 0}, {40, 40});

    AddChild({60, 40});
    h.Step();
    ExpectBox(1, {45, 0}, {60, 40});
    children[0]->SetSizeDelta({20, 40});
    h.Step();
    ExpectBox(1, {25, 0}, {60, 40});

    // Nothing changed: a child moved by hand (a tween) stays where it was put.
    children[1]->SetAnchoredPosition({200, -50});
    h.Step();
    EXPECT_EQ(children[1]->AnchoredPosition(), glm::vec2(200, -50));
    children[0]->GetGameObject().SetActive(false);
    h.Step();
    ExpectBox(1, {0, 0}, {60, 40});
}

// Under a canvas that draws nothing a group waits; it catches up on the frame its canvas draws again.
TEST_F(UiLayoutTest, AGroupUnderAHiddenCanvasIsRebuiltOnceTheCanvasDraws) {
    auto& row = MakeGroup<HorizontalLayoutGroup>();
    row.SetChildForceExpandWidth(false);
    Canvas& canvas = group->GetGameObject().AddComponent<Canvas>();
    AddChild({40, 40});
    AddChild({60, 40});
    h.Step();
    const float second = children[1]->AnchoredPosition().x;
    canvas.SetEnabled(false);
    children[0]->SetSizeDelta({20, 40});
    h.Step();
    EXPECT_EQ(children[1]->AnchoredPosition().x, second) << "waits";
    canvas.SetEnabled(true);
    h.Step();
    EXPECT_NEAR(children[1]->AnchoredPosition().x, second - 20.0f, 1e-3f) << "moved up to the narrower first child";
}
