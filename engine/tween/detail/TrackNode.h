// TrackNode.h — a tween: a timeline node that drives one track (or none, for a delayed call).
#pragma once

#include <utility>

#include "engine/tween/detail/TimelineNode.h"
#include "engine/tween/detail/Track.h"

namespace engine::tween::detail {

class TrackNode : public TimelineNode {
public:
    // A delayed call: a tween with no track.
    explicit TrackNode(float duration) : TrackNode(duration, nullptr) {}

    void SetDuration(float duration) { SetLoopLength(duration > 0.0f ? duration : 0.0f); }

protected:
    TrackNode(float duration, Track* track);
    bool TargetGone() const override;
    void Capture() override;
    void Render(int loop, double local, bool fire) override;
    void RenderStart() override;

private:
    Track* _track;  // owned by the derived node
};

// A tween and its track in one allocation, so that a step finds the track right after the node.
template <class T>
class TrackNodeOf final : public TrackNode {
public:
    template <class... Args>
    explicit TrackNodeOf(float duration, Args&&... args)
        : TrackNode(duration, &_track), _track(std::forward<Args>(args)...) {}

private:
    T _track;
};

}  // namespace engine::tween::detail
