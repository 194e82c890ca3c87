// Http.h — the runtime's HTTP client: polled once per frame, results delivered on the main thread and
// awaitable from tasks.
#pragma once

#include "engine/core/Runtime.h"
#include "engine/core/Task.h"
#include "engine/net/HttpClient.h"

namespace engine {

class Http final : public RuntimeModule {
public:
    explicit Http(Runtime& runtime);
    ~Http() override;

    HttpClient& Client() { return _client; }
    // Completes with the response (its error kind says whether it failed); never throws for network errors.
    Task<HttpResponse> SendAsync(HttpRequest request);

    static Http& Current() { return Runtime::Current().GetModule<Http>(); }

private:
    Runtime& _runtime;
    HttpClient _client;
    int _hook = 0;
};

}  // namespace engine
