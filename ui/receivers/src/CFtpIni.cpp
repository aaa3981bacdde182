#include <tarrow/CFtpIni.h>

#include <secrets/SecretStore.h>

#include <win32/debug.h>
#include <win32/fileapi.h>

#include <cstring>
#include <vector>

namespace {

const char kSecretPrefix[] = "{secret}";
constexpr size_t kLineLimit = 127;

int refuse(std::string* message, const std::string& text) {
    if (message != nullptr) *message = text;
    return -1;
}

}  // namespace

CFtpIni::CFtpIni() {
    m_server[0] = m_id[0] = m_pw[0] = m_ftpPath[0] = m_pcPath[0] = '\0';
}

int CFtpIni::load(const char* path, std::string* message) {
    std::string content;
    if (path == nullptr || !rz::readWholeFile(path, content)) {
        return refuse(message, std::string("the settings file cannot be opened: ") + (path != nullptr ? path : ""));
    }
    struct Field {
        const char* key;
        char* target;
        size_t size;
        std::string value;
        bool seen;
    };
    Field fields[] = {{"Server", m_server, sizeof m_server, {}, false},
                      {"ID", m_id, sizeof m_id, {}, false},
                      {"PW", m_pw, sizeof m_pw, {}, false},
                      {"FtpPath", m_ftpPath, sizeof m_ftpPath, {}, false},
                      {"PcPath", m_pcPath, sizeof m_pcPath, {}, false}};
    Field& password = fields[2];

    std::vector<std::string> lines;
    for (size_t start = 0; start < content.size();) {
        const size_t end = content.find('\n', start);
        lines.push_back(content.substr(start, end == std::string::npos ? std::string::npos : end - start));
        start = end == std::string::npos ? content.size() : end + 1;
    }
    std::vector<size_t> plainPasswordLines;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string line = lines[i];
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t equals = line.find('=');
        const std::string key = line.substr(0, equals);
        const std::string value = equals == std::string::npos ? std::string() : line.substr(equals + 1);
        if (line.size() > kLineLimit) {
            return refuse(message, "line " + std::to_string(i + 1) + " (" + key.substr(0, 32) +
                                       ") of the settings file is longer than 127 bytes");
        }
        for (Field& field : fields) {
            if (key != field.key) continue;
            if (value.size() >= field.size) {
                return refuse(message, "the value of " + key + " is longer than " + std::to_string(field.size - 1) +
                                           " bytes");
            }
            field.value = value;
            field.seen = true;
            if (&field == &password && !value.empty() && value.compare(0, std::strlen(kSecretPrefix), kSecretPrefix) != 0) {
                plainPasswordLines.push_back(i);
            }
        }
    }

    const bool plain = password.seen && !password.value.empty() &&
                       password.value.compare(0, std::strlen(kSecretPrefix), kSecretPrefix) != 0;
    if (password.seen && !plain && !password.value.empty()) {
        std::string error;
        std::string secret;
        if (!rz::secrets::lookup(password.value.substr(std::strlen(kSecretPrefix)), secret, &error)) {
            return refuse(message, "the password of PW cannot be read from the secret store: " + error);
        }
        if (secret.size() >= password.size) return refuse(message, "the value of PW is longer than 63 bytes");
        password.value = secret;
    }
    if (!plainPasswordLines.empty()) {
        if (rz::secrets::othersMayRead(path)) {
            return refuse(message, std::string("the settings file holds a plain password (PW) and others may read it: ") + path);
        }
        // Only the stored value's reference remains in the file; earlier plain lines are replaced too.
        std::string error;
        const std::string id = rz::secrets::newId("ftp");
        const std::string secret = plain ? password.value : std::string();
        bool moved = plain && rz::secrets::store(id, secret, &error);
        if (moved) {
            std::string rewritten;
            for (size_t i = 0; i < lines.size(); ++i) {
                bool replace = false;
                for (const size_t index : plainPasswordLines) replace = replace || index == i;
                const bool cr = !lines[i].empty() && lines[i].back() == '\r';
                rewritten += replace ? std::string("PW=") + kSecretPrefix + id + (cr ? "\r" : "") : lines[i];
                if (i + 1 < lines.size() || (!content.empty() && content.back() == '\n')) rewritten += '\n';
            }
            moved = rz::writeFileAtomic(path, rewritten);
            if (!moved) {
                rz::secrets::remove(id);
                error = "the settings file cannot be rewritten";
            }
        }
        if (!moved) OutputDebugString(("CFtpIni: the plain password stays in the settings file: " + error + "\n").c_str());
    }
    for (Field& field : fields) {
        if (field.seen) std::memcpy(field.target, field.value.c_str(), field.value.size() + 1);
    }
    return 0;
}
