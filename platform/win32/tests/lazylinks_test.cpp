// Entries to outside libraries opened on first use (win32/lazylinks.h), over a tiny library that
// calls a tiny outside one through them (tests/lazy/): nothing is mapped before the first call,
// every way of passing arguments arrives whole, a function that cannot be found ends the process
// with a message instead of calling anything, and the caller outlives its freeing once it has
// opened the outside library, which may call back into it.
#include "child_process.h"

#include <testkit/testkit.h>

#include <win32/module.h>

#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#if defined(RZ_LAZY_USER)

namespace {

template <typename F>
F function(HMODULE module, const char* name) {
    return reinterpret_cast<F>(GetProcAddress(module, name));
}

TEST(LazyLinks, OutsideLibraryMappedOnFirstCallAndArgumentsArriveWhole) {
    HMODULE user = LoadLibrary(RZ_LAZY_USER);
    ASSERT_NE(user, nullptr);
    auto count = function<int (*)()>(user, "user_count");
    auto integers = function<long (*)()>(user, "user_integers");
    auto mixed = function<double (*)()>(user, "user_mixed");
    auto listed = function<double (*)()>(user, "user_listed");
    auto triple = function<long (*)()>(user, "user_triple");
    ASSERT_TRUE(count && integers && mixed && listed && triple);
    EXPECT_EQ(GetModuleHandle(RZ_LAZY_OUTSIDE), nullptr) << "mapped before any call";

    // The first call of each entry goes through the binder, the second straight to the function:
    // both must see the same arguments, from several threads at once.
    std::vector<std::thread> threads;
    std::vector<int> wrong(8, 0);
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < 2; ++round) {
                wrong[t] += integers() != 1 + 4 + 9 + 16 + 25 + 36 + 49 + 64;
                wrong[t] += mixed() != 0.5 + 30.0 + 25.0 + 1.0 + 2.0 + 3.0 + 4.0 + 5.0 + 125.0 + 625.0 + 7.0;
                wrong[t] += listed() != 1.5 + 5.0 + 12.0;
                wrong[t] += triple() != 7 * 10000 + 14 * 100 + 21;
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (int t = 0; t < 8; ++t) EXPECT_EQ(wrong[t], 0) << "thread " << t;
    EXPECT_EQ(count(), 8 * 2 * 4);
    EXPECT_NE(GetModuleHandle(RZ_LAZY_OUTSIDE), nullptr) << "not mapped after the calls";
    FreeLibrary(user);
}

// Run as a child: the call of a function the outside library lacks must not return.
TEST(LazyLinksChild, MissingFunction) {
    if (!rz::test::isChild("lazy-missing")) GTEST_SKIP() << "runs only as a child";
    HMODULE user = LoadLibrary(RZ_LAZY_USER);
    auto absent = user ? function<int (*)()>(user, "user_absent") : nullptr;
    if (absent == nullptr) std::exit(3);
    absent();
    std::exit(0);
}

TEST(LazyLinks, MissingFunctionEndsTheProcess) {
    rz::test::ScopedEnvironment role({{"RZ_CHILD_ROLE", "lazy-missing"}});
    std::string standardError;
    const int status =
        rz::test::runProcess({rz::test::selfExe(), "--gtest_filter=LazyLinksChild.MissingFunction"}, standardError);
    EXPECT_EQ(status, -1) << "the call returned (0) or the library was not loaded (3)";
    EXPECT_NE(standardError.find("probe_absent"), std::string::npos) << standardError;
}

// Run as a child: the outside library calls back into the user after the user was freed.
TEST(LazyLinksChild, KeptCallback) {
    if (!rz::test::isChild("lazy-kept")) GTEST_SKIP() << "runs only as a child";
    HMODULE user = LoadLibrary(RZ_LAZY_USER);
    auto keep = user ? function<void (*)()>(user, "user_keep") : nullptr;
    if (keep == nullptr) std::exit(3);
    keep();
    FreeLibrary(user);
    HMODULE outside = GetModuleHandle(RZ_LAZY_OUTSIDE);
    auto call = outside ? function<int (*)()>(outside, "probe_call_kept") : nullptr;
    if (call == nullptr) std::exit(4);
    std::exit(call());
}

TEST(LazyLinks, CallerOutlivesItsFreeingOnceItOpenedTheOutsideLibrary) {
    rz::test::ScopedEnvironment role({{"RZ_CHILD_ROLE", "lazy-kept"}});
    std::string standardError;
    const int status =
        rz::test::runProcess({rz::test::selfExe(), "--gtest_filter=LazyLinksChild.KeptCallback"}, standardError);
    EXPECT_EQ(status, 42) << "the callback's answer; 3 or 4: a library or function not found" << standardError;
}

}  // namespace

#endif
