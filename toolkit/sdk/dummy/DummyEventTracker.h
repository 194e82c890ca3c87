// DummyEventTracker.h — the built-in tracker: sends nothing.
#pragma once

#include "toolkit/analytics/DesignEvent.h"
#include "toolkit/interfaces/ITracker.h"
#include "toolkit/utils/Extensions.h"
#include "toolkit/utils/TorvexGamesLoger.h"

namespace toolkit {

class DummyEventTracker final : public ITracker {
public:
    void TrackEvent(const DesignEvent& designEvent) override {
        TorvexGamesLoger::DebugLog("[Dummy] Design event Name: " + designEvent.EventName() +
                                   " Values: " + Extensions::ToJson(designEvent.Values()));
    }
};

}  // namespace toolkit
