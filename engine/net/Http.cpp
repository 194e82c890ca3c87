/*
 * Ties an HttpClient to the runtime's frame: a hook polls it in the input phase, and that poll
 * completes the tasks SendAsync returned.
 */
#include "engine/net/Http.h"

namespace engine {

Http::Http(Runtime& runtime) : _runtime(runtime) {
    _hook = runtime.AddPhaseHook(FramePhase::Input, [this] { _client.Poll(); });
}

Http::~Http() { _runtime.RemovePhaseHook(_hook); }

Task<HttpResponse> Http::SendAsync(HttpRequest request) {
    TaskCompletionSource<HttpResponse> tcs;
    _client.Send(std::move(request), [tcs](const HttpResponse& response) mutable { tcs.TrySetResult(response); });
    return tcs.GetTask();
}

}  // namespace engine
