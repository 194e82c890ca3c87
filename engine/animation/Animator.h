// Animator.h — runs an AnimatorController on its object: one current state per layer, parameters,
// transitions and clip events. It advances in Update by the frame's delta times its speed.
//
// Per layer and frame: the current state's normalized time moves on (it keeps growing past 1; a looping
// state's fraction is the position in the clip), the clip events it passes fire, then the transitions
// are tried in order, "Any State" ones first: a transition fires when its exit time has been reached (if
// it has one) and all its conditions hold; the triggers it tested are consumed. A cross-fade keeps the
// source as the current state until it ends; no other transition starts during it.
//
// A clip event calls the command of that name on every component of this object whose registered type
// has it (the argument is the event's parameter of the kind the command takes); when no component has
// it the event is logged as an error. Play and CrossFade take effect at once.
//
// After each advance the states' tracks pose the transforms they name (a cross-fade blends the two
// states); a transform some state animates takes its pose from when the animator bound its controller
// while the playing states leave it alone. Layers apply in order, a later one over an earlier one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationTrack.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

struct AnimatorStateInfo {
    std::string name;      // "Idle"
    std::string fullPath;  // "Base Layer.Idle"
    float normalizedTime = 0.0f;
    float length = 0.0f;   // seconds of one pass at the state's speed
    float speed = 1.0f;
    bool loop = false;
    bool IsName(std::string_view n) const { return n == name || n == fullPath; }
};

