#include <brume/BrumeException.h>
#include <testkit/testkit.h>

#include <cstdlib>
#include <string>

namespace {
class DerivedException : public BrumeException {
public:
    DerivedException() { setWhat("派生"); }
};
}  // namespace

TEST(BrumeException, TextsByConstruction) {
    EXPECT_STREQ(BrumeException().what(), "Brume.DLL内で例外が発生しました。");
    EXPECT_STREQ(BrumeException(std::string()).what(), "");
    const char* text = "テキスト";
    EXPECT_STREQ(BrumeException(text).what(), "テキスト");
    DerivedException derived;
    BrumeException copy(derived);
    EXPECT_STREQ(copy.what(), "派生");
    BrumeException assigned;
    assigned = derived;
    EXPECT_STREQ(assigned.what(), "派生");
}

namespace {
// Thrown as the program ends, after the statics made during the run have gone: a worker's thread
// that the end has not yet stopped does this.
void throwAtTheEnd() {
    try {
        throw BrumeException();
    } catch (const BrumeException& e) {
        if (std::string(e.what()) != "Brume.DLL内で例外が発生しました。") std::_Exit(3);
    }
}
}  // namespace

TEST(BrumeExceptionDeathTest, OneThrownAsTheProgramEndsStillHasItsText) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            std::atexit(throwAtTheEnd);
            BrumeException first;  // its default text made now, after the handler was registered
            (void)first;
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}
