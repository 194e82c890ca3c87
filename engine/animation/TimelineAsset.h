// TimelineAsset.h — a timeline's length and its markers: named points in time that run an action list.
//
//   { "type": "engine::TimelineAsset", "_duration": 12,
//     "_markers": [ { "time": 2.5, "name": "OpenDoor" }, { "time": 8, "name": "AliensRun", "actions": [] } ] }
// An asset cannot name scene objects, so a marker's calls are usually bound in the PlayableDirector by name.
#pragma once

#include <string>
#include <string_view>

#include "engine/animation/RecordList.h"
#include "engine/core/ActionList.h"
#include "engine/core/DataAsset.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

struct TimelineMarker {
    double time = 0.0;
    std::string name;
    ActionList actions;
    static void Describe(TypeBuilder<TimelineMarker>& b) {
        b.Name("engine::TimelineMarker")
            .Field("time", &TimelineMarker::time)
            .Field("name", &TimelineMarker::name)
            .Field("actions", &TimelineMarker::actions);
    }
};

class TimelineAsset final : public DataAsset {
public:
    // The authored duration, or the last marker's time when none was given.
    double Duration() const;
    void SetDuration(double seconds) { _duration = seconds; }

    RecordList<TimelineMarker>& Markers() { return _markers; }
    const RecordList<TimelineMarker>& Markers() const { return _markers; }
    TimelineMarker& AddMarker(double time, std::string name);
    const TimelineMarker* FindMarker(std::string_view name) const;

    static void Describe(TypeBuilder<TimelineAsset>& b) {
        b.Name("engine::TimelineAsset").Field("_duration", &TimelineAsset::_duration).Field("_markers", &TimelineAsset::_markers);
    }

private:
    double _duration = 0.0;
    RecordList<TimelineMarker> _markers;
};

}  // namespace engine
