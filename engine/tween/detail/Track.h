// Track.h — what a tween changes: takes its start value and writes the value for a progress.
#pragma once

namespace engine::tween::detail {

class Track {
public:
    virtual ~Track() = default;
    // Takes the start (and end) values when the tween first starts, after its delay.
    virtual void Capture(bool relative, bool from) = 0;
    // Writes the value at eased progress (0 start, 1 end; Back eases and incremental loops leave 0..1).
    virtual void Apply(float progress) = 0;
    // The object the track writes to was destroyed.
    virtual bool SubjectLost() const { return false; }
};

}  // namespace engine::tween::detail
