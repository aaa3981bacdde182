// Wendle without a storage service: registers nothing and says so. The password arrives on the
// descriptor that "--pass-fd=" names; the record names its length and a checksum, never the text.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

// FNV-1a: enough for a test to see that the right password arrived, without recording it.
uint32_t checksum(const std::string& text) {
    uint32_t hash = 2166136261u;
    for (const unsigned char c : text) hash = (hash ^ c) * 16777619u;
    return hash;
}

std::string readDescriptor(int fd) {
    std::string text;
    char buffer[512];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        text.append(buffer, static_cast<size_t>(n));
        if (text.size() > 4096) break;
    }
    close(fd);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    std::string record;
    std::string password;
    bool passwordGiven = false;
    for (int i = 1; i < argc; ++i) {
        record += std::string(argv[i]) + "\n";
        if (std::strncmp(argv[i], "--pass-fd=", 10) == 0) {
            const int fd = std::atoi(argv[i] + 10);
            if (fd >= 3 && fcntl(fd, F_GETFD) != -1) {
                password = readDescriptor(fd);
                passwordGiven = true;
            }
        }
    }
    if (passwordGiven) {
        char line[64];
        std::snprintf(line, sizeof line, "password: %zu bytes, checksum %08x\n", password.size(), checksum(password));
        record += line;
    }
    std::puts("Wendle: this build has no storage registration; nothing was registered.");
    const char* recordFile = std::getenv("WENDLE_RECORD");
    if (recordFile != nullptr && *recordFile != '\0') {
        const int fd = open(recordFile, O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) {
            record += "--\n";
            if (write(fd, record.data(), record.size()) < 0) std::perror("Wendle: record");
            close(fd);
        }
    }
    const char* code = std::getenv("WENDLE_EXIT");
    return code != nullptr ? std::atoi(code) : 0;
}
