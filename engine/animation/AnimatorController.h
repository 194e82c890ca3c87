// AnimatorController.h — the authored state machines an Animator runs: layers of states (clips with a
// length, speed and loop flag, events at normalized times and keyed transform tracks), parameters, and
// transitions with conditions.
//
//   { "type": "engine::AnimatorController",
//     "_parameters": [ { "name": "end", "kind": "Bool" }, { "name": "trigger0", "kind": "Trigger" } ],
//     "_layers": [ { "name": "Base Layer", "defaultState": "Idle",
//       "states": [ { "name": "Idle", "length": 1.0, "loop": true },
//                   { "name": "Shock", "length": 1.2,
//                     "events": [ { "time": 0.9, "command": "EndShockAnimation" } ],
//                     "tracks": [ { "path": "Skeleton/Hips", "property": "Rotation", "keys": [ ... ] } ] } ],
//       "transitions": [ { "from": "Any State", "to": "Shock", "conditions": [ { "parameter": "trigger0", "mode": "If" } ] },
//                        { "from": "Shock", "to": "Idle", "hasExitTime": true, "exitTime": 1.0, "duration": 0.25 } ] } ] }
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationTrack.h"
#include "engine/core/DataAsset.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

// If / IfNot test a bool or trigger; Greater / Less a float or int; Equals / NotEqual an int.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
    static void Describe(TypeBuilder<AnimatorControllerParameter>& b);
};

// A call by name at a point of a clip; the argument used is the one the receiving command takes.
struct AnimationEvent {
    float time = 0.0f;  // normalized: 0 is the clip's start, 1 its end
    std::string command;
    std::string stringParameter;
    int intParameter = 0;
    float floatParameter = 0.0f;
    static void Describe(TypeBuilder<AnimationEvent>& b);
};

struct AnimatorState {
    std::string name;
    float length = 1.0f;  // seconds of the clip at speed 1
    float speed = 1.0f;
    bool loop = false;
    std::vector<AnimationEvent> events;
    std::vector<AnimationTrack> tracks;  // the clip's motion of transforms below the animator
    static void Describe(TypeBuilder<AnimatorState>& b);
};

// Names are the authored form; the indices beside them are resolved from the names when the controller loads
// (or an animator binds it), so that a frame compares numbers.
inline constexpr int kUnresolvedId = -2;

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
    int parameterIndex = kUnresolvedId;  // into the controller's parameters
    static void Describe(TypeBuilder<AnimatorCondition>& b);
};

struct AnimatorTransition {
    static constexpr const char* AnyState = "Any State";

    std::string from;  // a state of the layer, or "Any State"
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;   // normalized time of the source state
    float duration = 0.0f;   // seconds of cross-fade
    float offset = 0.0f;     // normalized time the destination starts at
    bool canTransitionToSelf = false;  // for "Any State" transitions
    static constexpr int kAnyStateIndex = -1;
    static constexpr int kMissingState = -3;  // names no state of the layer
    int fromState = kUnresolvedId;  // index into the layer's states, kAnyStateIndex or kMissingState
    int toState = kUnresolvedId;
    static void Describe(TypeBuilder<AnimatorTransition>& b);
};

struct AnimatorControllerLayer {
    std::string name = "Base Layer";
    std::string defaultState;  // empty: the first state
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;  // evaluated in order, "Any State" ones first

    const AnimatorState* FindState(std::string_view stateName) const;
    int StateIndex(std::string_view stateName) const;
    // A transition's end by name: a state index, kAnyStateIndex ("Any State", as a source only) or kMissingState.
    int TransitionStateIndex(std::string_view stateName, bool source) const;
    static void Describe(TypeBuilder<AnimatorControllerLayer>& b);
};

class AnimatorController final : public DataAsset {
public:
    std::vector<AnimatorControllerLayer>& Layers() { return _layers; }
    const std::vector<AnimatorControllerLayer>& Layers() const { return _layers; }
    std::vector<AnimatorControllerParameter>& Parameters() { return _parameters; }
    const std::vector<AnimatorControllerParameter>& Parameters() const { return _parameters; }

    int LayerIndex(std::string_view layerName) const;
    const AnimatorControllerParameter* FindParameter(std::string_view name) const;

    // Checks names: transitions naming unknown states or parameters are logged and dropped.
    void OnLoaded() override;
    // Resolves the state and parameter names of the transitions to indices (an unknown parameter to -1).
    void ResolveIds();

    static void Describe(TypeBuilder<AnimatorController>& b) {
        b.Name("engine::AnimatorController")
            .Field("_layers", &AnimatorController::_layers)
            .Field("_parameters", &AnimatorController::_parameters);
    }

private:
    std::vector<AnimatorControllerLayer> _layers;
    std::vector<AnimatorControllerParameter> _parameters;
};

}  // namespace engine
