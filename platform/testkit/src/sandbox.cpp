#include <testkit/sandbox.h>

#include <cstdio>
#include <cstdlib>
#include <ftw.h>
#include <sys/stat.h>

namespace {
int removeEntry(const char* path, const struct stat*, int, struct FTW*) { return ::remove(path); }
}  // namespace

namespace rz::test {

std::string makeSandbox(const char* appDir) {
    const char* base = std::getenv("TMPDIR");
    std::string buf = std::string(base && *base ? base : "/tmp") + "/roroz-test-XXXXXX";
    if (!::mkdtemp(buf.data())) {
        std::perror("mkdtemp");
        std::exit(2);
    }
    for (const char* sub : {"/home", "/home/.config", "/home/.local", "/home/.local/share", "/tmp", "/work", "/run"})
        ::mkdir((buf + sub).c_str(), 0700);
    ::setenv("HOME", (buf + "/home").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (buf + "/home/.config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (buf + "/home/.local/share").c_str(), 1);
    ::setenv("TMPDIR", (buf + "/tmp").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (buf + "/run").c_str(), 1);
    ::setenv("ROROZ_APP_DIR", appDir, 0);
    return buf;
}

void removeSandbox(const std::string& folder) {
    if (!folder.empty()) ::nftw(folder.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
}

}  // namespace rz::test
