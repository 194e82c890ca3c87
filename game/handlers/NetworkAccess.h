// NetworkAccess.h — the reachability probe. One lives for the whole run: on its first frame it sends one HTTP
// HEAD request to a well-known public page and keeps whether it went through (a server that takes no connection
// is known to be offline without one). Copies made later (a reloaded scene) destroy themselves and probe nothing.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class NetworkAccess final : public engine::Behaviour {
public:
    // The live probe; null until the first one is created.
    static NetworkAccess* Instance() { return _instance.Get(); }
    // False until the answer arrives (at most the time-out after start), then the answer for the rest of the run.
    bool IsConnectedToInternet() const { return _isConnectedToInternet; }

    // One HEAD request to the probe address, once its server took a connection; `callback` (may be empty) hears
    // whether it went through. A request still open when the sequence is stopped is cancelled.
    engine::Coroutine CheckInternetConnection(std::function<void(bool)> callback);

    static void Describe(engine::TypeBuilder<NetworkAccess>& b) {
        b.Name("game::NetworkAccess")
            .Field("_probeUrl", &NetworkAccess::_probeUrl)
            .Field("_timeout", &NetworkAccess::_timeout);
    }

protected:
    void Awake() override;
    void Start() override;

private:
    void OnConnectionChecked(bool connected);

    static inline engine::Ref<NetworkAccess> _instance;

    std::string _probeUrl = "https://www.google.com/";
    float _timeout = 5.0f;  // seconds
    bool _isConnectedToInternet = false;
};

}  // namespace game
