// SabrikRateUs.h — the SDK wrapper's native review.
#pragma once

#include "toolkit/interfaces/IRateUs.h"
#include "toolkit/utils/TorvexGamesLoger.h"

namespace vendors {

class SabrikRateUs final : public toolkit::IRateUs {
public:
    SabrikRateUs() { toolkit::TorvexGamesLoger::DebugLog("[Sabrik] SabrikRateUs created"); }

    void ShowRateUS() override {
        // Vendor step: ask the wrapper for the store's review prompt.
    }
};

}  // namespace vendors