class Animator final : public Behaviour {
public:
    AnimatorController* Controller() const { return _controller.Get(); }
    // Starts every layer at its default state, parameters at their defaults.
    void SetController(AnimatorController* controller);
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    AnimatorUpdateMode UpdateMode() const { return _updateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { _updateMode = mode; }

    // "Layer.State" or "State". layer -1 takes the layer from the name, or the first layer with the state.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);
    // Fades from the current state into stateName over `duration` seconds.
    void CrossFade(std::string_view stateName, float duration, int layer = -1, float normalizedTime = 0.0f);
    bool HasState(int layer, std::string_view stateName) const;

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsParameterSet(std::string_view triggerName) const { return GetBool(triggerName); }

    int LayerCount() const;
    int GetLayerIndex(std::string_view layerName) const;
    AnimatorStateInfo GetCurrentStateInfo(int layer) const;
    // The destination of the cross-fade in progress; an empty name when there is none.
    AnimatorStateInfo GetNextStateInfo(int layer) const;
    bool IsInTransition(int layer) const;

    // Advances by `deltaTime` seconds (before speed), as a frame's Update does.
    void Advance(float deltaTime);
    // Back to the default states and parameter values.
    void Rebind();

    static void Describe(TypeBuilder<Animator>& b);

protected:
    void Awake() override { EnsureBound(); }
    void Update() override;

private:
    struct Parameter {
        std::string name;
        AnimatorControllerParameterType type;
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    struct Playhead {
        int state = -1;
        float time = 0.0f;     // normalized
        bool entered = true;   // the next advance includes its start point (events at that time fire)
    };
    struct LayerRun {
        Playhead current;
        Playhead next;  // state -1 when not cross-fading
        float fadeElapsed = 0.0f;
        float fadeDuration = 0.0f;
        unsigned generation = 0;  // bumped whenever the state is replaced
        // The parameters' version and the generation when every transition was last tried and none fired:
        // until either changes, transitions without an exit time cannot fire.
        unsigned triedParameters = 0;
        unsigned triedGeneration = ~0u;
        std::size_t triedTransitions = 0;
        bool triedExitTimes = true;  // whether one of those transitions waits for an exit time
    };

    // One animated property of one transform, with its value at bind time.
    struct Channel {
        Ref<Transform> target;
        AnimatedProperty property = AnimatedProperty::Rotation;
        TrackPose rest;
        // The target's local version once it held the rest pose: while the version stands, it still does
        // and the rest pose need not be written again. Unset while a state animates the channel.
        bool atRest = false;
        std::uint32_t restVersion = 0;
    };

    void EnsureBound() const;
    void Bind() const;
    void BindTracks() const;
    // False when an event took the animator away (it is freed: touch nothing of it).
    bool AdvanceLayers(float deltaTime);
    void ApplyTracks();
    // Samples what a playhead's state animates into `poses` (by channel), stamping each channel it wrote
    // with `stamp` in `posed`.
    void SampleState(const AnimatorController& c, int layer, const Playhead& p, std::vector<TrackPose>& poses,
                     std::vector<std::uint64_t>& posed, std::uint64_t stamp) const;
    // The pose of a single layer that is not cross-fading: each channel in turn takes its sample or rests.
    void PoseOneState(const AnimatorController& c, const Playhead& p);
    // Puts a channel no playing state animates back to its rest pose.
    static void Rest(Channel& channel, Transform& target);
    // Brings the channels' plain target pointers in line with the transforms still alive.
    void RefreshTargets() const;
    const AnimatorControllerLayer* LayerDef(int layer) const;
    const AnimatorState* StateDef(int layer, int state) const;
    // A state of `layer`; null when either is missing.
    static const AnimatorState* StateIn(const AnimatorControllerLayer* layer, int state);
    bool Resolve(std::string_view stateName, int& layer, int& state) const;
    Parameter* FindParameter(std::string_view name, AnimatorControllerParameterType type, const char* setter);
    const Parameter* FindParameter(std::string_view name) const;

    // Moves a playhead; fires the events it passes. An event's command may replace the layer's state (or
    // the controller), or destroy the animator.
    enum class Played { Through, Interrupted, AnimatorGone };
    Played AdvancePlayhead(int layer, Playhead& p, float deltaTime);
    // Nothing a transition without an exit time reads has changed since they were all last tried.
    bool Untouched(const LayerRun& run, const AnimatorControllerLayer& def) const;
    // Whether a transition could fire now that did not when they were last all tried.
    bool TransitionsMayFire(const LayerRun& run, const AnimatorControllerLayer& def) const;
    void TryTransitions(int layer, const AnimatorControllerLayer& def, const AnimatorState& current, float previous);
    int ConditionParameterIndex(const AnimatorCondition& c) const;  // -1: no such parameter
    bool ConditionsHold(const AnimatorTransition& t) const;
    void ConsumeTriggers(const AnimatorTransition& t);
    void StartState(int layer, int state, float normalizedTime, float fadeDuration);
    void FireEvent(const AnimationEvent& e);
    AnimatorStateInfo InfoOf(int layer, const Playhead& p) const;

    Ref<AnimatorController> _controller;
    float _speed = 1.0f;
    AnimatorUpdateMode _updateMode = AnimatorUpdateMode::Normal;

    mutable Ref<AnimatorController> _bound;
    mutable bool _isBound = false;
    mutable unsigned _bindCount = 0;
    mutable std::vector<LayerRun> _layers;
    mutable std::vector<Parameter> _parameters;
    mutable std::vector<Channel> _channels;
    // What each state plays: its tracks with their channels, one run of `_stateTracks` per [layer][state],
    // in the order of their channels.
    struct BoundTrack {
        int channel;
        const AnimationTrack* track;
    };
    struct TrackRun {
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };
    mutable std::vector<BoundTrack> _stateTracks;
    mutable std::vector<std::vector<TrackRun>> _stateRuns;
    // The channels' targets by plain pointers, good while no object died since they were taken.
    mutable std::vector<Transform*> _targets;
    mutable std::uint64_t _targetsCheckedAt = ~std::uint64_t{0};
    // Per-frame scratch by channel: the pose being built and a cross-fade's two sides, each with the stamp
    // of the sampling that last wrote it (a stamp is never reused, so nothing needs clearing between frames).
    std::vector<TrackPose> _pose, _fromPose, _toPose;
    std::vector<std::uint64_t> _posed, _fromPosed, _toPosed;
    std::uint64_t _stamp = 0;
    mutable unsigned _parametersVersion = 0;  // bumped by every write of a parameter
};

}  // namespace engine
