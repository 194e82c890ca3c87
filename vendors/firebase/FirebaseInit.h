// FirebaseInit.h — the app SDK's initialiser, and the state its analytics and crash-reporting services wait on:
// IsInited, and OnInitComplete, which the vendor's "initialised" callback raises (from any thread). Both live for the
// process.
#pragma once

#include "engine/core/ConcurrentEvent.h"
#include "toolkit/interfaces/ISDKInit.h"

namespace vendors {

class FirebaseInit final : public toolkit::ISDKInit {
public:
    static inline engine::ConcurrentEvent<> OnInitComplete{"FirebaseInit::OnInitComplete"};

    static bool IsInited() { return _isInited; }
    // For the vendor's "initialised" callback; nothing calls it yet.
    static void SetIsInited(bool value) { _isInited = value; }

    engine::Task<> InitializeAsync() override;
    void DebugInitilize() override;

    // The first step of a Firebase service's initialiser: done at once when the app is initialised; otherwise
    // `onInitComplete` joins OnInitComplete, for the process (it captures nothing, so it can outlive every object),
    // and the step is done. An error while adding fails the task with that error.
    static engine::Task<> SubscribeUnlessInited(void (*onInitComplete)());

private:
    static inline bool _isInited = false;
};

}  // namespace vendors
