#include "engine/tween/detail/TrackNode.h"

#include "engine/core/Log.h"

namespace engine::tween::detail {

static_assert(sizeof(TrackNode) == 128, "a tween's step reads its first two cache lines, and its track starts after");

TrackNode::TrackNode(float duration, Track* track) : _track(track) {
    SetDuration(duration);
}

bool TrackNode::TargetGone() const { return TimelineNode::TargetGone() || (_track && _track->SubjectLost()); }

// Getters and setters are game code: one that throws is logged and the tween runs on.
void TrackNode::Capture() {
    if (!_track) return;
    try {
        _track->Capture(options.relative, options.from);
    } catch (...) {
        Debug::LogCurrentException("tween value");
    }
}

void TrackNode::Render(int loop, double local, bool /*fire*/) {
    if (!_track) return;
    const float duration = LoopLength();
    float p = duration > 0.0f ? static_cast<float>(local / duration) : 1.0f;
    if (options.loopType == LoopType::Yoyo && loop % 2 == 1) p = 1.0f - p;
    float progress = EaseProgress(p);
    if (options.loopType == LoopType::Incremental) progress += static_cast<float>(loop);
    try {
        _track->Apply(progress);
    } catch (...) {
        Debug::LogCurrentException("tween value");
    }
}

void TrackNode::RenderStart() {
    if (!_track) return;
    try {
        _track->Apply(EaseProgress(0.0f));
    } catch (...) {
        Debug::LogCurrentException("tween value");
    }
}

}  // namespace engine::tween::detail
