/*
 * Runs GET and HEAD requests over one curl multi handle without blocking the caller. Send files a
 * Transfer under a new id and Start hands it to curl; Poll moves the transfers along, turns
 * finished ones into responses and then runs their callbacks. A refused request waits in a list
 * for the next Poll, so its callback does not run inside Send. The map owns each Transfer while
 * curl holds raw pointers into it, so Release has to come before a Transfer is destroyed. Nothing
 * here locks; calls must not overlap across threads.
 */
#include "engine/net/HttpClient.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "engine/core/Log.h"
#include "engine/net/CurlApi.h"

namespace engine {

namespace {

CURLM* Multi(void* p) { return static_cast<CURLM*>(p); }

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && EqualsNoCase(s.substr(0, prefix.size()), prefix);
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    // curl passes header lines with their line ending still on, so \r and \n are cut from the back
    // too.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

// RFC 9110 token characters; anything else in a header name could smuggle a second header.
bool IsHeaderName(std::string_view name) {
    if (name.empty()) return false;
    for (unsigned char c : name) {
        if (std::isalnum(c)) continue;
        if (std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) == std::string_view::npos) return false;
    }
    return true;
}

// CR or LF would end the header line early, and NUL would cut the string when it is passed as
// c_str(). The explicit length 3 is needed because the literal would otherwise stop before its
// NUL.
bool IsHeaderValue(std::string_view value) {
    return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

// Covers only what curl itself reports. To curl a 404 is a completed transfer and gives None here;
// Poll turns it into HttpStatus. Codes not listed, such as too many redirects, fall to Protocol.
HttpError Classify(CURLcode code) {
    switch (code) {
        case CURLE_OK: return HttpError::None;
        case CURLE_OPERATION_TIMEDOUT: return HttpError::Timeout;
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT:
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_GOT_NOTHING:
        case CURLE_PARTIAL_FILE:
        case CURLE_SSL_CONNECT_ERROR: return HttpError::Connection;
        default: return HttpError::Protocol;
    }
}

}  // namespace

const char* ToString(HttpError error) {
    switch (error) {
        case HttpError::None: return "None";
        case HttpError::Connection: return "Connection";
        case HttpError::Timeout: return "Timeout";
        case HttpError::Protocol: return "Protocol";
        case HttpError::HttpStatus: return "HttpStatus";
    }
    return "?";
}

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (EqualsNoCase(key, name)) return value;
    return std::nullopt;
}

// The text checks come first, so a URL with the wrong scheme or a space is refused without loading
// curl. *why is written only on refusal.
bool IsHttpUrl(std::string_view url, std::string* why) {
    auto refuse = [why](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    if (!StartsWithNoCase(url, "http://") && !StartsWithNoCase(url, "https://"))
        return refuse("only http and https URLs are allowed");
    // Taken as unsigned char, bytes from 0x80 up are large values rather than negative ones, so
    // they pass this test and are left to curl's parser.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return refuse("URL contains spaces or control characters");

    std::string unavailable;
    const CurlApi* curl = Curl(&unavailable);
    if (!curl) {
        if (why) *why = unavailable;
        return false;
    }
    CURLU* parsed = curl->url();
    if (!parsed) return refuse("out of memory");
    // curl needs a terminated string, which a string_view does not promise.
    const std::string copy(url);
    bool ok = curl->url_set(parsed, CURLUPART_URL, copy.c_str(), 0) == CURLUE_OK;
    char* host = nullptr;
    // curl allocates the host string, so it goes back through curl's own free; it is still null
    // there if an earlier step failed.
    ok = ok && curl->url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK && host && host[0] != '\0';
    curl->free(host);
    curl->url_cleanup(parsed);
    return ok ? true : refuse("malformed URL");
}

// curl keeps this object's address for its callbacks and error text, so a Transfer must not move
// while its handle lives; the map therefore holds it by unique_ptr. The header list must live as
// long as the handle, since curl does not copy it.
struct HttpClient::Transfer {
    RequestId id = 0;
    CURL* easy = nullptr;
    curl_slist* requestHeaders = nullptr;
    Callback onDone;
    HttpResponse response;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    // Returning any other number than the bytes received would make curl abort the transfer.
    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        static_cast<Transfer*>(user)->response.body.append(data, size * count);
        return size * count;
    }

    // Called once per header line. "Content-Type: text/html\r\n" is stored as "Content-Type" and
    // "text/html"; only the first colon splits, and the blank line that ends the headers has none
    // and is skipped.
    static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
        auto& headers = static_cast<Transfer*>(user)->response.headers;
        const std::string_view line(data, size * count);
        if (line.starts_with("HTTP/")) {
            headers.clear();  // a new response (redirect hop or 1xx): keep only the last one's headers
        } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
            headers.emplace_back(std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1))));
        }
        return size * count;
    }
};

