#include "vendors/googleplay/GooglePlayRateUs.h"

#include "engine/core/Task.h"

namespace vendors {

namespace {
engine::Task<> RequestReviewFlow() {
    // Vendor step: request the review flow, then launch it, awaiting each.
    co_return;
}
}  // namespace

void GooglePlayRateUs::ShowRateUS() { RequestReviewFlow().Forget(); }

}  // namespace vendors
