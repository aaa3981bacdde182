// The conversion thread's rules that need no conversion: the free space it asks for, the fields of
// a request line and the file end of a failure.
#include "ConvertWorker.h"

#include <testkit/testkit.h>

namespace {

TEST(ConvertWorker, FreeSpaceMustExceedTwiceTheFileAndASpare) {
    struct Case {
        int64_t freeBytes;
        int64_t size;
        bool enough;
    };
    const int64_t spare = ConvertWorker::kSpareBytes;
    ASSERT_EQ(spare, 524288000);
    const Case cases[] = {
        {spare + 2 * 1000, 1000, false},  // exactly the spare beyond twice the file
        {spare + 2 * 1000 + 1, 1000, true},
        {spare, 0, false},
        {1000, 1000, false},              // less than twice the file
        {int64_t(1) << 40, int64_t(1) << 30, true},
    };
    for (const Case& c : cases) EXPECT_EQ(ConvertWorker::enoughSpace(c.freeBytes, c.size), c.enough) << c.freeBytes;
}

TEST(ConvertWorker, FieldsAndTheFileEndOfAFailure) {
    EXPECT_EQ(ConvertWorker::fields("/m/A.PDF\t/w\t17\n"), (std::vector<std::string>{"/m/A.PDF", "/w", "17\n"}));
    EXPECT_EQ(ConvertWorker::fields(""), std::vector<std::string>{""});
    EXPECT_EQ(ConvertWorker::fields("\t\t\t").size(), 4u);
    // A tab never stands inside a double-byte character: "表\t" splits after it.
    EXPECT_EQ(ConvertWorker::fields("表\tx").front(), "表");
    EXPECT_EQ(ConvertWorker::failurePayload(0, "/m/A.PDF\t/w\t17\n"), "0\t/m/A.PDF\t\t\t\t\t0\t17\n");
    EXPECT_EQ(ConvertWorker::failurePayload(0, "/m/A.PDF\t/w\t17\tx"), "0\t\t\t\t\t\t0\t") << "no three fields";
}

}  // namespace
