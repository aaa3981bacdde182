// A shell that a test leaves running (one that failed before its end, or whose end was not waited
// for) is ended with the test: left on the screen, its windows would be found, and its dialogs would
// take the keys, in the tests after it.
#include "../../support/TestEdition.h"

#include <testkit/processes.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

namespace {

class LeftShells : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo& test) override {
        const std::vector<int> left = rz::test::endChildProcesses(tarrow_test::kShell);
        for (int id : left)
            std::printf("[ left     ] %s.%s left its shell running (process %d); ended\n", test.test_suite_name(),
                        test.name(), id);
        if (!left.empty()) std::fflush(stdout);
    }
};

const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new LeftShells);
    return true;
}();

}  // namespace
