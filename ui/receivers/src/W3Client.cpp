#include <tarrow/W3Client.h>

#include <transfer/Http.h>

#include <win32/debug.h>
#include <win32/path.h>
#include <win32/registry.h>

#include <cstring>

namespace {

const char kBoundary[] = "--MULTI-PARTS-FORM-DATA-BOUNDARY";
const char kMachineKey[] = "SOFTWARE\\Orvane\\Quibo";

std::string text(const char* value) { return value != nullptr ? value : ""; }

bool hasHeaderBreakers(const std::string& value) { return value.find_first_of("\"\r\n") != std::string::npos; }

// A path on the server: starts with '/', nothing that would end the request line or a header.
bool isObjectPath(const std::string& object) {
    if (object.empty() || object[0] != '/') return false;
    for (const unsigned char c : object) {
        if (c <= 0x20 || c == 0x7F) return false;
    }
    return true;
}

}  // namespace

W3Client::W3Client() = default;
W3Client::~W3Client() = default;

bool W3Client::plainTransferAllowed() {
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, kMachineKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    BYTE data[16] = {};
    DWORD size = sizeof data - 1;
    DWORD type = 0;
    const bool read = RegQueryValueEx(key, "AllowPlainHttp", nullptr, &type, data, &size) == ERROR_SUCCESS;
    RegCloseKey(key);
    if (!read) return false;
    if (type == REG_DWORD) {
        DWORD value = 0;
        std::memcpy(&value, data, sizeof value);
        return value == 1;
    }
    return type == REG_SZ && std::strcmp(reinterpret_cast<const char*>(data), "1") == 0;
}

void W3Client::fail(const char* failure) { OutputDebugString((std::string("W3Client: ") + failure + "\n").c_str()); }

bool W3Client::connect(const char* server, int port, const char* user, const char* password, int kind,
                       const char* agent) {
    close();
    const std::string host = text(server);
    if (kind < FTP || kind > HTTPS || port < 0 || port > 65535 || !rz::net::isPlainHost(host) ||
        host.find(':') != std::string::npos) {
        fail("connect failed...");
        return false;
    }
    if (kind != HTTPS) {
        if (!plainTransferAllowed() && kind == HTTP) {
            fail("connect failed... (plain HTTP is not allowed)");
            return false;
        }
        if (plainTransferAllowed()) fail("warning: transfer without TLS allowed by AllowPlainHttp");
    }
    const int defaults[] = {21, 80, 443};
    const int usedPort = port != 0 ? port : defaults[kind];
    if (kind == FTP) {
        auto ftp = std::make_unique<rz::net::FtpSession>();
        if (!ftp->open(host + ":" + std::to_string(usedPort), text(user), text(password), plainTransferAllowed())) {
            fail(("connect failed... " + ftp->error()).c_str());
            return false;
        }
        m_ftp = std::move(ftp);
    }
    m_server = host;
    m_port = usedPort;
    m_kind = kind;
    m_user = text(user);
    m_password = text(password);
    m_agent = text(agent);
    m_connected = true;
    clearPostArguments();
    return true;
}

bool W3Client::request(const char* object, int kind, const char* referrer) {
    m_answered = false;
    m_answer.clear();
    m_answerRead = 0;
    if (!m_connected) {
        fail("handle not opened...");
        return false;
    }
    bool ok = false;
    switch (kind) {
    case GET: ok = requestGet(object, referrer); break;
    case POST: ok = requestPost(object, referrer); break;
    case POST_MULTIPARTS: ok = requestPostMultiparts(object, referrer); break;
    default: fail("request failed..."); return false;
    }
    if (ok) m_lastObject = text(object);
    return ok;
}

bool W3Client::send(const std::string& method, const std::string& object, const std::string& referrer,
                    std::vector<std::string> headers, std::vector<std::pair<bool, std::string>> body) {
    if (m_kind == FTP || !isObjectPath(object) || referrer.find_first_of("\r\n") != std::string::npos) {
        fail("request failed...");
        return false;
    }
    rz::net::HttpRequest request;
    request.method = method;
    request.url = std::string(m_kind == HTTPS ? "https://" : "http://") + m_server + ":" + std::to_string(m_port) + object;
    headers.insert(headers.begin(), "Accept: */*");
    request.headers = std::move(headers);
    request.referrer = referrer;
    request.agent = m_agent;
    request.user = m_user;
    request.password = m_password;
    for (auto& piece : body) request.body.push_back({piece.first, std::move(piece.second)});
    rz::net::HttpResponse response;
    if (!rz::net::perform(request, response)) {
        fail(("request failed " + response.error).c_str());
        return false;
    }
    if (response.status < 200 || response.status > 299) {
        fail(("request failed: status " + std::to_string(response.status)).c_str());
        return false;
    }
    m_answer = std::move(response.body);
    m_answered = true;
    return true;
}

bool W3Client::requestGet(const char* object, const char* referrer) {
    return send("GET", text(object), text(referrer), {}, {});
}

bool W3Client::requestPost(const char* object, const char* referrer) {
    std::string body;
    for (const PostArgument& argument : m_postArguments) {
        if (!body.empty()) body += '&';
        body += rz::net::escape(argument.name) + "=" + rz::net::escape(argument.value);
    }
    return send("POST", text(object), text(referrer), {"Content-Type: application/x-www-form-urlencoded"},
                {{false, body}});
}

bool W3Client::requestPostMultiparts(const char* object, const char* referrer) {
    std::vector<std::pair<bool, std::string>> body;
    for (const PostArgument& argument : m_postArguments) {
        if (hasHeaderBreakers(argument.name)) {
            fail("request failed (a field name holds a quote or a line break)");
            return false;
        }
        if (!argument.isFile) {
            body.push_back({false, "--" + std::string(kBoundary) + "\r\nContent-Disposition: form-data; name=\"" +
                                       argument.name + "\"\r\n\r\n" + argument.value + "\r\n"});
            continue;
        }
        // The server gets the file's name, never the folders it lies in here.
        const std::string name = rz::fileName(argument.value);
        if (name.empty() || hasHeaderBreakers(name)) {
            fail("request failed (a file name is empty or holds a quote or a line break)");
            return false;
        }
        body.push_back({false, "--" + std::string(kBoundary) + "\r\nContent-Disposition: form-data; name=\"" +
                                   argument.name + "\"; filename=\"" + name + "\"\r\n\r\n"});
        body.push_back({true, argument.value});
        body.push_back({false, "\r\n"});
    }
    body.push_back({false, "--" + std::string(kBoundary) + "--\r\n"});
    return send("POST", text(object), text(referrer),
                {"Content-Type: multipart/form-data; boundary=" + std::string(kBoundary)}, std::move(body));
}

void W3Client::addPostArgument(const char* name, const char* value, bool isFile) {
    m_postArguments.push_back({text(name), text(value), isFile});
}

void W3Client::clearPostArguments() { m_postArguments.clear(); }

int W3Client::response(unsigned char* buffer, int size) {
    if (!m_answered) {
        fail("connection failed...");
        return 0;
    }
    if (buffer == nullptr || size <= 0) return 0;
    const size_t n = std::min(static_cast<size_t>(size), m_answer.size() - m_answerRead);
    std::memcpy(buffer, m_answer.data() + m_answerRead, n);
    m_answerRead += n;
    return static_cast<int>(n);
}

void W3Client::close() {
    m_answered = false;
    m_answer.clear();
    m_answerRead = 0;
    if (m_ftp) m_ftp->close();
    m_ftp.reset();
    m_connected = false;
}
