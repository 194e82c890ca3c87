/*
 * Checks which graphics lie under a screen point, and in which order, by comparing the names that
 * RaycastAll returns from front to back. Scenes are built from images at known pixel positions,
 * then one property at a time is changed and the same point is queried again. Within a test the
 * changes add up, so a later expectation depends on the steps before it. The last test queues
 * pointer moves instead and steps a frame after each.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HoleMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/Harness.h"

using namespace engine;

namespace {

// An overlay canvas at scale 1 on a 1000 x 1000 screen: world units are pixels.
class UiRaycastTest : public ::testing::Test {
protected:
    // The screen size is set before the canvas is made, and the default canvas gets sorting order
    // 0, the level that the other canvases are placed above or below.
    UiRaycastTest() {
        Screen::Set(1000, 1000);
        canvas = &MakeCanvas("Canvas", 0);
    }

    Canvas& MakeCanvas(const char* name, int order) {
        auto& go = h.Create(name);
        go.AddComponent<RectTransform>();
        Canvas& c = go.AddComponent<Canvas>();
        c.SetSortingOrder(order);
        return c;
    }

    // A centre-anchored image: `centre` is in pixels from the screen's bottom-left.
    Image& MakeImage(const char* name, Transform& parent, glm::vec2 centre, glm::vec2 size) {
        auto& go = h.Create(name, &parent);
        auto& rt = go.AddComponent<RectTransform>();
        rt.SetAnchors({0, 0}, {0, 0});
        rt.SetSizeDelta(size);
        Image& image = go.AddComponent<Image>();
        // Sets the world position once the object has its parent and anchors, so `centre` means
        // the same pixels for a nested image as for one directly on the canvas.
        rt.SetPosition(glm::vec3(centre, 0));
        return image;
    }
    // Shorthand for an image placed directly on the default canvas, in front of the siblings made
    // before it.
    Image& MakeImage(const char* name, glm::vec2 centre, glm::vec2 size = {200, 200}) {
        return MakeImage(name, canvas->GetTransform(), centre, size);
    }

    // Keeps the order of the results, so comparing with a list checks both what was hit and what
    // is in front.
    std::vector<std::string> HitNames(glm::vec2 point) {
        std::vector<std::string> names;
        for (const RaycastResult& r : EventSystem::Current().RaycastAll(point)) names.push_back(r.gameObject->Name());
        return names;
    }

    engine::testing::Harness h;
    Canvas* canvas = nullptr;
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(UiRaycastTest, FrontToBackBySortingOrderThenHierarchy) {
    // back covers 300 to 700 on both axes and front 350 to 650, so x = 320 meets back alone.
    Image& back = MakeImage("back", {500, 500}, {400, 400});
    MakeImage("backChild", back.GetTransform(), {500, 500}, {100, 100});
    MakeImage("front", {500, 500}, {300, 300});
    MakeImage("aside", {100, 100}, {50, 50});
    Canvas& top = MakeCanvas("TopCanvas", 5);
    MakeImage("onTop", top.GetTransform(), {520, 520}, {100, 100});
    Canvas& below = MakeCanvas("BelowCanvas", -1);
    MakeImage("below", below.GetTransform(), {500, 500}, {100, 100});

    // Canvas order decides first: 5, then 0, then -1. Within one canvas a later sibling is in
    // front of an earlier one, and a child is in front of its parent.
    EXPECT_EQ(HitNames({500, 500}), (Names{"onTop", "front", "backChild", "back", "below"}));
    EXPECT_EQ(HitNames({320, 500}), (Names{"back"})) << "only back reaches that far";
    EXPECT_EQ(HitNames({900, 900}), Names{});

    // Reordering siblings changes what is on top.
    back.GetTransform().SetAsLastSibling();
    // backChild moves along with its parent, so both are now in front of front.
    EXPECT_EQ(HitNames({500, 500}), (Names{"onTop", "backChild", "back", "front", "below"}));
    const auto results = EventSystem::Current().RaycastAll({500, 500});
    ASSERT_EQ(results.size(), 5u);
    EXPECT_EQ(results[0].sortingOrder, 5);
    // Entries 1 and 2 are backChild and back on the same canvas; the greater depth is the one in
    // front.
    EXPECT_GT(results[1].depth, results[2].depth);
    // The index is the entry's place in the sorted list.
    EXPECT_EQ(results[4].index, 4);
}

TEST_F(UiRaycastTest, CanvasGroupsAndRaycastTargetDecideWhatCatchesThePointer) {
    auto& panelGo = h.Create("Panel", &canvas->GetTransform());
    panelGo.AddComponent<RectTransform>();
    CanvasGroup& group = panelGo.AddComponent<CanvasGroup>();
    MakeImage("inGroup", panelGo.GetTransform(), {500, 500}, {100, 100});
    auto& innerGo = h.Create("Inner", &panelGo.GetTransform());
    innerGo.AddComponent<RectTransform>();
    CanvasGroup& inner = innerGo.AddComponent<CanvasGroup>();
    MakeImage("inInner", innerGo.GetTransform(), {500, 500}, {100, 100});
    // Made last, so it would be in front; moving it to first sibling puts it behind the panel.
    MakeImage("behind", {500, 500}, {100, 100}).GetTransform().SetAsFirstSibling();

    EXPECT_EQ(HitNames({500, 500}), (Names{"inInner", "inGroup", "behind"}));

    group.SetAlpha(0);
    EXPECT_EQ(HitNames({500, 500}), (Names{"inInner", "inGroup", "behind"})) << "alpha 0 still blocks";
    group.SetInteractable(false);
    EXPECT_EQ(HitNames({500, 500}), (Names{"inInner", "inGroup", "behind"})) << "not interactable still blocks";

    group.SetBlocksRaycasts(false);
    EXPECT_EQ(HitNames({500, 500}), (Names{"behind"}));
    inner.SetIgnoreParentGroups(true);
    EXPECT_EQ(HitNames({500, 500}), (Names{"inInner", "behind"})) << "the inner group ignores the outer one";
    // Ignoring parents covers alpha as well: the outer group's 0 does not reach the inner object,
    // though it still holds for the panel itself.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveState(innerGo).alpha, 1.0f);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveState(panelGo).alpha, 0.0f);
    inner.SetEnabled(false);
    // With the inner group disabled its ignore flag no longer counts, so inInner falls under the
    // outer group again, which lets the pointer through.
    EXPECT_EQ(HitNames({500, 500}), (Names{"behind"})) << "a disabled group has no say";
    inner.SetEnabled(true);

    // Raycast target off: drawn, but the pointer passes through.
    GameObject::Find("behind")->GetComponent<Image>()->SetRaycastTarget(false);
    EXPECT_EQ(HitNames({500, 500}), (Names{"inInner"}));

    // A disabled canvas takes all of it out; an inactive object too.
    canvas->SetEnabled(false);
    EXPECT_EQ(HitNames({500, 500}), Names{});
    canvas->SetEnabled(true);
    innerGo.SetActive(false);
    // Nothing is left: inInner is inactive, inGroup is under the group that does not block, and
    // behind is no raycast target.
    EXPECT_EQ(HitNames({500, 500}), Names{});
}

TEST_F(UiRaycastTest, RotatedScaledAndReversedGraphicsUseTheirWorldShape) {
    Image& diamond = MakeImage("diamond", {500, 500}, {200, 200});
    // Turned by 45 degrees, the square reaches 100 * sqrt(2), about 141, along each axis. The
    // point (590, 590) is 90 + 90 = 180 away when both axes are added, which is more than 141.
    diamond.GetTransform().SetLocalEulerAngles({0, 0, 45});
    // Inside the unrotated square's corner, but outside the diamond.
    EXPECT_EQ(HitNames({590, 590}), Names{});
    EXPECT_EQ(HitNames({500, 630}), (Names{"diamond"})) << "the diamond's top reaches 641";

    Image& wide = MakeImage("wide", {200, 800}, {100, 100});
    // Three times as wide: x now runs from 50 to 350, while y stays at 750 to 850.
    wide.GetTransform().SetLocalScale({3, 1, 1});
    EXPECT_EQ(HitNames({340, 800}), (Names{"wide"}));
    EXPECT_EQ(HitNames({200, 860}), Names{});

    // Mirrored by scale still faces the view; turned round it does not.
    wide.GetTransform().SetLocalScale({-1, 1, 1});
    EXPECT_EQ(HitNames({200, 800}), (Names{"wide"}));
    wide.GetTransform().SetLocalScale({1, 1, 1});
    // Half a turn about y shows the graphic's back to the view, which makes it unhittable,
    // although its outline on screen is the same.
    wide.GetTransform().SetLocalEulerAngles({0, 180, 0});
    EXPECT_EQ(HitNames({200, 800}), Names{});
}

TEST_F(UiRaycastTest, AHoleLetsThePointerThroughTheOverlay) {
    MakeImage("button", {300, 300}, {100, 100});
    Image& overlay = MakeImage("overlay", {500, 500}, {1000, 1000});
    auto& holeGo = h.Create("Hole", &overlay.GetTransform());
    auto& holeRect = holeGo.AddComponent<RectTransform>();
    // The hole covers 240 to 360 on both axes once it is placed, slightly more than the button's
    // 250 to 350.
    holeRect.SetSizeDelta({120, 120});
    HoleMask& hole = holeGo.AddComponent<HoleMask>();
    holeRect.SetPosition({300, 300, 0});

    // The mask finds the image it cuts through from its place in the hierarchy; the test never
    // assigns it.
    EXPECT_EQ(hole.Overlay(), &overlay);
    EXPECT_EQ(HitNames({300, 300}), (Names{"button"}));
    EXPECT_EQ(HitNames({100, 100}), (Names{"overlay"}));
    // Near the hole's corner: inside the hole but outside the button.
    EXPECT_TRUE(hole.ContainsScreenPoint({355, 245}, nullptr));
    EXPECT_FALSE(overlay.ContainsScreenPoint({300, 300}, nullptr));

    // The hole follows its object, and closes when disabled.
    holeRect.SetPosition({100, 100, 0});
    EXPECT_EQ(HitNames({300, 300}), (Names{"overlay", "button"}));
    // The hole now covers 40 to 160, and there is nothing behind the overlay at this point.
    EXPECT_EQ(HitNames({100, 100}), Names{});
    hole.SetEnabled(false);
    EXPECT_EQ(HitNames({100, 100}), (Names{"overlay"}));
}

TEST_F(UiRaycastTest, CameraCanvasesSortBehindOverlaysAndHitThroughTheCamera) {
    auto& camGo = h.Create("UiCamera");
    // A turned camera makes sure that the hit test goes through the camera's view and does not
    // assume that the canvas faces along z.
    camGo.GetTransform().SetEulerAngles({10, -20, 0});
    Camera& camera = camGo.AddComponent<Camera>();
    // Order 10 is higher than the overlay's 0, yet the overlay must still come first.
    Canvas& world = MakeCanvas("CameraCanvas", 10);
    world.SetRenderMode(RenderMode::ScreenSpaceCamera);
    world.SetWorldCamera(&camera);
    world.SetPlaneDistance(5);
    // Centred on the canvas, 100 canvas units square (the canvas is 1000 units across the screen).
    auto& go = h.Create("camImage", &world.GetTransform());
    go.AddComponent<RectTransform>().SetSizeDelta({100, 100});
    go.AddComponent<Image>();
    MakeImage("overlayImage", {500, 500}, {20, 20});

    EXPECT_EQ(HitNames({500, 500}), (Names{"overlayImage", "camImage"})) << "overlays first, whatever the order";
    // camImage covers 450 to 550 in pixels, and overlayImage only 490 to 510, so this corner point
    // meets camImage alone.
    EXPECT_EQ(HitNames({545, 455}), (Names{"camImage"}));
    EXPECT_EQ(HitNames({560, 500}), Names{});
    const auto hits = EventSystem::Current().RaycastAll({545, 455});
    ASSERT_EQ(hits.size(), 1u);
    // The distance is measured from the camera to the point that was hit, so away from the centre
    // it is longer than the plane distance of 5.
    EXPECT_NEAR(hits[0].distance, glm::distance(camera.GetTransform().Position(), hits[0].worldPosition), 1e-3f);
}

TEST_F(UiRaycastTest, PointerOverUiFollowsThePointer) {
    MakeImage("panel", {500, 500}, {100, 100});
    auto& input = h.GetRuntime().GetModule<InputModule>();
    input.QueueMove({500, 500});
    // The queued move counts only once a frame has handled it.
    h.Step();
    EXPECT_TRUE(EventSystem::Current().IsPointerOverGameObject());
    input.QueueMove({10, 10});
    h.Step();
    EXPECT_FALSE(EventSystem::Current().IsPointerOverGameObject());
}
