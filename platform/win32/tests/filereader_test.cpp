// Sequential reading with Windows codes: the whole file in blocks, the size, and the codes of a
// missing file, a missing folder, a folder and a read that fails.
#include <win32/filereader.h>
#include <win32/text.h>

#include <testkit/testkit.h>

#include <string>

#include <sys/stat.h>
#include <unistd.h>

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

TEST(FileReader, AnOwnFileIsARegularFileReachedWithoutALink) {
    const std::string folder = rz::test::makeTempDir("own");
    rz::test::writeFile(folder + "/list.tmp", "line\n");
    ASSERT_EQ(::symlink(rz::toUtf8(folder + "/list.tmp").c_str(), rz::toUtf8(folder + "/link.tmp").c_str()), 0);
    ASSERT_EQ(::mkfifo(rz::toUtf8(folder + "/pipe.tmp").c_str(), 0600), 0);
    rz::FileReader reader;
    EXPECT_EQ(reader.openOwn(folder + "/list.tmp"), static_cast<DWORD>(ERROR_SUCCESS));
    char buffer[16];
    size_t got = 0;
    EXPECT_EQ(reader.read(buffer, sizeof buffer, got), static_cast<DWORD>(ERROR_SUCCESS));
    EXPECT_EQ(got, 5u);
    EXPECT_EQ(reader.openOwn(folder + "/link.tmp"), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_EQ(reader.openOwn(folder + "/pipe.tmp"), static_cast<DWORD>(ERROR_ACCESS_DENIED)) << "no waiting on a pipe";
    EXPECT_EQ(reader.openOwn(folder), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_EQ(reader.openOwn(folder + "/missing"), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    EXPECT_FALSE(reader.isOpen());
}
