// TrackNode.h — a tween: a timeline node that drives one track (or none, for a delayed call).
#pragma once

#include <memory>

#include "engine/tween/detail/TimelineNode.h"
#include "engine/tween/detail/Track.h"

namespace engine::tween::detail {

class TrackNode final : public TimelineNode {
public:
    TrackNode(float duration, std::unique_ptr<Track> track);

    void SetDuration(float duration) { SetLoopLength(duration > 0.0f ? duration : 0.0f); }

protected:
    bool TargetGone() const override;
    void Capture() override;
    void Render(int loop, double local, bool fire) override;
    void RenderStart() override;

private:
    std::unique_ptr<Track> _track;
};

}  // namespace engine::tween::detail
