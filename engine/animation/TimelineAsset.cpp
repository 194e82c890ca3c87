/*
 * Works out a timeline's length from the authored value or its latest marker, and adds and finds
 * markers.
 */
#include "engine/animation/TimelineAsset.h"

#include <algorithm>

namespace engine {

double TimelineAsset::Duration() const {
    if (_duration > 0.0) return _duration;
    double last = 0.0;
    for (std::size_t i = 0; i < _markers.Size(); ++i) last = std::max(last, _markers[i].time);
    return last;
}

// Markers are held by pointer, so the returned reference stays valid while more are added.
TimelineMarker& TimelineAsset::AddMarker(double time, std::string name) {
    TimelineMarker& m = _markers.Add();
    m.time = time;
    m.name = std::move(name);
    return m;
}

const TimelineMarker* TimelineAsset::FindMarker(std::string_view name) const {
    for (std::size_t i = 0; i < _markers.Size(); ++i)
        if (_markers[i].name == name) return &_markers[i];
    return nullptr;
}

}  // namespace engine
