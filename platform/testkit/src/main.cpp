// Test main: every test program runs in its own sandbox. HOME, the XDG roots (the runtime folder
// too) and TMPDIR point into it, so no test touches the real home; the folder is removed at the
// end unless ROROZ_KEEP_TEST_TMP is set. A program started by hand gets the build's application
// folder, as CTest gives it, unless ROROZ_APP_DIR names another.
#include <testkit/testkit.h>

#include <cstdlib>
#include <ftw.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace rz::test::detail {
extern std::string g_sandbox;
}

namespace {

int removeEntry(const char* path, const struct stat*, int, struct FTW*) { return ::remove(path); }

void setupSandbox() {
    const char* base = std::getenv("TMPDIR");
    std::string tmpl = std::string(base && *base ? base : "/tmp") + "/roroz-test-XXXXXX";
    std::string buf = tmpl;
    if (!::mkdtemp(buf.data())) {
        std::perror("mkdtemp");
        std::exit(2);
    }
    rz::test::detail::g_sandbox = buf;
    for (const char* sub : {"/home", "/home/.config", "/home/.local", "/home/.local/share", "/tmp", "/work", "/run"})
        ::mkdir((buf + sub).c_str(), 0700);
    ::setenv("HOME", (buf + "/home").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (buf + "/home/.config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (buf + "/home/.local/share").c_str(), 1);
    ::setenv("TMPDIR", (buf + "/tmp").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (buf + "/run").c_str(), 1);
    ::setenv("ROROZ_APP_DIR", ROROZ_TEST_APP_DIR, 0);
}

}  // namespace

int main(int argc, char** argv) {
    // A child started by a test inherits the sandbox of its parent.
    const char* inherited = std::getenv("ROROZ_TEST_SANDBOX");
    bool owner = !(inherited && *inherited);
    if (owner) {
        setupSandbox();
        ::setenv("ROROZ_TEST_SANDBOX", rz::test::detail::g_sandbox.c_str(), 1);
    } else {
        rz::test::detail::g_sandbox = inherited;
    }
    testing::InitGoogleTest(&argc, argv);
    int rc = RUN_ALL_TESTS();
    if (owner && !std::getenv("ROROZ_KEEP_TEST_TMP"))
        ::nftw(rz::test::detail::g_sandbox.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
    return rc;
}
