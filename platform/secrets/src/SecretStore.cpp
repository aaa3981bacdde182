#include <secrets/SecretStore.h>

#include <libsecret/secret.h>

#include <win32/path.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <random>

namespace rz::secrets {
namespace {

const SecretSchema* schema() {
    static const SecretSchema kSchema = [] {
        SecretSchema s {};
        s.name = "jp.roroz.Secret";
        s.flags = SECRET_SCHEMA_NONE;
        s.attributes[0] = {"id", SECRET_SCHEMA_ATTRIBUTE_STRING};
        return s;
    }();
    return &kSchema;
}

// Only a configured session bus is asked: without one the service could not answer anyway, and
// asking would try to start a bus.
bool serviceConfigured() {
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    return bus != nullptr && *bus != '\0';
}

void setError(std::string* error, const std::string& text) {
    if (error != nullptr) *error = text;
}

std::string configHome() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg != nullptr && *xdg == '/') return xdg;
    const char* home = std::getenv("HOME");
    return std::string(home != nullptr ? home : "") + "/.config";
}

// A folder of this user that nobody else may use; made (0700) when missing and `create` is set.
bool privateFolder(const std::string& path, bool create, std::string* error) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0) {
        if (errno != ENOENT || !create || mkdir(path.c_str(), 0700) != 0 || lstat(path.c_str(), &st) != 0) {
            setError(error, create ? "the secret folder cannot be made: " + path : "no secret folder: " + path);
            return false;
        }
    }
    if (!S_ISDIR(st.st_mode) || st.st_uid != geteuid() || (st.st_mode & 077) != 0) {
        setError(error, "the secret folder may be used by others or is no folder of this user: " + path);
        return false;
    }
    return true;
}

std::string secretFolder(bool create, std::string* error) {
    const std::string config = configHome();
    if (create) mkdir(config.c_str(), 0700);
    const std::string product = config + "/ROROZ";
    struct stat st {};
    if (lstat(product.c_str(), &st) != 0 && (!create || mkdir(product.c_str(), 0700) != 0)) {
        setError(error, create ? "the secret folder cannot be made: " + product : "no secret folder: " + product);
        return std::string();
    }
    const std::string folder = product + "/secrets";
    return privateFolder(folder, create, error) ? folder : std::string();
}

bool storeFile(const std::string& id, const std::string& secret, std::string* error) {
    const std::string folder = secretFolder(true, error);
    if (folder.empty()) return false;
    std::string temp = folder + "/." + id + ".XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0) {
        setError(error, "the secret file cannot be written: " + folder);
        return false;
    }
    bool ok = fchmod(fd, 0600) == 0;
    size_t done = 0;
    while (ok && done < secret.size()) {
        const ssize_t n = write(fd, secret.data() + done, secret.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += static_cast<size_t>(n);
    }
    ok = ok && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    ok = ok && rename(temp.c_str(), (folder + "/" + id).c_str()) == 0;
    if (!ok) {
        unlink(temp.c_str());
        setError(error, "the secret file cannot be written: " + folder + "/" + id);
    }
    return ok;
}

// 1 found, 0 absent, -1 refused or unreadable.
int lookupFile(const std::string& id, std::string& secret, std::string* error) {
    const std::string folder = secretFolder(false, error);
    if (folder.empty()) return 0;
    const std::string path = folder + "/" + id;
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return 0;
        setError(error, "the secret file cannot be read: " + path);
        return -1;
    }
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != geteuid() || (st.st_mode & 077) != 0) {
        close(fd);
        setError(error, "the secret file may be read by others: " + path);
        return -1;
    }
    std::string text;
    char buffer[256];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            close(fd);
            if (n < 0) {
                setError(error, "the secret file cannot be read: " + path);
                return -1;
            }
            break;
        }
        text.append(buffer, static_cast<size_t>(n));
    }
    secret.swap(text);
    return 1;
}

}  // namespace

bool isValidId(const std::string& id) {
    if (id.empty() || id.size() > 64) return false;
    for (const char c : id) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!ok) return false;
    }
    return true;
}

std::string newId(const std::string& prefix) {
    std::random_device device;
    for (;;) {
        char text[17];
        std::snprintf(text, sizeof text, "%08x%08x", device(), device());
        const std::string id = (isValidId(prefix) && prefix.size() < 40 ? prefix + "-" : std::string()) + text;
        std::string existing;
        if (!lookup(id, existing)) return id;
    }
}

bool store(const std::string& id, const std::string& secret, std::string* error) {
    if (!isValidId(id)) {
        setError(error, "invalid secret id");
        return false;
    }
    if (serviceConfigured()) {
        GError* failure = nullptr;
        const std::string label = "ROROZ " + id;
        if (secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(), nullptr,
                                       &failure, "id", id.c_str(), nullptr)) {
            return true;
        }
        if (failure != nullptr) g_error_free(failure);
    }
    return storeFile(id, secret, error);
}

bool lookup(const std::string& id, std::string& secret, std::string* error) {
    if (!isValidId(id)) {
        setError(error, "invalid secret id");
        return false;
    }
    if (serviceConfigured()) {
        GError* failure = nullptr;
        gchar* found = secret_password_lookup_sync(schema(), nullptr, &failure, "id", id.c_str(), nullptr);
        if (failure != nullptr) g_error_free(failure);
        if (found != nullptr) {
            secret = found;
            secret_password_free(found);
            return true;
        }
    }
    const int result = lookupFile(id, secret, error);
    if (result == 0) setError(error, "no secret under id " + id);
    return result == 1;
}

bool remove(const std::string& id) {
    if (!isValidId(id)) return false;
    if (serviceConfigured()) {
        GError* failure = nullptr;
        secret_password_clear_sync(schema(), nullptr, &failure, "id", id.c_str(), nullptr);
        if (failure != nullptr) g_error_free(failure);
    }
    const std::string folder = secretFolder(false, nullptr);
    if (folder.empty()) return true;
    return unlink((folder + "/" + id).c_str()) == 0 || errno == ENOENT;
}

bool othersMayRead(const std::string& path) {
    struct stat st {};
    if (stat(osPath(path).c_str(), &st) != 0) return true;
    return st.st_uid != geteuid() || (st.st_mode & 044) != 0;
}

}  // namespace rz::secrets
