#include <transfer/Http.h>

#include "Curl.h"

#include <win32/path.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace rz::net {
namespace {

constexpr size_t kAnswerLimit = 16u << 20;
constexpr int kRedirectLimit = 5;

// Streams the pieces in order; files are opened before the first byte and read as they go.
class BodyStream {
public:
    explicit BodyStream(const std::vector<BodyPiece>& body) : body_(body) {}
    ~BodyStream() { closeFile(); }

    void rewind() {
        closeFile();
        index_ = 0;
        offset_ = 0;
        failed_ = false;
    }

    size_t read(char* buffer, size_t size) {
        size_t done = 0;
        while (done < size && index_ < body_.size()) {
            const BodyPiece& piece = body_[index_];
            if (!piece.isFile) {
                const size_t n = std::min(size - done, piece.data.size() - offset_);
                std::memcpy(buffer + done, piece.data.data() + offset_, n);
                done += n;
                offset_ += n;
                if (offset_ == piece.data.size()) next();
                continue;
            }
            if (fd_ < 0) {
                fd_ = ::open(osPath(piece.data).c_str(), O_RDONLY | O_CLOEXEC);
                if (fd_ < 0) return fail();
            }
            const ssize_t n = ::read(fd_, buffer + done, size - done);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return fail();
            if (n == 0) {
                next();
                continue;
            }
            done += static_cast<size_t>(n);
        }
        return done;
    }

    bool failed() const { return failed_; }

private:
    void next() {
        closeFile();
        ++index_;
        offset_ = 0;
    }
    void closeFile() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    size_t fail() {
        failed_ = true;
        return CURL_READFUNC_ABORT;
    }

    const std::vector<BodyPiece>& body_;
    size_t index_ = 0;
    size_t offset_ = 0;
    int fd_ = -1;
    bool failed_ = false;
};

size_t readBody(char* buffer, size_t size, size_t count, void* stream) {
    return static_cast<BodyStream*>(stream)->read(buffer, size * count);
}

size_t keepAnswer(char* data, size_t size, size_t count, void* target) {
    std::string& answer = *static_cast<std::string*>(target);
    const size_t n = size * count;
    answer.append(data, std::min(n, kAnswerLimit - std::min(kAnswerLimit, answer.size())));
    return n;
}

bool sameHost(const std::string& from, const std::string& to) {
    CURLU* a = curl_url();
    CURLU* b = curl_url();
    char* hostA = nullptr;
    char* hostB = nullptr;
    char* scheme = nullptr;
    bool same = curl_url_set(a, CURLUPART_URL, from.c_str(), 0) == CURLUE_OK &&
                curl_url_set(b, CURLUPART_URL, to.c_str(), 0) == CURLUE_OK &&
                curl_url_get(a, CURLUPART_HOST, &hostA, 0) == CURLUE_OK &&
                curl_url_get(b, CURLUPART_HOST, &hostB, 0) == CURLUE_OK &&
                curl_url_get(b, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK;
    same = same && std::strcmp(scheme, "https") == 0 && strcasecmp(hostA, hostB) == 0;
    curl_free(hostA);
    curl_free(hostB);
    curl_free(scheme);
    curl_url_cleanup(a);
    curl_url_cleanup(b);
    return same;
}

}  // namespace

long long bodyLength(const std::vector<BodyPiece>& body, std::string& error) {
    long long length = 0;
    for (const BodyPiece& piece : body) {
        if (!piece.isFile) {
            length += static_cast<long long>(piece.data.size());
            continue;
        }
        const int fd = ::open(osPath(piece.data).c_str(), O_RDONLY | O_CLOEXEC);
        struct stat st {};
        const bool ok = fd >= 0 && fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
        if (fd >= 0) ::close(fd);
        if (!ok) {
            error = "the file cannot be read: " + piece.data;
            return -1;
        }
        length += static_cast<long long>(st.st_size);
    }
    return length;
}

std::string escape(const std::string& text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const unsigned char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

bool isPlainHost(const std::string& host) {
    if (host.empty() || host.size() > 255) return false;
    for (const char c : host) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                        c == '.' || c == ':' || c == '[' || c == ']';
        if (!ok) return false;
    }
    return true;
}

bool perform(const HttpRequest& request, HttpResponse& response) {
    response = HttpResponse();
    const bool post = request.method == "POST";
    long long length = 0;
    if (post) {
        length = bodyLength(request.body, response.error);
        if (length < 0) return false;
    }
    CURL* curl = newHandle();
    if (curl == nullptr) {
        response.error = "no transfer handle";
        return false;
    }
    curl_slist* headers = nullptr;
    for (const std::string& header : request.headers) headers = curl_slist_append(headers, header.c_str());
    // libcurl would otherwise add headers of its own to a POST.
    headers = curl_slist_append(headers, "Expect:");
    if (post) headers = curl_slist_append(headers, "Transfer-Encoding:");

    BodyStream stream(request.body);
    char detail[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, detail);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_0));
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    if (!request.referrer.empty()) curl_easy_setopt(curl, CURLOPT_REFERER, request.referrer.c_str());
    if (!request.agent.empty()) curl_easy_setopt(curl, CURLOPT_USERAGENT, request.agent.c_str());
    if (!request.user.empty() || !request.password.empty()) {
        curl_easy_setopt(curl, CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BASIC));
        curl_easy_setopt(curl, CURLOPT_USERNAME, request.user.c_str());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, request.password.c_str());
    }
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, keepAnswer);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);

    std::string url = request.url;
    bool sendBody = post;
    bool ok = false;
    for (int hop = 0; hop <= kRedirectLimit; ++hop) {
        response.body.clear();
        detail[0] = '\0';
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        if (sendBody) {
            stream.rewind();
            curl_easy_setopt(curl, CURLOPT_POST, 1L);
            curl_easy_setopt(curl, CURLOPT_READFUNCTION, readBody);
            curl_easy_setopt(curl, CURLOPT_READDATA, &stream);
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(length));
        } else {
            curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
        }
        const CURLcode code = curl_easy_perform(curl);
        if (code != CURLE_OK) {
            response.error = stream.failed() ? "a file of the body could not be read" : curlError(code, detail);
            break;
        }
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
        char* location = nullptr;
        curl_easy_getinfo(curl, CURLINFO_REDIRECT_URL, &location);
        if (response.status < 300 || response.status > 399 || location == nullptr) {
            ok = true;
            break;
        }
        const std::string target = location;
        if (!sameHost(url, target)) {
            response.error = "redirect refused (only to https on the same host)";
            break;
        }
        // 307 and 308 repeat the request as it was; the others continue with a GET.
        if (response.status != 307 && response.status != 308) sendBody = false;
        url = target;
        if (hop == kRedirectLimit) response.error = "too many redirects";
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return ok;
}

}  // namespace rz::net
