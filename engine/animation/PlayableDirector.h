// PlayableDirector.h — plays a TimelineAsset: its time runs on in Update while playing, and each marker
// fires once when the time reaches it (its own actions, then the director's bindings of that name, then
// markerReached).
//
// Stop, or the end of a timeline in wrap mode None, puts the time back to the initial time and raises
// stopped; Hold stays on the last frame, still playing; Loop starts over and fires every marker again.
// Pause keeps the place: Play or Resume continue from it. A marker whose actions pause the director leaves
// the time at that marker, so markers after it fire only once it plays on. Setting the time skips the
// markers before it.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/RecordList.h"
#include "engine/animation/TimelineAsset.h"
#include "engine/core/ActionList.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

enum class PlayState { Paused, Playing };
enum class DirectorWrapMode { Hold, Loop, None };
enum class DirectorUpdateMode { GameTime, UnscaledGameTime };

// The calls a director makes when a marker of its timeline with this name fires.
struct TimelineMarkerBinding {
    std::string marker;
    ActionList actions;
    static void Describe(TypeBuilder<TimelineMarkerBinding>& b) {
        b.Name("engine::TimelineMarkerBinding")
            .Field("marker", &TimelineMarkerBinding::marker)
            .Field("actions", &TimelineMarkerBinding::actions);
    }
};

class PlayableDirector final : public Behaviour {
public:
    Event<PlayableDirector&> played;
    Event<PlayableDirector&> paused;
    Event<PlayableDirector&> stopped;
    Event<PlayableDirector&, const TimelineMarker&> markerReached;

    TimelineAsset* PlayableAsset() const { return _playableAsset.Get(); }
    // Stops what was playing.
    void SetPlayableAsset(TimelineAsset* asset);
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }
    DirectorWrapMode ExtrapolationMode() const { return _extrapolationMode; }
    void SetExtrapolationMode(DirectorWrapMode mode) { _extrapolationMode = mode; }
    DirectorUpdateMode TimeUpdateMode() const { return _timeUpdateMode; }
    void SetTimeUpdateMode(DirectorUpdateMode mode) { _timeUpdateMode = mode; }
    double InitialTime() const { return _initialTime; }
    void SetInitialTime(double t) { _initialTime = t; }

    void Play();
    void Play(TimelineAsset* asset);
    void Pause();
    void Resume();
    void Stop();

    PlayState State() const { return _state; }
    double GetTime() const { return _time; }
    void SetTime(double t);
    double Duration() const;

    RecordList<TimelineMarkerBinding>& Bindings() { return _bindings; }
    // Adds calls for the markers named `marker`.
    ActionList& Bind(std::string marker);

    // Moves the time on by `deltaTime` seconds as Update does while playing.
    void Advance(double deltaTime);

    static void Describe(TypeBuilder<PlayableDirector>& b);

protected:
    void Awake() override;
    void Update() override;

private:
    void Arm(double from);  // markers before `from` count as passed
    // Fires the markers up to `until`; false when a marker's calls paused, stopped or moved the director.
    bool FireUntil(double until);
    void Fire(const TimelineMarker& marker);

    Ref<TimelineAsset> _playableAsset;
    bool _playOnAwake = true;
    DirectorWrapMode _extrapolationMode = DirectorWrapMode::Hold;
    DirectorUpdateMode _timeUpdateMode = DirectorUpdateMode::GameTime;
    double _initialTime = 0.0;
    RecordList<TimelineMarkerBinding> _bindings;

    PlayState _state = PlayState::Paused;
    bool _started = false;  // between Play and Stop
    double _time = 0.0;
    unsigned _generation = 0;  // bumped by Pause, Stop, SetTime and a fresh Play
    std::vector<std::size_t> _order;  // marker indices by time
    std::vector<char> _fired;          // by marker index, this pass
    Ref<TimelineAsset> _armedFor;
};

}  // namespace engine
