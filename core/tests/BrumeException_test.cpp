#include <brume/BrumeException.h>
#include <testkit/testkit.h>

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
