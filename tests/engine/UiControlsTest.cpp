/*
 * Drives the slider and scrollbar through their setters and reads the results back from the value,
 * the change callbacks and the anchors of the linked rects. The authoring test works without
 * setters: it looks types up in the registry, builds an image from one and fills its fields from
 * JSON. Each test owns its Harness and creates its objects through it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "support/Harness.h"

using namespace engine;

TEST(UiSlider, ValuesClampRoundAndNotifyOnlyOnChange) {
    engine::testing::Harness h;
    auto& go = h.Create("Slider");
    go.AddComponent<RectTransform>();
    Slider& slider = go.AddComponent<Slider>();
    auto& fill = h.Create("Fill", &go.GetTransform()).AddComponent<RectTransform>();
    auto& handle = h.Create("Handle", &go.GetTransform()).AddComponent<RectTransform>();
    slider.SetFillRect(&fill);
    slider.SetHandleRect(&handle);
    std::vector<float> seen;
    slider.OnValueChanged.Add([&](float v) { seen.push_back(v); });

    // The maximum goes up first and leaves the value alone. Raising the minimum to 10 then lifts
    // the value to 10, which is the first entry in seen.
    slider.SetMaxValue(20);
    slider.SetMinValue(10);
    EXPECT_EQ(slider.Value(), 10.0f) << "raised into the new range";
    slider.SetValue(12.5f);
    // Setting the same value again must add no entry, so 12.5 appears once in seen.
    slider.SetValue(12.5f);
    slider.SetValue(99);
    EXPECT_EQ(slider.Value(), 20.0f);
    // The value is 20 here, already whole, so turning rounding on reports nothing.
    slider.SetWholeNumbers(true);
    slider.SetValue(14.6f);
    EXPECT_EQ(slider.Value(), 15.0f);
    // 14.6 rounds to 15, and (15 - 10) / (20 - 10) gives 0.5.
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.5f);
    // The value 11 is missing from seen, yet the rects still follow it: (11 - 10) / 10 puts the
    // fill's far edge and the handle at 0.1.
    slider.SetValueWithoutNotify(11);
    EXPECT_EQ(seen, (std::vector<float>{10, 12.5f, 20, 15}));
    EXPECT_EQ(fill.AnchorMax(), glm::vec2(0.1f, 1)) << "the fill spans to the value";
    EXPECT_EQ(handle.AnchorMin(), glm::vec2(0.1f, 0));

    slider.SetDirection(SliderDirection::TopToBottom);
    // 0.21 maps to 10 + 0.21 * 10 = 12.1 and rounds to 12, which is 0.2 of the range. Running top
    // to bottom, the fill hangs from the top edge, so its lower anchor is 1 - 0.2 = 0.8.
    slider.SetNormalizedValue(0.21f);
    EXPECT_FLOAT_EQ(slider.Value(), 12.0f) << "whole numbers round";
    EXPECT_FLOAT_EQ(fill.AnchorMin().y, 0.8f);
    EXPECT_EQ(fill.AnchorMax(), glm::vec2(1, 1));
}

TEST(UiScrollbar, StepsAndHandleSize) {
    engine::testing::Harness h;
    auto& go = h.Create("Scrollbar");
    go.AddComponent<RectTransform>();
    Scrollbar& bar = go.AddComponent<Scrollbar>();
    auto& handle = h.Create("Handle", &go.GetTransform()).AddComponent<RectTransform>();
    bar.SetHandleRect(&handle);
    bar.SetSize(0.25f);
    int changes = 0;
    bar.OnValueChanged.Add([&](float) { ++changes; });

    bar.SetValue(0.5f);
    // The handle travels over the part of the bar it does not cover: it starts at 0.5 * (1 - 0.25)
    // = 0.375 and ends 0.25 further on.
    EXPECT_FLOAT_EQ(handle.AnchorMin().x, 0.375f);
    EXPECT_FLOAT_EQ(handle.AnchorMax().x, 0.625f);
    bar.SetNumberOfSteps(3);  // 0, 0.5, 1
    // With three steps 0.8 lies nearer to 1 than to 0.5, so it snaps up.
    bar.SetValue(0.8f);
    EXPECT_FLOAT_EQ(bar.Value(), 1.0f);
    bar.SetValue(-3);
    EXPECT_FLOAT_EQ(bar.Value(), 0.0f);
    // One call each for 0.5, 1 and 0; setting the step count reports nothing because 0.5 is
    // already a step.
    EXPECT_EQ(changes, 3);
}

TEST(UiAuthoring, ComponentsReadTheirFieldsByMemberName) {
    engine::testing::Harness h;
    auto& canvasGo = h.Create("Canvas");
    canvasGo.AddComponent<RectTransform>();
    canvasGo.AddComponent<Canvas>();
    auto& go = h.Create("Bar", &canvasGo.GetTransform());

    TypeRegistry& registry = TypeRegistry::Instance();
    const TypeInfo* imageType = registry.Find("engine::Image");
    ASSERT_NE(imageType, nullptr);
    ASSERT_TRUE(imageType->IsComponent());
    // The cast relies on the type having been looked up as engine::Image.
    auto& image = static_cast<Image&>(go.AddComponent(imageType->makeComponent()));
    PlainLoadContext ctx;
    registry.ReadFields(*imageType, &image,
                        nlohmann::json::parse(R"({"_color": [1, 0, 0], "_raycastTarget": false, "_type": "Filled",
                                                 "_fillMethod": "Horizontal", "_fillAmount": 0.25})"),
                        ctx);
    // Three colour components are enough; alpha is then 1.
    EXPECT_EQ(image.Color(), glm::vec4(1, 0, 0, 1));
    EXPECT_FALSE(image.RaycastTarget());
    EXPECT_EQ(image.Type(), ImageType::Filled);
    EXPECT_EQ(image.GetFillMethod(), FillMethod::Horizontal);
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.25f);
    EXPECT_NE(dynamic_cast<RectTransform*>(&go.GetTransform()), nullptr) << "a graphic brings its RectTransform";

    const TypeInfo* buttonType = registry.Find("engine::Button");
    ASSERT_NE(buttonType, nullptr);
    EXPECT_NE(buttonType->FindField("_onClick"), nullptr);
    EXPECT_NE(buttonType->FindField("_interactable"), nullptr) << "inherited from Selectable";
    EXPECT_NE(buttonType->FindField("_colors"), nullptr);
    EXPECT_THROW(registry.ReadFields(*imageType, &image, nlohmann::json::parse(R"({"_type": "Tiled"})"), ctx), ContentError);
    for (const char* name : {"engine::Canvas", "engine::CanvasScaler", "engine::CanvasGroup", "engine::Text",
                             "engine::Sprite", "engine::HorizontalLayoutGroup", "engine::VerticalLayoutGroup",
                             "engine::GridLayoutGroup", "engine::Slider", "engine::Scrollbar", "engine::HoleMask",
                             "engine::ShineEffect", "engine::UiParticleEmitter", "engine::RectTransform"})
        EXPECT_NE(registry.Find(name), nullptr) << name;
}
