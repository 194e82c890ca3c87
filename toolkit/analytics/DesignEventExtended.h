// DesignEventExtended.h — an event built by DesignEventBasic: it shares the builder's values (not a copy) and can
// append the connection state.
#pragma once

#include "toolkit/analytics/DesignEvent.h"

namespace toolkit {

class DesignEventExtended final : public DesignEvent {
public:
    explicit DesignEventExtended(const DesignEvent& designEvent);

    // Appends "connection" = "1" when the internet is reachable, else "0".
    DesignEventExtended& AddConnectionStatus();
};

}  // namespace toolkit