HttpClient::HttpClient() = default;

// Transfers still open are dropped without running their callbacks. Their handles leave the multi
// handle before it is cleaned up.
HttpClient::~HttpClient() {
    for (auto& [id, t] : _transfers) Release(*t);
    _transfers.clear();
    if (_multi) Curl()->multi_cleanup(Multi(_multi));
}

// Only a transfer that got a curl handle or header list has something to free, so curl is loaded by then.
void HttpClient::Release(Transfer& t) {
    // The easy handle goes before the header list it points to. Both pointers are nulled, so
    // releasing again does nothing, which matters because a transfer Poll has released can still
    // be cancelled before its callback runs.
    if (t.easy) {
        if (_multi) Curl()->multi_remove_handle(Multi(_multi), t.easy);
        Curl()->easy_cleanup(t.easy);
        t.easy = nullptr;
    }
    if (t.requestHeaders) Curl()->slist_free_all(t.requestHeaders);
    t.requestHeaders = nullptr;
}

RequestId HttpClient::Send(HttpRequest request, Callback onDone) {
    const RequestId id = _nextId++;
    auto owned = std::make_unique<Transfer>();
    Transfer& t = *owned;
    t.id = id;
    t.onDone = std::move(onDone);
    // The reference t stays valid after this move, because only the unique_ptr changes hands and
    // not the Transfer.
    _transfers.emplace(id, std::move(owned));

    // Start may fail halfway, with a header list or handle already made, so Release frees whatever
    // there is. The transfer stays in the map, which lets Cancel withdraw a refused request too.
    if (std::string why = Start(t, request); !why.empty()) {
        Release(t);
        t.response = HttpResponse{};
        t.response.error = HttpError::Protocol;
        t.response.errorText = std::move(why);
        Debug::LogWarning("HttpClient: refused " + request.method + " " + request.url + ": " + t.response.errorText);
        _refused.push_back(id);
    }
    return id;
}

// Configures and queues the transfer; returns why it was refused, or an empty string.
std::string HttpClient::Start(Transfer& t, const HttpRequest& request) {
    const bool head = request.method == "HEAD";
    if (!head && request.method != "GET") return "unsupported method '" + request.method + "'";
    if (std::string why; !IsHttpUrl(request.url, &why)) return why;
    const CurlApi& curl = *Curl();  // IsHttpUrl loaded it
    for (const auto& [name, value] : request.headers) {
        if (!IsHeaderName(name) || !IsHeaderValue(value)) return "invalid request header '" + name + "'";
        // curl drops "Name:" with nothing after it; "Name;" is how it sends an empty value.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        // On failure slist_append returns null and leaves the old list intact, so the member is
        // replaced only on success and Release can still free the old list.
        curl_slist* grown = curl.slist_append(t.requestHeaders, line.c_str());
        if (!grown) return "out of memory";
        t.requestHeaders = grown;
    }
    if (!_multi) _multi = curl.multi_init();  // the first request makes the multi handle
    if (!_multi) return "no curl multi handle";

    t.easy = curl.easy_init();
    if (!t.easy) return "curl_easy_init failed";
    CURL* e = t.easy;
    bool ok = true;
    // Remembers the first failure: later options are still set, but ok stays false.
    auto set = [&ok](CURLcode code) { ok = ok && code == CURLE_OK; };
    set(curl.easy_setopt(e, CURLOPT_URL, request.url.c_str()));
    set(curl.easy_setopt(e, CURLOPT_PRIVATE, &t));
    set(curl.easy_setopt(e, CURLOPT_NOSIGNAL, 1L));
    // Refuse file://, ftp:// and friends, also when a server redirects to them.
    set(curl.easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https"));
    set(curl.easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https"));
    set(curl.easy_setopt(e, CURLOPT_FOLLOWLOCATION, request.followRedirects ? 1L : 0L));
    set(curl.easy_setopt(e, CURLOPT_MAXREDIRS, 10L));
    if (head)
        set(curl.easy_setopt(e, CURLOPT_NOBODY, 1L));
    else
        set(curl.easy_setopt(e, CURLOPT_HTTPGET, 1L));
    if (t.requestHeaders) set(curl.easy_setopt(e, CURLOPT_HTTPHEADER, t.requestHeaders));
    set(curl.easy_setopt(e, CURLOPT_TIMEOUT_MS, request.timeoutMs > 0 ? static_cast<long>(request.timeoutMs) : 0L));
    set(curl.easy_setopt(e, CURLOPT_SSL_VERIFYPEER, request.verifyTls ? 1L : 0L));
    set(curl.easy_setopt(e, CURLOPT_SSL_VERIFYHOST, request.verifyTls ? 2L : 0L));
    set(curl.easy_setopt(e, CURLOPT_ACCEPT_ENCODING, ""));
    set(curl.easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::OnBody));
    set(curl.easy_setopt(e, CURLOPT_WRITEDATA, &t));
    set(curl.easy_setopt(e, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader));
    set(curl.easy_setopt(e, CURLOPT_HEADERDATA, &t));
    set(curl.easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer));
    // Never run a transfer whose protocol limits or TLS settings did not take.
    if (!ok) return "curl rejected a transfer option";
    // This only queues the transfer; Poll's multi_perform drives it from here.
    if (curl.multi_add_handle(Multi(_multi), e) != CURLM_OK) return "curl_multi_add_handle failed";
    return {};
}

