#include "engine/net/CurlApi.h"

#include <type_traits>

#include "engine/core/SharedLibrary.h"

namespace engine {

namespace {

struct LoadedCurl {
    SharedLibrary library{"libcurl.so.4"};
    CurlApi api;
    std::string error;

    LoadedCurl() {
        bool complete = library.IsOpen();
#define ENGINE_CURL_LOAD(name) \
    complete = complete && (api.name = library.Find<std::remove_pointer_t<decltype(api.name)>>("curl_" #name));
        ENGINE_CURL_FUNCTIONS(ENGINE_CURL_LOAD)
#undef ENGINE_CURL_LOAD
        if (!complete) {
            error = "libcurl is not available: " + library.Error();
            return;
        }
        // Once per process, never cleaned up (other code in the process may still hold curl handles at exit).
        if (api.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) error = "curl_global_init failed";
    }
};

}  // namespace

const CurlApi* Curl(std::string* why) {
    static const LoadedCurl loaded;  // thread-safe first load
    if (loaded.error.empty()) return &loaded.api;
    if (why) *why = loaded.error;
    return nullptr;
}

}  // namespace engine
