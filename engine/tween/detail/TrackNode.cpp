/*
 * Connects the timeline to a track: the base class decides when to capture, render or rewind, and
 * these overrides pass that on, doing nothing without a track.
 */
#include "engine/tween/detail/TrackNode.h"

#include "engine/core/Log.h"

namespace engine::tween::detail {

static_assert(sizeof(TrackNode) == 128, "a tween's step reads its first two cache lines, and its track starts after");

// The track may not be constructed yet here, so its pointer is only stored.
TrackNode::TrackNode(float duration, Track* track) : TimelineNode(false), _track(track) {
    SetDuration(duration);
}

// Called from a catch block: a getter or setter (game code) threw; the tween runs on.
void TrackNode::LogValueError() { Debug::LogCurrentException("tween value"); }

bool TrackNode::TargetGone() const { return TimelineNode::TargetGone() || (_track && _track->SubjectLost()); }

void TrackNode::Capture() {
    if (!_track) return;
    try {
        _track->Capture(options.relative, options.from);
    } catch (...) {
        LogValueError();
    }
}

void TrackNode::Render(int loop, double local, bool /*fire*/) { Show(loop, local); }

void TrackNode::RenderStart() {
    if (!_track) return;
    try {
        // Eased like any other step, since a custom ease need not return 0 at 0.
        _track->Apply(EaseProgress(0.0f));
    } catch (...) {
        LogValueError();
    }
}

}  // namespace engine::tween::detail
