// GooglePlayRateUs.h — the store's native review on Android: a request starts the review flow asynchronously.
#pragma once

#include "toolkit/interfaces/IRateUs.h"

namespace vendors {

class GooglePlayRateUs final : public toolkit::IRateUs {
public:
    void ShowRateUS() override;
};

}  // namespace vendors
