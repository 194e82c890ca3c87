// TorvexToolKit.h — the services toolkit's facade: holds the managers that its start-up builds, for other parts
// to reach. One per runtime (in the toolkit's runtime module). A manager property is null until start-up has
// built it; callers check.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "toolkit/interfaces/IReadyCheck.h"
#include "toolkit/interfaces/ISDKInit.h"

namespace toolkit {

class TorvexToolKit {
public:
    TorvexToolKit() = default;
    TorvexToolKit(const TorvexToolKit&) = delete;
    TorvexToolKit& operator=(const TorvexToolKit&) = delete;

    static TorvexToolKit& Instance();

    bool wasInitialized() const { return _wasInitialized; }
    // Raised when wasInitialized becomes true.
    engine::Event<> Initialized;

    // True when every ready check reports ready (true for none).
    bool IsAllSdkReady() const;

    // Tests install their own parts here.
    struct TestSeam {
        static void SetReadyChecks(TorvexToolKit& toolkit, std::vector<std::shared_ptr<IReadyCheck>> checks) {
            toolkit._readyChecks = std::move(checks);
        }
    };

private:
    std::vector<std::shared_ptr<ISDKInit>> _sdksToInit;
    std::vector<std::shared_ptr<IReadyCheck>> _readyChecks;
    bool _wasInitialized = false;
};

}  // namespace toolkit
