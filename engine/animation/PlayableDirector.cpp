/*
 * Plays a timeline from a current time, a time-sorted marker order and one fired flag per marker.
 * Arm builds the order and flags for a starting time. Update hands the frame's delta to Advance,
 * which has FireUntil fire the markers now due and completes the step only if that returns true.
 * Marker calls may re-enter the director, so Pause, Stop, SetTime and a fresh Play bump
 * _generation, which FireUntil compares after each marker to abandon the step.
 */
#include "engine/animation/PlayableDirector.h"

#include <algorithm>
#include <numeric>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// A loop far shorter than a frame still makes progress without spinning.
constexpr int kMaxWrapsPerFrame = 64;
}  // namespace

void PlayableDirector::Describe(TypeBuilder<PlayableDirector>& b) {
    b.Name("engine::PlayableDirector")
        .Field("_playableAsset", &PlayableDirector::_playableAsset)
        .Field("_playOnAwake", &PlayableDirector::_playOnAwake)
        .Field("_extrapolationMode", &PlayableDirector::_extrapolationMode)
        .Field("_timeUpdateMode", &PlayableDirector::_timeUpdateMode)
        .Field("_initialTime", &PlayableDirector::_initialTime)
        .Field("_bindings", &PlayableDirector::_bindings)
        .Command("Play", static_cast<void (PlayableDirector::*)()>(&PlayableDirector::Play))
        .Command("Pause", &PlayableDirector::Pause)
        .Command("Resume", &PlayableDirector::Resume)
        .Command("Stop", &PlayableDirector::Stop);
}

void PlayableDirector::Awake() {
    if (_playOnAwake) Play();
}

void PlayableDirector::SetPlayableAsset(TimelineAsset* asset) {
    // The asset already set is left alone, so Play(asset) with it continues a paused run instead
    // of restarting it. For a different asset Stop comes first, so stopped is raised while the old
    // one is still set.
    if (asset == _playableAsset.Get()) return;
    Stop();
    _playableAsset = Ref<TimelineAsset>(asset);
}

double PlayableDirector::Duration() const {
    const TimelineAsset* a = _playableAsset.Get();
    return a ? a->Duration() : 0.0;
}

ActionList& PlayableDirector::Bind(std::string marker) {
    TimelineMarkerBinding& b = _bindings.Add();
    b.marker = std::move(marker);
    return b.actions;
}

void PlayableDirector::Play(TimelineAsset* asset) {
    SetPlayableAsset(asset);
    Play();
}

void PlayableDirector::Play() {
    if (!_playableAsset) return;
    if (_state == PlayState::Playing) return;
    // _started tells a fresh start from a resume: it stays true through Pause, so the time and the
    // fired flags are kept.
    if (!_started) {
        _started = true;
        ++_generation;
        _time = _initialTime;
        Arm(_time);
    }
    _state = PlayState::Playing;
    played.Raise(*this);
}

void PlayableDirector::Pause() {
    if (!_started || _state == PlayState::Paused) return;
    _state = PlayState::Paused;
    ++_generation;
    paused.Raise(*this);
}

void PlayableDirector::Resume() {
    if (!_started || _state == PlayState::Playing) return;
    _state = PlayState::Playing;
    played.Raise(*this);
}

void PlayableDirector::Stop() {
    if (!_started) return;
    _started = false;
    _state = PlayState::Paused;
    _time = _initialTime;
    ++_generation;
    stopped.Raise(*this);
}

void PlayableDirector::SetTime(double t) {
    _time = t;
    ++_generation;
    Arm(t);
}

void PlayableDirector::Arm(double from) {
    _armedFor = _playableAsset;
    const TimelineAsset* a = _playableAsset.Get();
    const std::size_t n = a ? a->Markers().Size() : 0;
    _order.resize(n);
    std::iota(_order.begin(), _order.end(), std::size_t{0});
    // Stable, so markers with equal times fire in their list order.
    std::stable_sort(_order.begin(), _order.end(),
                     [a](std::size_t x, std::size_t y) { return a->Markers()[x].time < a->Markers()[y].time; });
    _fired.assign(n, 0);
    // The comparison is strict: from 2.5, a marker at 2.4 counts as passed and one at 2.5 still
    // fires.
    for (std::size_t i = 0; i < n; ++i) _fired[i] = a->Markers()[i].time < from ? 1 : 0;
}

void PlayableDirector::Update() {
    if (!_started || _state != PlayState::Playing) return;
    const float dt =
        _timeUpdateMode == DirectorUpdateMode::UnscaledGameTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    Advance(dt);
}

void PlayableDirector::Advance(double deltaTime) {
    if (!_started || _state != PlayState::Playing || !_playableAsset) return;
    const TimelineAsset* a = _playableAsset.Get();
    // A different asset or marker count makes the order and flags stale, so they are rebuilt from
    // the current time.
    if (_armedFor.Get() != a || _fired.size() != a->Markers().Size()) Arm(_time);
    const double duration = Duration();
    double end = _time + std::max(0.0, deltaTime);

    if (_extrapolationMode == DirectorWrapMode::Loop && duration > 0.0) {
        // With a duration of 2, a time of 1.5 and a delta of 5, end is 6.5; three wraps bring it
        // to 4.5, 2.5 and 0.5, and the markers up to 0.5 then fire below.
        for (int wraps = 0; end >= duration && wraps < kMaxWrapsPerFrame; ++wraps) {
            if (!FireUntil(duration)) return;
            end -= duration;
            _time = 0.0;
            Arm(0.0);
        }
        // When the cap on wraps was reached, the time still left over is dropped.
        end = std::min(end, duration);
    } else if (end >= duration) {
        if (!FireUntil(duration)) return;
        if (_extrapolationMode == DirectorWrapMode::None) {
            Stop();
        } else {
            _time = duration;  // Hold: the last frame, still playing
        }
        return;
    }
    if (FireUntil(end)) _time = end;
}

bool PlayableDirector::FireUntil(double until) {
    const TimelineAsset* a = _playableAsset.Get();
    if (!a) return false;
    const unsigned generation = _generation;
    Ref<PlayableDirector> self(this);
    for (std::size_t k = 0; k < _order.size(); ++k) {
        const std::size_t i = _order[k];
        if (i >= a->Markers().Size() || _fired[i]) continue;
        const TimelineMarker& m = a->Markers()[i];
        if (m.time > until) break;
        _fired[i] = 1;
        _time = m.time;  // the calls see the time of their marker
        Fire(m);
        if (!self) return false;
        // Even a Pause followed by Play within one call ends the step, because Pause has bumped
        // the counter; markers still due wait for the next Advance.
        if (_generation != generation || _playableAsset.Get() != a) return false;
    }
    return true;
}

void PlayableDirector::Fire(const TimelineMarker& marker) {
    Runtime& rt = GetRuntime();
    rt.Guard([&] { marker.actions.Invoke(); });
    for (std::size_t i = 0; i < _bindings.Size(); ++i)
        if (_bindings[i].marker == marker.name) rt.Guard([&] { _bindings[i].actions.Invoke(); });
    rt.Guard([&] { markerReached.Raise(*this, marker); });
}

}  // namespace engine
