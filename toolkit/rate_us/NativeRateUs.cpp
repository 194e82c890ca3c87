/*
 * Relays the bus request for a native review to whichever implementation is currently held.
 */
#include "toolkit/rate_us/NativeRateUs.h"

#include "toolkit/events_observer/EventEnums.h"

namespace toolkit {

NativeRateUs::NativeRateUs(std::shared_ptr<IRateUs> implementation)
    : _bus(EventsObserver::Instance()), _rateUsImplementation(std::move(implementation)) {
    _bus.SubscribeToEvent(NameOf(RateUsEnum::RequestNativeShow), this, &NativeRateUs::OnNativeRequested);
}

NativeRateUs::~NativeRateUs() {
    _bus.UnsubscribeFromEvent(NameOf(RateUsEnum::RequestNativeShow), this, &NativeRateUs::OnNativeRequested);
}

void NativeRateUs::SetImplementation(std::shared_ptr<IRateUs> rateUs) {
    _rateUsImplementation = std::move(rateUs);
    // Readiness comes from this call alone; an implementation passed to the constructor is usable
    // but leaves IsReady false.
    _isReady = true;
}

void NativeRateUs::ShowNativeRateUs() {
    // A request that arrives while no implementation is held is dropped, not queued.
    if (_rateUsImplementation) _rateUsImplementation->ShowRateUS();
}

void NativeRateUs::OnNativeRequested(EventPayload*) { ShowNativeRateUs(); }

}  // namespace toolkit
