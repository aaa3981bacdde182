// One HTTP(S) request over libcurl. The body is a list of pieces, texts and files, streamed in
// order; every file is opened and measured before anything is sent, so an unreadable file fails
// without a connection. Credentials go to libcurl as options, never into the URL. TLS peers are
// verified. A redirect is followed only to https on the same host (at most five times).
#pragma once

#include <string>
#include <vector>

namespace rz::net {

struct BodyPiece {
    bool isFile = false;
    std::string data;  // the bytes, or a file's program path
};

struct HttpRequest {
    std::string method = "GET";  // "GET" or "POST"
    std::string url;             // scheme://host[:port]/path, no credentials
    std::vector<std::string> headers;  // "Name: value", without CR LF
    std::string referrer;
    std::string agent;
    std::string user;
    std::string password;
    std::vector<BodyPiece> body;  // POST only
};

struct HttpResponse {
    long status = 0;       // the last answer's status, 0 when none came
    std::string body;      // the answer's bytes (at most 16 MB are kept)
    std::string error;     // why it failed, without credentials
};

// Sends the request; true when an answer came (whatever its status).
bool perform(const HttpRequest& request, HttpResponse& response);

// The body's length, or -1 (with `error`) when one of its files cannot be read.
long long bodyLength(const std::vector<BodyPiece>& body, std::string& error);

// `text` percent-encoded as a form value (unreserved bytes kept, space as "%20").
std::string escape(const std::string& text);

// Whether `host` is a plain host name or address with an optional ":port" (nothing a URL could
// read as a path, credentials or another part).
bool isPlainHost(const std::string& host);

}  // namespace rz::net
