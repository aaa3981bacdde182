// What the HTTP and FTP sides share: libcurl's one-time set-up and the options every handle gets.
#pragma once

#include <curl/curl.h>

#include <string>

namespace rz::net {

// A new easy handle with the common options (verified TLS, the CA bundle, no signals, time-outs).
CURL* newHandle();

// libcurl's text for `code`, for error texts.
std::string curlError(CURLcode code, const char* detail);

}  // namespace rz::net
