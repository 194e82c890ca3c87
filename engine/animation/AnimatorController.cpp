/*
 * Gives the type registry the named fields of a controller's parts and, after loading, checks the
 * names those parts use to refer to each other and turns them into indices. OnLoaded goes layer by
 * layer: it prepares the tracks, blanks a default state that does not exist and drops transitions
 * with unknown names, logging an error for each. ResolveIds then stores positions in the state and
 * parameter vectors, so reordering or erasing states or parameters afterwards leaves those indices
 * stale until it runs again.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/core/Log.h"

namespace engine {

// Each string is tied to its member by pointer, so a member can be renamed in C++ while its
// registered name stays the same.
void AnimatorControllerParameter::Describe(TypeBuilder<AnimatorControllerParameter>& b) {
    b.Name("engine::AnimatorControllerParameter")
        .Field("name", &AnimatorControllerParameter::name)
        .Field("kind", &AnimatorControllerParameter::type)  // "type" is the loader's own key
        .Field("defaultFloat", &AnimatorControllerParameter::defaultFloat)
        .Field("defaultInt", &AnimatorControllerParameter::defaultInt)
        .Field("defaultBool", &AnimatorControllerParameter::defaultBool);
}

void AnimationEvent::Describe(TypeBuilder<AnimationEvent>& b) {
    b.Name("engine::AnimationEvent")
        .Field("time", &AnimationEvent::time)
        .Field("command", &AnimationEvent::command)
        .Field("stringParameter", &AnimationEvent::stringParameter)
        .Field("intParameter", &AnimationEvent::intParameter)
        .Field("floatParameter", &AnimationEvent::floatParameter);
}

void AnimatorState::Describe(TypeBuilder<AnimatorState>& b) {
    b.Name("engine::AnimatorState")
        .Field("name", &AnimatorState::name)
        .Field("length", &AnimatorState::length)
        .Field("speed", &AnimatorState::speed)
        .Field("loop", &AnimatorState::loop)
        .Field("events", &AnimatorState::events)
        .Field("tracks", &AnimatorState::tracks);
}

// `parameterIndex` is not registered here: ResolveIds derives it from `parameter`.
void AnimatorCondition::Describe(TypeBuilder<AnimatorCondition>& b) {
    b.Name("engine::AnimatorCondition")
        .Field("parameter", &AnimatorCondition::parameter)
        .Field("mode", &AnimatorCondition::mode)
        .Field("threshold", &AnimatorCondition::threshold);
}

// `fromState` and `toState` are left out because ResolveIds computes them from `from` and `to`.
void AnimatorTransition::Describe(TypeBuilder<AnimatorTransition>& b) {
    b.Name("engine::AnimatorTransition")
        .Field("from", &AnimatorTransition::from)
        .Field("to", &AnimatorTransition::to)
        .Field("conditions", &AnimatorTransition::conditions)
        .Field("hasExitTime", &AnimatorTransition::hasExitTime)
        .Field("exitTime", &AnimatorTransition::exitTime)
        .Field("duration", &AnimatorTransition::duration)
        .Field("offset", &AnimatorTransition::offset)
        .Field("canTransitionToSelf", &AnimatorTransition::canTransitionToSelf);
}

void AnimatorControllerLayer::Describe(TypeBuilder<AnimatorControllerLayer>& b) {
    b.Name("engine::AnimatorControllerLayer")
        .Field("name", &AnimatorControllerLayer::name)
        .Field("defaultState", &AnimatorControllerLayer::defaultState)
        .Field("states", &AnimatorControllerLayer::states)
        .Field("transitions", &AnimatorControllerLayer::transitions);
}

// The result points into `states`, so it is good only until that vector changes; null when no
// state has the name.
const AnimatorState* AnimatorControllerLayer::FindState(std::string_view stateName) const {
    const int i = StateIndex(stateName);
    return i < 0 ? nullptr : &states[static_cast<std::size_t>(i)];
}

// Names must match exactly, and with duplicates the first state wins, which leaves later ones
// unreachable by name.
int AnimatorControllerLayer::StateIndex(std::string_view stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

// The "Any State" name is special only for a source; as a destination it is looked up like an
// ordinary name. With states Idle and Run, "Run" gives 1 and an unknown name gives kMissingState.
int AnimatorControllerLayer::TransitionStateIndex(std::string_view stateName, bool source) const {
    if (source && stateName == AnimatorTransition::AnyState) return AnimatorTransition::kAnyStateIndex;
    const int i = StateIndex(stateName);
    return i >= 0 ? i : AnimatorTransition::kMissingState;
}

int AnimatorController::LayerIndex(std::string_view layerName) const {
    for (std::size_t i = 0; i < _layers.size(); ++i)
        if (_layers[i].name == layerName) return static_cast<int>(i);
    return -1;
}

// Returns a pointer to the element inside `_parameters`, not to a copy; ResolveIds relies on this
// to compute its index.
const AnimatorControllerParameter* AnimatorController::FindParameter(std::string_view name) const {
    for (const auto& p : _parameters)
        if (p.name == name) return &p;
    return nullptr;
}

void AnimatorController::OnLoaded() {
    for (auto& layer : _layers) {
        for (auto& state : layer.states)
            for (auto& track : state.tracks) track.Prepare();
        // An empty default state is accepted without an error; after this check the name is either
        // empty or that of a state in the layer.
        if (!layer.defaultState.empty() && layer.StateIndex(layer.defaultState) < 0) {
            Debug::LogError("AnimatorController '" + Name() + "': layer '" + layer.name + "' has no state '" +
                            layer.defaultState + "'");
            layer.defaultState.clear();
        }
        // Returning true removes the transition. The survivors keep their relative order, which
        // matters because transitions are tried in order.
        std::erase_if(layer.transitions, [&](const AnimatorTransition& t) {
            const bool fromOk = t.from == AnimatorTransition::AnyState || layer.StateIndex(t.from) >= 0;
            if (!fromOk || layer.StateIndex(t.to) < 0) {
                Debug::LogError("AnimatorController '" + Name() + "': transition '" + t.from + "' -> '" + t.to +
                                "' in layer '" + layer.name + "' names a state that does not exist");
                return true;
            }
            // One unknown parameter is enough to drop the whole transition; a transition without
            // conditions passes.
            for (const AnimatorCondition& c : t.conditions) {
                if (FindParameter(c.parameter)) continue;
                // Dropping only the condition would make the transition fire unconditionally.
                Debug::LogError("AnimatorController '" + Name() + "': transition '" + t.from + "' -> '" + t.to +
                                "' tests the unknown parameter '" + c.parameter + "'");
                return true;
            }
            return false;
        });
    }
    // Runs after the checks above, so each transition still present gets real indices, or the "Any
    // State" marker as its source.
    ResolveIds();
}

void AnimatorController::ResolveIds() {
    auto parameterIndex = [&](std::string_view name) {
        const AnimatorControllerParameter* p = FindParameter(name);
        // The distance from the start of the vector is the index: a match on the third parameter
        // gives 2.
        return p ? static_cast<int>(p - _parameters.data()) : -1;
    };
    for (auto& layer : _layers)
        for (auto& t : layer.transitions) {
            t.fromState = layer.TransitionStateIndex(t.from, true);
            t.toState = layer.TransitionStateIndex(t.to, false);
            for (auto& c : t.conditions) c.parameterIndex = parameterIndex(c.parameter);
        }
}

}  // namespace engine
