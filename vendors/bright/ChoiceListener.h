// ChoiceListener.h — receives the consent SDK's choices, on any thread, and brings each to the main thread:
// onChange posts through MainThreadDispatcher a step that raises OnConsentUpdated (true for the choice 1). A choice
// whose post fails is dropped. A post that runs after the listener is gone raises to nobody.
#pragma once

#include <memory>

#include "engine/core/ConcurrentEvent.h"

namespace vendors {

class ChoiceListener {
public:
    // Handlers receive whether consent is allowed; they run on the main thread.
    engine::ConcurrentEvent<bool>& OnConsentUpdated() { return *_onConsentUpdated; }

    // Called by the vendor SDK, from any thread.
    void onChange(int choice);

private:
    // Shared with the posted steps, which may run after the listener is destroyed.
    std::shared_ptr<engine::ConcurrentEvent<bool>> _onConsentUpdated = std::make_shared<engine::ConcurrentEvent<bool>>();
};

}  // namespace vendors
