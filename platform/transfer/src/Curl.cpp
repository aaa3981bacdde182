/*
 * Makes libcurl easy handles that already carry the common options, so callers add only what their
 * protocol needs, and turns result codes into error texts. The caller owns each handle and must
 * clean it up.
 */
#include "Curl.h"

#include <cstdlib>
#include <mutex>

namespace rz::net {

CURL* newHandle() {
    // Global set-up must come before the first handle and run once, even when several threads ask
    // for one together.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    CURL* curl = curl_easy_init();
    if (curl == nullptr) return nullptr;
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 30L);
    // A stalled peer ends the transfer instead of hanging the caller.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 120L);
    const char* bundle = std::getenv("SSL_CERT_FILE");
    if (bundle != nullptr && *bundle != '\0') curl_easy_setopt(curl, CURLOPT_CAINFO, bundle);
    return curl;
}

std::string curlError(CURLcode code, const char* detail) {
    std::string text = curl_easy_strerror(code);
    if (detail != nullptr && *detail != '\0') text += std::string(": ") + detail;
    return text;
}

}  // namespace rz::net
