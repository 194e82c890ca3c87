/*
 * Copies tween records and gives the type registry the names of records, behaviours and their
 * enums. RegisterTweenSettingsTypes registers the enums first, then the three structs, whose
 * fields their Describe methods list: the one for TweenSettings is here, the other two are in the
 * header. Ease names come from the tween library, while the other enums spell theirs out.
 */
#include "framework/tween_components/TweenSettings.h"

namespace framework {

TweenSettings TweenSettings::GetCopy() const {
    // Copies everything and then clears, so a field added to the struct later is copied without a
    // change here. The target references are copied too: the new record points at the same objects
    // until they are reassigned.
    TweenSettings copy = *this;
    // A copy that kept these would hold the same actions, and both records of a sequence could
    // then run them.
    copy.onStartEvent = {};
    copy.onCompleteEvent = {};
    return copy;
}

void TweenSettings::Describe(engine::TypeBuilder<TweenSettings>& b) {
    // A new field stays unknown to the registry until it gets a line here. Value and target fields
    // are listed whatever the animation kind, since the kind is itself a field of the record.
    b.Name("framework::TweenSettings")
        .Field("isSequenceElement", &TweenSettings::isSequenceElement)
        .Field("isParallel", &TweenSettings::isParallel)
        .Field("duration", &TweenSettings::duration)
        .Field("delay", &TweenSettings::delay)
        .Field("loopsCount", &TweenSettings::loopsCount)
        .Field("loopType", &TweenSettings::loopType)
        .Field("ease", &TweenSettings::ease)
        .Field("isRelative", &TweenSettings::isRelative)
        .Field("curve", &TweenSettings::curve)
        .Field("animation", &TweenSettings::animation)
        .Field("rotateMode", &TweenSettings::rotateMode)
        .Field("vector3Value", &TweenSettings::vector3Value)
        .Field("vector2Value", &TweenSettings::vector2Value)
        .Field("transformValue", &TweenSettings::transformValue)
        .Field("rectTransformValue", &TweenSettings::rectTransformValue)
        .Field("skinnedMeshValue", &TweenSettings::skinnedMeshValue)
        .Field("rendererValue", &TweenSettings::rendererValue)
        .Field("sliderValue", &TweenSettings::sliderValue)
        .Field("graphicValue", &TweenSettings::graphicValue)
        .Field("canvasGroupValue", &TweenSettings::canvasGroupValue)
        .Field("floatValue", &TweenSettings::floatValue)
        .Field("stringValue", &TweenSettings::stringValue)
        .Field("intValue", &TweenSettings::intValue)
        .Field("colorValue", &TweenSettings::colorValue)
        .Field("onStartEvent", &TweenSettings::onStartEvent)
        .Field("onCompleteEvent", &TweenSettings::onCompleteEvent);
}

// Apart from the eases these lists are written by hand, so a new enumerator needs an entry here as
// well as in the header.
void RegisterTweenSettingsTypes(engine::TypeRegistry& registry) {
    registry.Enum<AnimationType>("framework::AnimationType", {{"Move", AnimationType::Move},
                                                              {"LocalMove", AnimationType::LocalMove},
                                                              {"Scale", AnimationType::Scale},
                                                              {"Rotate", AnimationType::Rotate},
                                                              {"LocalRotate", AnimationType::LocalRotate},
                                                              {"Jump", AnimationType::Jump},
                                                              {"LocalJump", AnimationType::LocalJump},
                                                              {"UISize", AnimationType::UISize},
                                                              {"UIPosition", AnimationType::UIPosition},
                                                              {"UIPivot", AnimationType::UIPivot},
                                                              {"UIColor", AnimationType::UIColor},
                                                              {"UIFade", AnimationType::UIFade},
                                                              {"Slider", AnimationType::Slider},
                                                              {"BlendShape", AnimationType::BlendShape},
                                                              {"UICanvasGroupFade", AnimationType::UICanvasGroupFade}});
    // Named by hand because it has no library counterpart: ToLibraryEase subtracts one, which
    // would turn its 0 into -1.
    std::vector<std::pair<std::string, TweenEase>> eases{{"Unset", TweenEase::Unset}};
    // Walks Linear (1) to InOutBack (16), which map to library values 0 to 15, so the list ends
    // with 17 names. This holds only while TweenEase has no gaps and keeps the library's order; an
    // ease added after InOutBack needs the upper bound moved.
    for (int i = static_cast<int>(TweenEase::Linear); i <= static_cast<int>(TweenEase::InOutBack); ++i) {
        const auto ease = static_cast<TweenEase>(i);
        eases.emplace_back(engine::tween::ToString(ToLibraryEase(ease)), ease);
    }
    registry.Enum<TweenEase>("framework::TweenEase", std::move(eases));
    registry.Enum<OnEnableBehaviour>("framework::OnEnableBehaviour", {{"Nothing", OnEnableBehaviour::Nothing},
                                                                      {"Unpause", OnEnableBehaviour::Unpause},
                                                                      {"Restart", OnEnableBehaviour::Restart}});
    registry.Enum<OnDisableBehaviour>("framework::OnDisableBehaviour", {{"Nothing", OnDisableBehaviour::Nothing},
                                                                        {"Kill", OnDisableBehaviour::Kill},
                                                                        {"Complete", OnDisableBehaviour::Complete},
                                                                        {"Pause", OnDisableBehaviour::Pause}});
    // A destroyed component has no later enable that could resume a paused tween, so Pause exists
    // only for disabling.
    registry.Enum<OnDestroyBehaviour>("framework::OnDestroyBehaviour", {{"Nothing", OnDestroyBehaviour::Nothing},
                                                                        {"Kill", OnDestroyBehaviour::Kill},
                                                                        {"Complete", OnDestroyBehaviour::Complete}});
    registry.Register<TweenSettings>();
    registry.Register<TweenAnimationEvents>();
    registry.Register<AnimationBehaviour>();
}

}  // namespace framework
