/*
 * Plays a controller's states on an object: each frame it moves the playheads, fires the events
 * they pass, tries transitions and writes the sampled tracks to the transforms. Bind turns the
 * controller into layers, parameters and channels, a channel being one property of one transform;
 * Update then runs AdvanceLayers followed by ApplyTracks. Event commands may call back into the
 * animator, so two counters guard the loops: _bindCount changes when the lists are rebuilt, and a
 * layer's generation when its state changes. _parametersVersion serves to skip transitions whose
 * conditions cannot have changed.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// A looping state whose clip is far shorter than a frame still fires each event at most this often per frame.
constexpr int kMaxLoopsPerFrame = 64;

// Normalized time gained per second: speed 2 on a clip of 4 seconds gives 0.5, so a frame of 0.1 s
// moves the playhead by 0.05. A clip without length gives 0 and its playhead stands still.
float StateRate(const AnimatorState& s) { return s.length > 0.0f ? s.speed / s.length : 0.0f; }
// The clip time a playhead stands at, in seconds.
float ClipSeconds(const AnimatorState& s, float normalizedTime) {
    // Playheads run on past 1, so a looping one keeps only its fraction: 2.25 in a clip of 4
    // seconds is second 1. One that does not loop holds its last moment instead.
    const float clip = s.loop ? normalizedTime - std::floor(normalizedTime) : std::clamp(normalizedTime, 0.0f, 1.0f);
    return clip * s.length;
}
}  // namespace

void Animator::Describe(TypeBuilder<Animator>& b) {
    b.Name("engine::Animator")
        .Field("_controller", &Animator::_controller)
        .Field("_speed", &Animator::_speed)
        .Field("_updateMode", &Animator::_updateMode)
        .Command("SetTrigger", &Animator::SetTrigger)
        .Command("ResetTrigger", &Animator::ResetTrigger);
}

// ---- binding ----

void Animator::EnsureBound() const {
    // Also catches a _controller that was changed without SetController, by comparing it with the
    // one the lists were built from.
    if (_isBound && _bound.Get() == _controller.Get()) return;
    Bind();
}

void Animator::Bind() const {
    // Set even when there is no controller, so that EnsureBound does not bind again on every call.
    _isBound = true;
    ++_bindCount;
    _bound = _controller;
    _layers.clear();
    _parameters.clear();
    ++_parametersVersion;
    AnimatorController* c = _controller.Get();
    if (!c) return;
    c->ResolveIds();  // a controller built in code was never loaded
    for (const auto& p : c->Parameters())
        _parameters.push_back({p.name, p.type, p.defaultFloat, p.defaultInt, p.defaultBool});
    for (const auto& layer : c->Layers()) {
        LayerRun run;
        // A layer without states gets -1 and is passed over each frame; a default state that is
        // not found falls back to state 0.
        run.current.state = layer.states.empty() ? -1 : std::max(0, layer.StateIndex(layer.defaultState));
        _layers.push_back(run);
    }
    BindTracks();
}

// Gives each pair of transform and property one channel, shared by all layers and states that
// animate it, and notes which channels each state plays. The pose a transform has at this moment
// becomes the channel's rest pose, to which it returns when no state poses it. A path that leads
// nowhere costs a warning and that one track.
void Animator::BindTracks() const {
    _channels.clear();
    _stateTracks.clear();
    _stateRuns.clear();
    // A count that Object::Deaths is not expected to reach, so the next ApplyTracks fills _targets
    // before using it.
    _targetsCheckedAt = ~std::uint64_t{0};
    const AnimatorController* c = _controller.Get();
    if (!c) return;
    Transform& self = GetGameObject().GetTransform();
    for (const auto& layer : c->Layers()) {
        auto& runs = _stateRuns.emplace_back();
        for (const auto& state : layer.states) {
            TrackRun& run = runs.emplace_back();
            run.first = static_cast<std::uint32_t>(_stateTracks.size());
            for (const AnimationTrack& track : state.tracks) {
                Transform* target = track.path.empty() ? &self : self.Find(track.path);
                if (!target) {
                    Debug::LogWarning("Animator on '" + GetGameObject().Name() + "': state '" + state.name +
                                      "' animates '" + track.path + "', which is not below it");
                    continue;
                }
                int channel = 0;
                while (channel < static_cast<int>(_channels.size()) &&
                       (_channels[static_cast<std::size_t>(channel)].target.Get() != target ||
                        _channels[static_cast<std::size_t>(channel)].property != track.property))
                    ++channel;
                if (channel == static_cast<int>(_channels.size()))
                    _channels.push_back({Ref<Transform>(target), track.property, TrackPose::Read(*target, track.property)});
                // The first of a state's tracks for a channel is the one played.
                const auto begin = _stateTracks.begin() + run.first;
                // The bound track points into the state's own list, so tracks must not be added to
                // or removed from a state without binding again.
                if (std::none_of(begin, _stateTracks.end(), [&](const BoundTrack& b) { return b.channel == channel; }))
                    _stateTracks.push_back({channel, &track});
            }
            run.count = static_cast<std::uint32_t>(_stateTracks.size()) - run.first;
            // PoseOneState walks channels and tracks side by side and needs this order.
            std::sort(_stateTracks.begin() + run.first, _stateTracks.end(),
                      [](const BoundTrack& a, const BoundTrack& b) { return a.channel < b.channel; });
        }
    }
}

void Animator::RefreshTargets() const {
    _targets.resize(_channels.size());
    // Raw pointers spare a lookup per channel and frame. They hold as long as the death count
    // stays the same; ApplyTracks compares it and comes back here when any object has died.
    for (std::size_t i = 0; i < _channels.size(); ++i) _targets[i] = _channels[i].target.Get();
    _targetsCheckedAt = Object::Deaths();
}

void Animator::SetController(AnimatorController* controller) {
    _controller = Ref<AnimatorController>(controller);
    Bind();
}

// Parameters return to their defaults and layers to their default states, and the rest poses are
// read afresh from wherever the transforms stand now.
void Animator::Rebind() { Bind(); }

const AnimatorControllerLayer* Animator::LayerDef(int layer) const {
    const AnimatorController* c = _bound.Get();
    if (!c || layer < 0 || static_cast<std::size_t>(layer) >= c->Layers().size()) return nullptr;
    return &c->Layers()[static_cast<std::size_t>(layer)];
}

const AnimatorState* Animator::StateDef(int layer, int state) const { return StateIn(LayerDef(layer), state); }

const AnimatorState* Animator::StateIn(const AnimatorControllerLayer* l, int state) {
    if (!l || state < 0 || static_cast<std::size_t>(state) >= l->states.size()) return nullptr;
    return &l->states[static_cast<std::size_t>(state)];
}

int Animator::LayerCount() const {
    EnsureBound();
    return static_cast<int>(_layers.size());
}

int Animator::GetLayerIndex(std::string_view layerName) const {
    EnsureBound();
    const AnimatorController* c = _bound.Get();
    return c ? c->LayerIndex(layerName) : -1;
}

// ---- playing states ----

bool Animator::Resolve(std::string_view stateName, int& layer, int& state) const {
    const AnimatorController* c = _bound.Get();
    if (!c) return false;
    // With a layer called Base, "Base.Run" is looked up as Run in that layer. If the caller asked
    // for a different layer, the prefix is not taken off and the whole text has to be a state's
    // name.
    std::string_view shortName = stateName;
    if (auto dot = stateName.find('.'); dot != std::string_view::npos) {
        // "Layer.State" when the prefix names a layer; a state name may itself contain dots.
        const int named = c->LayerIndex(stateName.substr(0, dot));
        if (named >= 0 && (layer < 0 || layer == named)) {
            layer = named;
            shortName = stateName.substr(dot + 1);
        }
    }
    if (layer >= 0) {
        const AnimatorControllerLayer* l = LayerDef(layer);
        state = l ? l->StateIndex(shortName) : -1;
        // The prefix named a layer, but the layer may hold a state whose full name contains the
        // dot.
        if (state < 0 && l && shortName != stateName) state = l->StateIndex(stateName);
        return state >= 0;
    }
    // Reached only when neither the caller nor a prefix chose a layer; the first layer in order
    // that has the state wins.
    for (std::size_t i = 0; i < c->Layers().size(); ++i) {
        const int s = c->Layers()[i].StateIndex(shortName);
        if (s >= 0) {
            layer = static_cast<int>(i);
            state = s;
            return true;
        }
    }
    return false;
}

bool Animator::HasState(int layer, std::string_view stateName) const {
    EnsureBound();
    int s = -1;
    return Resolve(stateName, layer, s);
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    CrossFade(stateName, 0.0f, layer, normalizedTime);
}

void Animator::CrossFade(std::string_view stateName, float duration, int layer, float normalizedTime) {
    // Resolve reads _bound and StartState indexes _layers, so both need the binding to be current
    // first.
    EnsureBound();
    if (!_bound) {
        Debug::LogWarning("Animator on '" + GetGameObject().Name() + "' has no controller to play '" +
                          std::string(stateName) + "'");
        return;
    }
    int state = -1;
    if (!Resolve(stateName, layer, state)) {
        Debug::LogWarning("Animator.Play: state '" + std::string(stateName) + "' could not be found on '" +
                          GetGameObject().Name() + "'");
        return;
    }
    StartState(layer, state, normalizedTime, duration);
}

void Animator::StartState(int layer, int state, float normalizedTime, float fadeDuration) {
    LayerRun& run = _layers[static_cast<std::size_t>(layer)];
    // Tells an AdvanceLayers or AdvancePlayhead that is still running further up the stack that
    // the state it was working on is no longer the one to continue.
    ++run.generation;
    Playhead p{state, normalizedTime, true};
    // A fade needs a state to come from. One started during another fade takes the place of next
    // and restarts the clock, while current stays the state being left.
    if (fadeDuration > 0.0f && run.current.state >= 0) {
        run.next = p;
        run.fadeElapsed = 0.0f;
        run.fadeDuration = fadeDuration;
    } else {
        run.current = p;
        // A state of -1 in next means no fade is running; IsInTransition and the frame code test
        // for that.
        run.next = Playhead{-1, 0.0f, true};
    }
}

// ---- parameters ----

const Animator::Parameter* Animator::FindParameter(std::string_view name) const {
    EnsureBound();
    for (const auto& p : _parameters)
        if (p.name == name) return &p;
    return nullptr;
}

Animator::Parameter* Animator::FindParameter(std::string_view name, AnimatorControllerParameterType type,
                                             const char* setter) {
    // The setters' lookup: an unknown name or a wrong type is reported and changes nothing, while
    // an animator without a controller ignores the call silently. The first parameter with the
    // name decides, whatever its type.
    EnsureBound();
    if (!_bound) return nullptr;
    for (auto& p : _parameters) {
        if (p.name != name) continue;
        if (p.type == type) {
            // Raised even if the value written is the same as before; the cost is one more try of
            // the transitions. A write that bypassed this would leave layers believing their
            // conditions still read as they did.
            ++_parametersVersion;  // the caller writes it
            return &p;
        }
        Debug::LogWarning(std::string("Animator.") + setter + ": parameter '" + std::string(name) + "' of '" +
                          GetGameObject().Name() + "' is of another type");
        return nullptr;
    }
    Debug::LogWarning("Parameter '" + std::string(name) + "' does not exist on the animator of '" +
                      GetGameObject().Name() + "'");
    return nullptr;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (auto* p = FindParameter(name, AnimatorControllerParameterType::Bool, "SetBool")) p->b = value;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (auto* p = FindParameter(name, AnimatorControllerParameterType::Float, "SetFloat")) p->f = value;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (auto* p = FindParameter(name, AnimatorControllerParameterType::Int, "SetInteger")) p->i = value;
}
void Animator::SetTrigger(std::string_view name) {
    if (auto* p = FindParameter(name, AnimatorControllerParameterType::Trigger, "SetTrigger")) p->b = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (auto* p = FindParameter(name, AnimatorControllerParameterType::Trigger, "ResetTrigger")) p->b = false;
}

bool Animator::GetBool(std::string_view name) const {
    const Parameter* p = FindParameter(name);
    return p && p->b;
}
float Animator::GetFloat(std::string_view name) const {
    const Parameter* p = FindParameter(name);
    return p ? p->f : 0.0f;
}
int Animator::GetInteger(std::string_view name) const {
    const Parameter* p = FindParameter(name);
    return p ? p->i : 0;
}

// ---- state info ----

AnimatorStateInfo Animator::InfoOf(int layer, const Playhead& p) const {
    AnimatorStateInfo info;
    const AnimatorState* s = StateDef(layer, p.state);
    if (!s) return info;
    info.name = s->name;
    info.fullPath = LayerDef(layer)->name + "." + s->name;
    info.normalizedTime = p.time;
    info.speed = s->speed;
    // The length as it plays: 4 seconds at speed 2 or -2 last 2 seconds. A speed of 0 reports the
    // clip's own length, to avoid dividing by it.
    info.length = s->speed != 0.0f ? s->length / std::abs(s->speed) : s->length;
    info.loop = s->loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    EnsureBound();
    if (layer < 0 || static_cast<std::size_t>(layer) >= _layers.size()) return {};
    return InfoOf(layer, _layers[static_cast<std::size_t>(layer)].current);
}

AnimatorStateInfo Animator::GetNextStateInfo(int layer) const {
    EnsureBound();
    if (layer < 0 || static_cast<std::size_t>(layer) >= _layers.size()) return {};
    return InfoOf(layer, _layers[static_cast<std::size_t>(layer)].next);
}

bool Animator::IsInTransition(int layer) const {
    EnsureBound();
    return layer >= 0 && static_cast<std::size_t>(layer) < _layers.size() &&
           _layers[static_cast<std::size_t>(layer)].next.state >= 0;
}

// ---- the frame ----

void Animator::Update() {
    const float dt = _updateMode == AnimatorUpdateMode::UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    Advance(dt);
}

void Animator::Advance(float deltaTime) {
    // False means an event command took the animator away, so no member may be touched after it.
    if (AdvanceLayers(deltaTime)) ApplyTracks();
}

// Writes the state's tracks into poses and marks each channel it wrote with the stamp. Channels it
// does not animate keep their earlier pose and stamp, so nothing has to be cleared between layers
// or frames.
void Animator::SampleState(const AnimatorController& c, int layer, const Playhead& p, std::vector<TrackPose>& poses,
                           std::vector<std::uint64_t>& posed, std::uint64_t stamp) const {
    const auto& layers = c.Layers();
    if (p.state < 0 || static_cast<std::size_t>(layer) >= layers.size()) return;
    const auto& states = layers[static_cast<std::size_t>(layer)].states;
    const auto& runs = _stateRuns[static_cast<std::size_t>(layer)];
    // A state added to the controller after binding plays no tracks.
    if (static_cast<std::size_t>(p.state) >= states.size() || static_cast<std::size_t>(p.state) >= runs.size()) return;
    const TrackRun run = runs[static_cast<std::size_t>(p.state)];
    const float seconds = ClipSeconds(states[static_cast<std::size_t>(p.state)], p.time);
    AnimationTrack::TurnMemo memo;
    for (const BoundTrack *bound = _stateTracks.data() + run.first, *end = bound + run.count; bound != end; ++bound) {
        const auto channel = static_cast<std::size_t>(bound->channel);
        if (bound->track->property == AnimatedProperty::Rotation)
            bound->track->SampleRotation(seconds, poses[channel].rotation, memo);
        else
            poses[channel].vector = bound->track->SampleVector(seconds);
        posed[channel] = stamp;
    }
}

inline void Animator::Rest(Channel& channel, Transform& target) {
    // An unchanged version means nothing has moved the transform since it was last seen at rest,
    // so the common case costs one comparison.
    if (channel.atRest && target.LocalVersion() == channel.restVersion) return;
    // The other property of the same transform moving (a played position beside a resting rotation) bumps
    // the version every frame while this one still holds its rest pose.
    channel.atRest = TrackPose::Read(target, channel.property).Equals(channel.rest, channel.property);
    if (!channel.atRest) {
        channel.rest.Write(target, channel.property);
        // Skipped from now on only while writing it again would change nothing.
        channel.atRest = TrackPose::Read(target, channel.property).Equals(channel.rest, channel.property);
    }
    // Read last, because the write above may itself raise the version; an earlier reading would
    // make the transform look moved on the next frame.
    channel.restVersion = target.LocalVersion();
}

void Animator::PoseOneState(const AnimatorController& c, const Playhead& p) {
    // The shortcut for one layer without a fade: poses go straight to the transforms without the
    // stamped buffers. If the state is out of range, both pointers stay null, no track matches,
    // and each channel rests.
    const BoundTrack *bound = nullptr, *end = nullptr;
    float seconds = 0.0f;
    const auto& states = c.Layers().front().states;
    const auto& runs = _stateRuns.front();
    if (p.state >= 0 && static_cast<std::size_t>(p.state) < states.size() &&
        static_cast<std::size_t>(p.state) < runs.size()) {
        const TrackRun run = runs[static_cast<std::size_t>(p.state)];
        bound = _stateTracks.data() + run.first;
        end = bound + run.count;
        seconds = ClipSeconds(states[static_cast<std::size_t>(p.state)], p.time);
    }
    // Writing a pose only marks transforms moved, so the channel lists stand still meanwhile.
    Channel* const channels = _channels.data();
    Transform* const* const targets = _targets.data();
    const std::size_t count = _channels.size();
    AnimationTrack::TurnMemo memo;
    for (std::size_t i = 0; i < count; ++i) {
        Channel& channel = channels[i];
        Transform* target = targets[i];
        if (bound != end && static_cast<std::size_t>(bound->channel) == i) {
            // The cursor moves on even if the target is gone. Left behind, it would match no later
            // channel, and the state's remaining tracks would be handled as resting.
            const AnimationTrack& track = *bound++->track;
            if (!target) continue;
            // Makes Rest look at the transform again once the state stops playing this channel.
            channel.atRest = false;
            if (channel.property == AnimatedProperty::Rotation) {
                glm::quat rotation;
                track.SampleRotation(seconds, rotation, memo);
                if (target->LocalRotation() != rotation) target->SetLocalRotation(rotation);
            } else {
                TrackPose pose;
                pose.vector = track.SampleVector(seconds);
                pose.Write(*target, channel.property);
            }
        } else if (target) {
            Rest(channel, *target);
        }
    }
}

void Animator::ApplyTracks() {
    const AnimatorController* c = _bound.Get();
    // If a command replaced the controller during this frame, the bound tracks belong to the old
    // one, so nothing is written until the next binding. When both references have become null the
    // code goes on, and the channels return to rest.
    if (_channels.empty() || c != _controller.Get()) return;
    if (_targetsCheckedAt != Object::Deaths()) RefreshTargets();
    if (c && _layers.size() == 1 && _layers.front().next.state < 0 && !_stateRuns.empty() && !c->Layers().empty())
        return PoseOneState(*c, _layers.front().current);
    const std::size_t channels = _channels.size();
    if (_posed.size() != channels) {
        _pose.resize(channels);
        _posed.assign(channels, 0);
    }
    // Each layer samples over what the layers before it posed; a channel no layer posed this frame rests.
    const std::uint64_t frame = _stamp + 1;
    for (std::size_t l = 0; c && l < _layers.size() && l < _stateRuns.size(); ++l) {
        const LayerRun& run = _layers[l];
        const int layer = static_cast<int>(l);
        const std::uint64_t stamp = ++_stamp;
        if (run.next.state < 0) {
            SampleState(*c, layer, run.current, _pose, _posed, stamp);
            continue;
        }
        if (_fromPosed.size() != channels) {
            _fromPose.resize(channels);
            _toPose.resize(channels);
            _fromPosed.assign(channels, 0);
            _toPosed.assign(channels, 0);
        }
        SampleState(*c, layer, run.current, _fromPose, _fromPosed, stamp);
        SampleState(*c, layer, run.next, _toPose, _toPosed, stamp);
        // A fade of 0.4 s that has run for 0.1 s gives 0.25, so three quarters of the pose still
        // come from the state being left.
        const float w = run.fadeDuration > 0.0f ? std::clamp(run.fadeElapsed / run.fadeDuration, 0.0f, 1.0f) : 1.0f;
        for (std::size_t i = 0; i < channels; ++i) {
            const bool from = _fromPosed[i] == stamp, to = _toPosed[i] == stamp;
            if (!from && !to) continue;  // as the layers before left it
            const Channel& channel = _channels[i];
            // A channel that only one of the two states animates fades from or to its rest pose
            // instead of jumping when the fade ends. The result replaces what earlier layers
            // posed.
            _pose[i] = TrackPose::Blend(from ? _fromPose[i] : channel.rest, to ? _toPose[i] : channel.rest, w,
                                        channel.property);
            _posed[i] = stamp;
        }
    }
    for (std::size_t i = 0; i < channels; ++i) {
        Transform* target = _targets[i];
        if (!target) continue;
        Channel& channel = _channels[i];
        // Stamps of this frame start at frame: if _stamp was 10, three layers use 11, 12 and 13,
        // and a channel still marked 10 or less was posed by none of them.
        if (_posed[i] >= frame) {
            _pose[i].Write(*target, channel.property);
            channel.atRest = false;
        } else {
            Rest(channel, *target);
        }
    }
}

bool Animator::AdvanceLayers(float deltaTime) {
    EnsureBound();
    const float dt = deltaTime * _speed;
    // Compared after each interruption, since a new binding rebuilds _layers and leaves the run
    // reference below dangling. The lambda tests for AnimatorGone first, so that it does not read
    // the member of a destroyed animator.
    const unsigned bindCount = _bindCount;
    // After an interruption: go on with the next layer, unless the animator is gone or bound anew.
    auto stop = [&](Played played) { return played == Played::AnimatorGone || _bindCount != bindCount; };
    for (std::size_t i = 0; i < _layers.size(); ++i) {
        const int layer = static_cast<int>(i);
        LayerRun& run = _layers[i];
        if (run.current.state < 0) continue;
        const unsigned generation = run.generation;
        if (run.next.state >= 0) {
            // During a fade both playheads move and both can fire events, the state being left
            // first. Transitions are not tried until the fade is over.
            if (const Played p = AdvancePlayhead(layer, run.current, dt); p != Played::Through) {
                if (stop(p)) return p != Played::AnimatorGone;
                continue;
            }
            if (const Played p = AdvancePlayhead(layer, run.next, dt); p != Played::Through) {
                if (stop(p)) return p != Played::AnimatorGone;
                continue;
            }
            // The absolute value lets a fade finish also when the animator plays backwards.
            run.fadeElapsed += std::abs(dt);
            if (run.fadeElapsed >= run.fadeDuration) {
                run.current = run.next;
                run.next = Playhead{-1, 0.0f, true};
                // The new current state has other transitions, so the record of the last fruitless
                // try must not match any more.
                ++run.generation;
            }
            continue;
        }
        const float previous = run.current.time;
        // AdvancePlayhead clears the flag, but the transitions tried afterwards still need to know
        // whether this was the state's first step.
        const bool entered = run.current.entered;
        const AnimatorControllerLayer* layerDef = LayerDef(layer);
        const AnimatorState* state = StateIn(layerDef, run.current.state);
        if (state && state->events.empty()) {
            // Nothing can fire on the way, so the layer and state in hand stay good for the transitions.
            run.current.time = previous + dt * StateRate(*state);
            const AnimatorControllerLayer& def = *layerDef;
            if (TransitionsMayFire(run, def)) TryTransitions(layer, def, *state, previous);
            // If a transition fired, current may already be the new state, whose flag has to stay
            // set so that its first step includes events at its very start.
            if (run.generation == generation) run.current.entered = false;
            continue;
        }
        if (const Played p = AdvancePlayhead(layer, run.current, dt); p != Played::Through) {
            if (stop(p)) return p != Played::AnimatorGone;  // an event replaced the controller, or took the animator away
            continue;
        }
        if (run.generation != generation) continue;
        // Transitions see the interval just played; a state just entered includes its start.
        run.current.entered = entered;
        const AnimatorControllerLayer* def = LayerDef(layer);
        state = StateDef(layer, run.current.state);
        if (def && state && TransitionsMayFire(run, *def)) TryTransitions(layer, *def, *state, previous);
        if (run.generation == generation) run.current.entered = false;
    }
    return true;
}

bool Animator::Untouched(const LayerRun& run, const AnimatorControllerLayer& def) const {
    // True when the last try fired nothing and no parameter, state or number of transitions has
    // changed since, so conditions would give the same answer again.
    return run.triedParameters == _parametersVersion && run.triedGeneration == run.generation &&
           run.triedTransitions == def.transitions.size();
}

bool Animator::TransitionsMayFire(const LayerRun& run, const AnimatorControllerLayer& def) const {
    return !Untouched(run, def) || run.triedExitTimes;  // else only conditions could fire one, and they read as before
}

Animator::Played Animator::AdvancePlayhead(int layer, Playhead& p, float deltaTime) {
    // Moves one playhead and fires the events it passed. Through means the caller's state still
    // stands, Interrupted that a command changed the state or the controller, and AnimatorGone
    // that this object no longer exists.
    const AnimatorState* s = StateDef(layer, p.state);
    if (!s) return Played::Through;
    const float from = p.time;
    const float to = from + deltaTime * StateRate(*s);
    const bool inclusive = p.entered;
    // Stored before the events fire: a command may start another state in this same playhead, and
    // a later write would overwrite its start time.
    p.time = to;
    p.entered = false;
    // Nothing fires while playing backwards, or on a standstill other than the first step.
    if (s->events.empty() || to < from || (to == from && !inclusive)) return Played::Through;

    // Events passed in (from, to] (or [from, to] on entry), in time order across loops.
    std::vector<std::pair<float, const AnimationEvent*>> due;
    const int firstLoop = s->loop ? std::max(0, static_cast<int>(std::floor(from))) : 0;
    const int lastLoop = s->loop ? std::min(firstLoop + kMaxLoopsPerFrame, static_cast<int>(std::floor(to))) : 0;
    for (int k = firstLoop; k <= lastLoop; ++k)
        for (const AnimationEvent& e : s->events) {
            // Event times are fractions of the clip, repeated for each loop: going from 1.9 to
            // 2.2, an event at 0 is tried at 1 and 2, and only 2 lies inside the interval.
            const float at = e.time + static_cast<float>(k);
            if ((at > from || (inclusive && at == from)) && at <= to) due.emplace_back(at, &e);
        }
    if (due.empty()) return Played::Through;
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    const unsigned generation = _layers[static_cast<std::size_t>(layer)].generation;
    const unsigned bindCount = _bindCount;
    Ref<Animator> self(this);
    for (const auto& [at, e] : due) {
        FireEvent(*e);
        // A command may have played another state, or replaced the controller, or closed our scene.
        if (!self) return Played::AnimatorGone;
        if (_bindCount != bindCount || _controller.Get() != _bound.Get()) return Played::Interrupted;
        if (_layers[static_cast<std::size_t>(layer)].generation != generation) return Played::Interrupted;
    }
    return Played::Through;
}

void Animator::TryTransitions(int layer, const AnimatorControllerLayer& def, const AnimatorState& current,
                              float previous) {
    LayerRun& run = _layers[static_cast<std::size_t>(layer)];
    const bool untouched = Untouched(run, def);
    const float now = run.current.time;
    auto exitReached = [&](float exitTime) {
        if (!current.loop) return now >= exitTime;
        // A looping state reaches its exit time once per loop: at exitTime, exitTime + 1, ...
        const float k = std::max(0.0f, std::ceil(previous - exitTime));
        // With an exit time of 0.75 and a step from 1.6 to 1.8, k is ceil(0.85) = 1 and the point
        // is 1.75, which was passed.
        const float at = exitTime + k;
        const bool passed = at > previous || (run.current.entered && at == previous);
        return passed && at <= now;
    };
    bool exitTimes = false;
    // The first pass takes transitions from any state, the second those from the current one, each
    // in listed order. The first that qualifies starts its state and ends the search, so a layer
    // makes at most one transition per call.
    for (int pass = 0; pass < 2; ++pass) {
        for (const AnimatorTransition& t : def.transitions) {
            // Nothing its conditions read has changed since they last failed; only the passing of
            // time can still make a difference.
            if (untouched && !t.hasExitTime) continue;
            // Transitions added after the ids were resolved are looked up by name.
            const int from = t.fromState != kUnresolvedId ? t.fromState : def.TransitionStateIndex(t.from, true);
            const bool any = from == AnimatorTransition::kAnyStateIndex;
            if (pass == 0 ? !any : (any || from != run.current.state)) continue;
            exitTimes = exitTimes || t.hasExitTime;
            const int to = t.toState != kUnresolvedId ? t.toState : def.TransitionStateIndex(t.to, false);
            if (to < 0) continue;
            // Otherwise a condition that stays true would restart the state on each frame.
            if (any && to == run.current.state && !t.canTransitionToSelf) continue;
            if (!t.hasExitTime && t.conditions.empty()) continue;  // would fire every frame
            if (t.hasExitTime && !exitReached(t.exitTime)) continue;
            if (!ConditionsHold(t)) continue;
            // Done only once everything else holds, so a trigger whose transition still waits for
            // another condition or the exit time stays set.
            ConsumeTriggers(t);
            StartState(layer, to, t.offset, t.duration);
            return;
        }
    }
    // Noted only when no transition fired; after one did, the generation raised by StartState
    // makes the old record invalid anyway.
    run.triedParameters = _parametersVersion;
    run.triedGeneration = run.generation;
    run.triedTransitions = def.transitions.size();
    run.triedExitTimes = exitTimes;
}

int Animator::ConditionParameterIndex(const AnimatorCondition& c) const {
    const int i = c.parameterIndex;
    if (i == kUnresolvedId) {  // a transition added after the controller was bound
        const Parameter* p = FindParameter(c.parameter);
        return p ? static_cast<int>(p - _parameters.data()) : -1;
    }
    return i >= 0 && static_cast<std::size_t>(i) < _parameters.size() ? i : -1;
}

bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    // All conditions must hold, and an empty list does, which lets a transition fire on its exit
    // time alone. A condition on an unknown parameter fails.
    for (const AnimatorCondition& c : t.conditions) {
        const int index = ConditionParameterIndex(c);
        if (index < 0) return false;
        const Parameter* p = &_parameters[static_cast<std::size_t>(index)];
        const float value = p->type == AnimatorControllerParameterType::Float ? p->f
                            : p->type == AnimatorControllerParameterType::Int ? static_cast<float>(p->i)
                                                                              : (p->b ? 1.0f : 0.0f);
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: ok = p->b; break;
            case AnimatorConditionMode::IfNot: ok = !p->b; break;
            case AnimatorConditionMode::Greater: ok = value > c.threshold; break;
            case AnimatorConditionMode::Less: ok = value < c.threshold; break;
            case AnimatorConditionMode::Equals: ok = value == c.threshold; break;
            case AnimatorConditionMode::NotEqual: ok = value != c.threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::ConsumeTriggers(const AnimatorTransition& t) {
    for (const AnimatorCondition& c : t.conditions) {
        const int index = ConditionParameterIndex(c);
        if (index < 0) continue;
        Parameter& p = _parameters[static_cast<std::size_t>(index)];
        if (p.type == AnimatorControllerParameterType::Trigger) p.b = false;
    }
    // Layers share the parameters, so a cleared trigger changes what the others would read. Layers
    // run in order: a trigger two of them wait for is used up by the first whose transition fires.
    ++_parametersVersion;
}

void Animator::FireEvent(const AnimationEvent& e) {
    GameObject& go = GetGameObject();
    const TypeRegistry& registry = TypeRegistry::Instance();
    // A command may add or destroy components, so the loop walks its own list of references and
    // skips those that have died or are about to.
    std::vector<Ref<Component>> components;
    for (const auto& c : go.Components()) components.emplace_back(c.get());
    bool received = false;
    for (const auto& ref : components) {
        Component* c = ref.Get();
        if (!c || c->IsDestroyPending()) continue;
        const TypeInfo* type = registry.TypeOf(*c);
        const CommandInfo* command = type ? type->FindCommand(e.command) : nullptr;
        // An animation event carries a number, an integer or text but no object, so commands that
        // want an object do not count as receivers.
        if (!command || command->arg == ArgKind::Object) continue;
        CommandArg arg;
        switch (command->arg) {
            case ArgKind::None: break;
            case ArgKind::Bool: arg.value = e.intParameter != 0; break;
            case ArgKind::Int: arg.value = e.intParameter; break;
            case ArgKind::Float: arg.value = e.floatParameter; break;
            case ArgKind::String: arg.value = e.stringParameter; break;
            case ArgKind::Object: break;
        }
        // Set before the call, and the search goes on: each component that has the command
        // receives the event.
        received = true;
        void* self = type->cast(c);
        go.GetRuntime().Guard([&] { command->invoke(self, arg); });
    }
    if (!received)
        Debug::LogError("'" + go.Name() + "' AnimationEvent '" + e.command +
                        "' has no receiver! Are you missing a component?");
}

}  // namespace engine
