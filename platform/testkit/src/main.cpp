// Test main: every test program runs in its own sandbox (see sandbox.h); the folder is removed at
// the end unless ROROZ_KEEP_TEST_TMP is set. A program started by hand gets the build's
// application folder, as CTest gives it, unless ROROZ_APP_DIR names another.
#include <testkit/sandbox.h>
#include <testkit/testkit.h>

#include <cstdlib>
#include <string>

namespace rz::test::detail {
extern std::string g_sandbox;
}

int main(int argc, char** argv) {
    // A child started by a test inherits the sandbox of its parent.
    const char* inherited = std::getenv("ROROZ_TEST_SANDBOX");
    bool owner = !(inherited && *inherited);
    if (owner) {
        rz::test::detail::g_sandbox = rz::test::makeSandbox(ROROZ_TEST_APP_DIR);
        ::setenv("ROROZ_TEST_SANDBOX", rz::test::detail::g_sandbox.c_str(), 1);
    } else {
        rz::test::detail::g_sandbox = inherited;
    }
    testing::InitGoogleTest(&argc, argv);
    int rc = RUN_ALL_TESTS();
    if (owner && !std::getenv("ROROZ_KEEP_TEST_TMP")) rz::test::removeSandbox(rz::test::detail::g_sandbox);
    return rc;
}
