// Sequential reading with Windows codes: the whole file in blocks, the size, and the codes of a
// missing file, a missing folder, a folder and a read that fails.
#include <win32/filereader.h>

#include <testkit/testkit.h>

#include <string>

TEST(FileReader, ReadsAWholeFileInBlocksWhateverTheCaseOfItsName) {
    const std::string folder = rz::test::makeTempDir("reader");
    rz::test::writeFile(folder + "/Data.Bin", "0123456789");
    rz::FileReader file;
    ASSERT_EQ(file.open(folder + "/DATA.BIN"), 0u);
    int64_t size = 0;
    EXPECT_TRUE(file.size(size));
    EXPECT_EQ(size, 10);
    std::string read;
    char block[4];
    for (size_t got = 1; got > 0;) {
        ASSERT_EQ(file.read(block, sizeof(block), got), 0u);
        read.append(block, got);
    }
    EXPECT_EQ(read, "0123456789");
    file.close();
    EXPECT_FALSE(file.isOpen());
    size_t got = 7;
    EXPECT_EQ(file.read(block, sizeof(block), got), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_EQ(got, 0u);
}

TEST(FileReader, FailuresGiveTheirWindowsCodes) {
    const std::string folder = rz::test::makeTempDir("reader");
    rz::FileReader file;
    EXPECT_EQ(file.open(folder + "/NONE.BIN"), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(file.open(folder + "/NONE/X.BIN"), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
    EXPECT_EQ(file.open(folder), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_FALSE(file.isOpen());
    // A file that opens and then cannot be read.
    ASSERT_EQ(file.open("/proc/self/mem"), 0u);
    char block[16];
    size_t got = 0;
    const DWORD code = file.read(block, sizeof(block), got);
    EXPECT_NE(code, 0u);
    EXPECT_EQ(got, 0u);
}
