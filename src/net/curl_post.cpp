/*
 * Sends an HTTP POST through a libcurl that is opened at run time. InstallCurl registers CurlPost
 * with Http, and the first post makes LoadCurl open the library and fill a table of function
 * pointers that later posts share. Each post uses its own handle and blocks until the transfer
 * ends, fails, times out or is aborted through the request's flag.
 */
#include "net/curl_post.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <memory>
#include <mutex>

#include "platform/http.h"

namespace eng::net {
namespace {

// libcurl and its TLS, Kerberos and LDAP libraries are a third of what the game links: they
// are loaded on the first post, not at every start, and a machine without libcurl posts
// nothing (each post fails, as when the collector cannot be reached).
struct Curl {
    // decltype takes just the type from the header and makes no reference to the function, so the
    // program links without libcurl.
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_easy_init) init = nullptr;
    decltype(&curl_easy_cleanup) cleanup = nullptr;
    decltype(&curl_easy_setopt) setopt = nullptr;
    decltype(&curl_easy_perform) perform = nullptr;
    decltype(&curl_easy_getinfo) getinfo = nullptr;
    decltype(&curl_easy_strerror) strerror = nullptr;
    decltype(&curl_slist_append) slistAppend = nullptr;
    decltype(&curl_slist_free_all) slistFreeAll = nullptr;
};

// F is deduced from the field passed in, so the untyped address from dlsym gets exactly that
// field's function type.
template <typename F>
bool Resolve(void* library, const char* name, F& out) {
    out = reinterpret_cast<F>(dlsym(library, name));
    return out != nullptr;
}

const Curl* LoadCurl() {
    // A static local is initialised once even when several threads post at the same time, so the
    // global init cannot run twice. A failed load is remembered too: later posts get null without
    // another try.
    static const Curl* loaded = []() -> const Curl* {
        // RTLD_NOW binds the library's functions here, so an unresolved one fails the load and not
        // a later post. The library is never closed, because the stored pointers lead into it.
        void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!library) return nullptr;
        static Curl c;
        const bool all = Resolve(library, "curl_global_init", c.globalInit) &&
                         Resolve(library, "curl_easy_init", c.init) &&
                         Resolve(library, "curl_easy_cleanup", c.cleanup) &&
                         Resolve(library, "curl_easy_setopt", c.setopt) &&
                         Resolve(library, "curl_easy_perform", c.perform) &&
                         Resolve(library, "curl_easy_getinfo", c.getinfo) &&
                         Resolve(library, "curl_easy_strerror", c.strerror) &&
                         Resolve(library, "curl_slist_append", c.slistAppend) &&
                         Resolve(library, "curl_slist_free_all", c.slistFreeAll);
        // The check of `all` comes first, since globalInit may still be null when a name was not
        // found.
        if (!all || c.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) return nullptr;
        return &c;
    }();
    return loaded;
}

// libcurl treats any result other than the size it offered as a write error and ends the transfer.
// Without this callback it would print the reply body to standard output.
size_t IgnoreBody(char*, size_t size, size_t count, void*) {
    return size * count;
}

// A nonzero result makes libcurl stop the transfer, and CurlPost then returns status 0 with
// libcurl's error text. A null flag means the request cannot be aborted.
int CheckAbort(void* flag, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* abort = static_cast<const std::atomic<bool>*>(flag);
    return abort && abort->load() ? 1 : 0;
}

// Status 0 means no HTTP reply was obtained, and the text says why. An HTTP error still counts as
// a completed transfer: a 500 comes back as status 500 with no error text.
Http::Reply CurlPost(const Http::Request& request) {
    const Curl* api = LoadCurl();
    if (!api) return {0, "libcurl could not be loaded"};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(api->init(), api->cleanup);
    if (!curl) return {0, "libcurl could not start a transfer"};
    const std::string header = "Content-Type: " + request.contentType;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(
        api->slistAppend(nullptr, header.c_str()), api->slistFreeAll);
    CURL* c = curl.get();
    api->setopt(c, CURLOPT_URL, request.url.c_str());
    api->setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    api->setopt(c, CURLOPT_HTTPHEADER, headers.get());
    // libcurl keeps this pointer and does not copy the body, so the request must stay unchanged
    // until perform returns. The explicit size below lets the body hold zero bytes.
    api->setopt(c, CURLOPT_POSTFIELDS, request.body.data());
    api->setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    // setopt is variadic, so the argument must be a real long; nothing converts it. libcurl reads
    // 0 here as no time limit.
    api->setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    api->setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.timeout.count()));
    // Worker threads: no signals for timeouts.
    api->setopt(c, CURLOPT_NOSIGNAL, 1L);
    api->setopt(c, CURLOPT_WRITEFUNCTION, &IgnoreBody);
    // libcurl calls the progress callback only while NOPROGRESS is 0; without this line the abort
    // flag would never be looked at.
    api->setopt(c, CURLOPT_NOPROGRESS, 0L);
    api->setopt(c, CURLOPT_XFERINFOFUNCTION, &CheckAbort);
    api->setopt(c, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(request.abort));
    const CURLcode result = api->perform(c);
    if (result != CURLE_OK) return {0, api->strerror(result)};
    long status = 0;
    api->getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    return {static_cast<int>(status), {}};
}

}  // namespace

void InstallCurl() {
    Http::Install(&CurlPost);
}

}  // namespace eng::net
