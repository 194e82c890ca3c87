// NativeRateUs.h — passes "RequestNativeShow" on to the store's native review (IRateUs). Ready once an
// implementation is installed; its bus handler is removed when it is destroyed.
#pragma once

#include <memory>

#include "toolkit/events_observer/EventsObserver.h"
#include "toolkit/interfaces/IRateUs.h"
#include "toolkit/interfaces/IReadyCheck.h"

namespace toolkit {

class NativeRateUs final : public IReadyCheck {
public:
    explicit NativeRateUs(std::shared_ptr<IRateUs> implementation);
    ~NativeRateUs() override;
    NativeRateUs(const NativeRateUs&) = delete;
    NativeRateUs& operator=(const NativeRateUs&) = delete;

    void SetImplementation(std::shared_ptr<IRateUs> rateUs);
    void ShowNativeRateUs();
    bool IsReady() const override { return _isReady; }

private:
    void OnNativeRequested(EventPayload* data);

    EventsObserver& _bus;
    std::shared_ptr<IRateUs> _rateUsImplementation;
    bool _isReady = false;
};

}  // namespace toolkit
