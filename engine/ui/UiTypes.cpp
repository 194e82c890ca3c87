/*
 * Fills the type registry with what authored UI data can name: first the enums, each as a table
 * from a spelled-out name to its value, then the record and component types. The enum tables carry
 * their strings in place, while most classes bring their own description, as UiParticleEmitter and
 * VerticalLayoutGroup do with Describe. It is one straight pass that keeps no state of its own;
 * everything goes into the registry handed in. The order of the type calls matters, since a
 * subclass copies the fields its base already has there.
 */
#include "engine/ui/UiTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CameraViewport.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HoleMask.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/ShineEffect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticleEmitter.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

void RegisterUiTypes(TypeRegistry& registry) {
    // The strings are what authored data spells, and they are separate from the C++ names even
    // though they match. Renaming an enumerator changes only the right-hand side of a pair;
    // changing the string breaks data that already uses it. A new enumerator needs a pair here
    // before data can name it.
    registry.Enum<RenderMode>("engine::RenderMode", {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                                                     {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
                                                     {"WorldSpace", RenderMode::WorldSpace}});
    registry.Enum<CanvasScaleMode>("engine::CanvasScaleMode",
                                   {{"ConstantPixelSize", CanvasScaleMode::ConstantPixelSize},
                                    {"ScaleWithScreenSize", CanvasScaleMode::ScaleWithScreenSize}});
    registry.Enum<ScreenMatchMode>("engine::ScreenMatchMode", {{"MatchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight},
                                                               {"Expand", ScreenMatchMode::Expand},
                                                               {"Shrink", ScreenMatchMode::Shrink}});
    registry.Enum<ImageType>("engine::ImageType",
                             {{"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}, {"Filled", ImageType::Filled}});
    registry.Enum<FillMethod>("engine::FillMethod", {{"Horizontal", FillMethod::Horizontal},
                                                     {"Vertical", FillMethod::Vertical},
                                                     {"Radial360", FillMethod::Radial360}});
    // The names differ from those of TextAnchor below: the top left corner is "TopLeft" here but
    // "UpperLeft" there, and the middle of the left edge is "Left" here but "MiddleLeft" there.
    // Data written for one does not fit the other.
    registry.Enum<TextAlignment>("engine::TextAlignment",
                                 {{"TopLeft", TextAlignment::TopLeft}, {"Top", TextAlignment::Top},
                                  {"TopRight", TextAlignment::TopRight}, {"Left", TextAlignment::Left},
                                  {"Center", TextAlignment::Center}, {"Right", TextAlignment::Right},
                                  {"BottomLeft", TextAlignment::BottomLeft}, {"Bottom", TextAlignment::Bottom},
                                  {"BottomRight", TextAlignment::BottomRight}});
    registry.Enum<SelectableTransition>("engine::SelectableTransition", {{"None", SelectableTransition::None},
                                                                         {"ColorTint", SelectableTransition::ColorTint}});
    registry.Enum<SliderDirection>("engine::SliderDirection", {{"LeftToRight", SliderDirection::LeftToRight},
                                                               {"RightToLeft", SliderDirection::RightToLeft},
                                                               {"BottomToTop", SliderDirection::BottomToTop},
                                                               {"TopToBottom", SliderDirection::TopToBottom}});
    // Same four names as SliderDirection, but a distinct C++ type, so it needs its own table. A
    // change to one does not reach the other.
    registry.Enum<ScrollbarDirection>("engine::ScrollbarDirection", {{"LeftToRight", ScrollbarDirection::LeftToRight},
                                                                     {"RightToLeft", ScrollbarDirection::RightToLeft},
                                                                     {"BottomToTop", ScrollbarDirection::BottomToTop},
                                                                     {"TopToBottom", ScrollbarDirection::TopToBottom}});
    registry.Enum<TextAnchor>("engine::TextAnchor",
                              {{"UpperLeft", TextAnchor::UpperLeft}, {"UpperCenter", TextAnchor::UpperCenter},
                               {"UpperRight", TextAnchor::UpperRight}, {"MiddleLeft", TextAnchor::MiddleLeft},
                               {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
                               {"LowerLeft", TextAnchor::LowerLeft}, {"LowerCenter", TextAnchor::LowerCenter},
                               {"LowerRight", TextAnchor::LowerRight}});
    registry.Enum<GridCorner>("engine::GridCorner", {{"UpperLeft", GridCorner::UpperLeft},
                                                     {"UpperRight", GridCorner::UpperRight},
                                                     {"LowerLeft", GridCorner::LowerLeft},
                                                     {"LowerRight", GridCorner::LowerRight}});
    registry.Enum<GridAxis>("engine::GridAxis", {{"Horizontal", GridAxis::Horizontal}, {"Vertical", GridAxis::Vertical}});
    registry.Enum<GridConstraint>("engine::GridConstraint", {{"Flexible", GridConstraint::Flexible},
                                                             {"FixedColumnCount", GridConstraint::FixedColumnCount},
                                                             {"FixedRowCount", GridConstraint::FixedRowCount}});
    // These two enums are the types of the emitter's _playMode and _simulationSpace, whose members
    // start as Manual and World. PlayOnAwake acts each time the emitter is enabled, not just the
    // first time.
    registry.Enum<UiParticlePlayMode>("engine::UiParticlePlayMode", {{"Manual", UiParticlePlayMode::Manual},
                                                                     {"PlayOnAwake", UiParticlePlayMode::PlayOnAwake}});
    registry.Enum<UiParticleSpace>("engine::UiParticleSpace",
                                   {{"World", UiParticleSpace::World}, {"Local", UiParticleSpace::Local}});

    registry.Register<Sprite>();
    // Register hands back the entry it made, and RegisterFields adds the fields to it. They go
    // through setters rather than straight into members, which is why they are added apart from
    // the plain calls around this one.
    RectTransform::RegisterFields(registry.Register<RectTransform>());
    registry.Register<Canvas>();
    registry.Register<CanvasScaler>();
    registry.Register<CameraViewport>();
    registry.Register<CanvasGroup>();
    registry.Register<Graphic>();  // bases first: subclasses copy their fields
    registry.Register<Image>();
    registry.Register<Text>();
    // A plain record, entered ahead of the selectable controls; its field names carry no
    // underscore.
    registry.Register<ColorBlock>();
    registry.Register<Selectable>();
    registry.Register<Button>();
    registry.Register<Slider>();
    registry.Register<Scrollbar>();
    registry.Register<RectOffset>();
    registry.Register<LayoutGroup>();
    // VerticalLayoutGroup names this class as its base and describes no fields itself. Were this
    // call moved below the column group's, that group would have nothing to copy.
    registry.Register<HorizontalOrVerticalLayoutGroup>();
    registry.Register<HorizontalLayoutGroup>();
    registry.Register<VerticalLayoutGroup>();
    registry.Register<GridLayoutGroup>();
    registry.Register<LayoutElement>();
    registry.Register<HoleMask>();
    registry.Register<ShineEffect>();
    // Besides its fields this enters the commands Emit, Play and Stop. Emit is bound to EmitCount,
    // which takes just the count, so a burst started by name runs without callbacks.
    registry.Register<UiParticleEmitter>();
}

}  // namespace engine
