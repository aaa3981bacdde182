// The quick look for files by the start of their names.
#include <testkit/testkit.h>

#include <win32/folderscan.h>

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(FolderScan, FilesByTheStartOfTheirNames) {
    const std::string folder = rz::test::makeTempDir("scan");
    for (const char* name : {"ABC.EMF", "abc.tif", "Abc.MTA(P1)", "ABCD.EMF", "AB.EMF", "x.abc."})
        rz::test::writeFile(folder + "/" + name, "x");
    ::mkdir((folder + "/ABC.DIR").c_str(), 0700);
    ::symlink((folder + "/ABC.EMF").c_str(), (folder + "/ABC.LNK").c_str());
    // A double-byte name: its letters are matched exactly.
    const std::string kanji = "図面.TIF";  // CP932 at run time
    rz::test::writeFile(folder + "/" + kanji, "x");

    std::vector<std::string> names;
    ASSERT_TRUE(rz::filesStartingWith(folder, "abc.", names));
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"ABC.EMF", "ABC.LNK", "Abc.MTA(P1)", "abc.tif"}));
    ASSERT_TRUE(rz::filesStartingWith(folder, "図面.", names));
    EXPECT_EQ(names, std::vector<std::string>{kanji});
    ASSERT_TRUE(rz::filesStartingWith(folder, "", names));
    EXPECT_EQ(names.size(), 8u);  // every file, no folder
    EXPECT_FALSE(rz::filesStartingWith(folder + "/none", "A", names));
    EXPECT_TRUE(names.empty());
}

}  // namespace
