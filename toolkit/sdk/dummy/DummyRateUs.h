// DummyRateUs.h — the built-in native review: does nothing.
#pragma once

#include "toolkit/interfaces/IRateUs.h"
#include "toolkit/utils/TorvexGamesLoger.h"

namespace toolkit {

class DummyRateUs final : public IRateUs {
public:
    void ShowRateUS() override { TorvexGamesLoger::DebugLog("Tried to show Rate us via dummy"); }
};

}  // namespace toolkit
