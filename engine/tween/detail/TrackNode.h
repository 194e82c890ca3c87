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
    // Goto(position, true). A step inside the current loop makes one call, the track's.
    void Step(double position) {
        int loop = 0;
        double local = 0.0;
        if (!EnterWithinLoop(position, loop, local)) {
            Goto(position, true);
            return;
        }
        const unsigned epoch = Epoch();
        Show(loop, local);
        FinishWithinLoop(epoch);
    }

protected:
    TrackNode(float duration, Track* track);
    bool TargetGone() const override;
    void Capture() override;
    void Render(int loop, double local, bool fire) override;
    void RenderStart() override;

private:
    // Writes the value at `local` seconds into loop `loop`. Getters and setters are game code: one that
    // throws is logged and the tween runs on.
    void Show(int loop, double local) {
        if (!_track) return;
        const float duration = LoopLength();
        float p = duration > 0.0f ? static_cast<float>(local / duration) : 1.0f;
        if (options.loopType == LoopType::Yoyo && (loop & 1) != 0) p = 1.0f - p;  // loop is never negative
        float progress = EaseProgress(p);
        if (options.loopType == LoopType::Incremental) progress += static_cast<float>(loop);
        try {
            _track->Apply(progress);
        } catch (...) {
            LogValueError();
        }
    }
    static void LogValueError();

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
