/*
 * Enters the enums and records of the animator and the timeline into a type registry, the enums as
 * pairs of text and value. It fills the registry it is given and keeps no state of its own, so a
 * new enum value or record type has to be added here to be known by name.
 */
#include "engine/animation/AnimationTypes.h"

#include "engine/animation/AnimationTrack.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/animation/TimelineAsset.h"

namespace engine {

void RegisterAnimationTypes(TypeRegistry& registry) {
    using P = AnimatorControllerParameterType;
    registry.Enum<P>("engine::AnimatorControllerParameterType",
                     {{"Float", P::Float}, {"Int", P::Int}, {"Bool", P::Bool}, {"Trigger", P::Trigger}});
    using M = AnimatorConditionMode;
    // Animator::ConditionsHold reads If and IfNot from a parameter's bool, while the other four
    // compare the parameter as a number with the threshold, where a set bool or trigger counts as
    // 1.
    registry.Enum<M>("engine::AnimatorConditionMode", {{"If", M::If},
                                                       {"IfNot", M::IfNot},
                                                       {"Greater", M::Greater},
                                                       {"Less", M::Less},
                                                       {"Equals", M::Equals},
                                                       {"NotEqual", M::NotEqual}});
    registry.Enum<AnimatorUpdateMode>("engine::AnimatorUpdateMode", {{"Normal", AnimatorUpdateMode::Normal},
                                                                     {"UnscaledTime", AnimatorUpdateMode::UnscaledTime}});
    registry.Enum<DirectorWrapMode>("engine::DirectorWrapMode", {{"Hold", DirectorWrapMode::Hold},
                                                                 {"Loop", DirectorWrapMode::Loop},
                                                                 {"None", DirectorWrapMode::None}});
    registry.Enum<DirectorUpdateMode>("engine::DirectorUpdateMode",
                                      {{"GameTime", DirectorUpdateMode::GameTime},
                                       {"UnscaledGameTime", DirectorUpdateMode::UnscaledGameTime}});
    using A = AnimatedProperty;
    registry.Enum<A>("engine::AnimatedProperty", {{"Position", A::Position}, {"Rotation", A::Rotation}, {"Scale", A::Scale}});
    // Parts stand ahead of what holds them: a key before the track whose keys field lists it, a
    // condition before its transition, and states and transitions before the layer.
    registry.Register<AnimationKey>();
    registry.Register<AnimationTrack>();
    registry.Register<AnimatorControllerParameter>();
    registry.Register<AnimationEvent>();
    registry.Register<AnimatorState>();
    registry.Register<AnimatorCondition>();
    registry.Register<AnimatorTransition>();
    registry.Register<AnimatorControllerLayer>();
    registry.Register<AnimatorController>();
    registry.Register<Animator>();
    registry.Register<TimelineMarker>();
    registry.Register<TimelineAsset>();
    registry.Register<TimelineMarkerBinding>();
    registry.Register<PlayableDirector>();
}

}  // namespace engine
