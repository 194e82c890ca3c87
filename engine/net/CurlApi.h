// CurlApi.h — libcurl, loaded on the first request or address check rather than linked: curl and its TLS,
// compression and directory libraries cost a game run that goes online nothing until it does.
#pragma once

#include <curl/curl.h>

#include <string>

namespace engine {

// Every libcurl function the engine and its users call, each named without its "curl_" prefix.
#define ENGINE_CURL_FUNCTIONS(X)                                                                               \
    X(global_init) X(free) X(url) X(url_set) X(url_get) X(url_cleanup) X(slist_append) X(slist_free_all)       \
    X(easy_init) X(easy_setopt) X(easy_getinfo) X(easy_cleanup) X(easy_strerror) X(multi_init)                 \
    X(multi_add_handle) X(multi_remove_handle) X(multi_perform) X(multi_info_read) X(multi_cleanup)            \
    X(multi_strerror)

struct CurlApi {
#define ENGINE_CURL_MEMBER(name) decltype(&::curl_##name) name = nullptr;
    ENGINE_CURL_FUNCTIONS(ENGINE_CURL_MEMBER)
#undef ENGINE_CURL_MEMBER
};

// The process's libcurl with curl_global_init done, loaded on the first call (from any thread); null when it
// is not installed or lacks a function, with the reason in *why. Never unloaded.
const CurlApi* Curl(std::string* why = nullptr);

}  // namespace engine