// The callback will not run after this. An id that is unknown or already delivered is ignored, and
// one still waiting in a list is skipped when Poll fails to find it in the map.
void HttpClient::Cancel(RequestId id) {
    const auto it = _transfers.find(id);
    if (it == _transfers.end()) return;
    Release(*it->second);
    _transfers.erase(it);
}

void HttpClient::Poll() {
    if (_polling) return;  // a callback polling again would reorder completions
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{_polling};
    _polling = true;

    // A moved-from vector has no promised content, hence the clear. Requests refused during the
    // callbacks below land in the emptied list and wait for the next Poll.
    std::vector<RequestId> ready = std::move(_refused);
    _refused.clear();

    // With only refused requests there may be no multi handle and no loaded curl. A multi handle
    // exists only once curl has loaded, so Curl() can be dereferenced inside.
    if (_multi && !_transfers.empty()) {
        const CurlApi& curl = *Curl();
        int running = 0;
        const CURLMcode mc = curl.multi_perform(Multi(_multi), &running);
        if (mc != CURLM_OK) Debug::LogError(std::string("HttpClient: curl_multi_perform: ") + curl.multi_strerror(mc));
        int left = 0;
        while (CURLMsg* msg = curl.multi_info_read(Multi(_multi), &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            const CURLcode code = msg->data.result;  // msg dies with the handle's removal
            char* priv = nullptr;
            curl.easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &priv);
            auto* t = reinterpret_cast<Transfer*>(priv);
            if (!t) continue;
            HttpResponse& r = t->response;
            curl.easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &r.status);
            r.error = Classify(code);
            if (r.error != HttpError::None) {
                // The buffer holds curl's detailed message for this transfer; when it is empty the
                // general text for the code is used.
                r.errorText = t->errorBuffer[0] ? t->errorBuffer : curl.easy_strerror(code);
            } else if (r.status >= 400) {
                // A 404 ends up with the text "HTTP 404" and keeps its headers and body for the
                // callback to read.
                r.error = HttpError::HttpStatus;
                r.errorText = "HTTP " + std::to_string(r.status);
            }
            // Frees the curl side only. The Transfer and its response stay in the map until the
            // loop below delivers them.
            Release(*t);
            ready.push_back(t->id);
        }
    }

    // Callbacks run last, so they may Send, Cancel (even a request finished in this same Poll) or throw.
    for (const RequestId id : ready) {
        // Looked up again by id, since an earlier callback may have removed it: if 4 and 5 finish
        // together and the callback of 4 cancels 5, 5 is skipped.
        const auto it = _transfers.find(id);
        if (it == _transfers.end()) continue;
        // Taken out of the map before the call, so a callback that cancels its own id finds
        // nothing and cannot destroy the response it is reading.
        std::unique_ptr<Transfer> t = std::move(it->second);
        _transfers.erase(it);
        if (!t->onDone) continue;
        try {
            t->onDone(t->response);
        } catch (const std::exception& e) {
            // Logged rather than passed on, so that one throwing callback does not cost the
            // remaining requests theirs.
            Debug::LogException(e);
        } catch (...) {
            Debug::LogCurrentException("HttpClient callback");
        }
    }
}

}  // namespace engine
