// IOSRateUs.h — the store's native review on iOS.
#pragma once

#include "toolkit/interfaces/IRateUs.h"

namespace vendors {

class IOSRateUs final : public toolkit::IRateUs {
public:
    void ShowRateUS() override {
        // Vendor step: ask the store for its review prompt.
    }
};

}  // namespace vendors
