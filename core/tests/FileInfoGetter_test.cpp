#include <brume/BrumeException.h>
#include <brume/FileInfoGetter.h>
#include <testkit/testkit.h>
#include <win32/fileapi.h>
#include <win32/resource.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

// The test program stands for the shell: its version block names the product when RegKey.ini
// does not (CoreMainProduct_test.cpp).
RZ_VERSION_INFO(RZ_VERSION(1, 0, 0, 1), RZ_VERSION(1, 0, 0, 1), {"FileDescription", "電子納品チェック"},
                {"Comments", "発注者版"})

namespace {
// Open the protected message maker.
class Getter : public FileInfoGetter {
public:
    using FileInfoGetter::createErrorMessage;
};

bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}
}  // namespace

TEST(FileInfoGetter, PartsOfAPath) {
    const std::string longFolder = "/" + std::string(200, 'd') + "/" + std::string(200, 'e');
    struct Case {
        std::string path, parent, name, nameOnly, ext;
    } cases[] = {
        {"/data/sub/a.xml", "/data/sub", "a.xml", "a", "xml"},
        {"/data/sub/", "/data/sub", "", "", ""},
        {"/a.xml", "", "a.xml", "a", "xml"},
        {"a.xml", "", "a.xml", "a", "xml"},
        {"/x/a.tar.gz", "/x", "a.tar.gz", "a.tar", "gz"},
        {"/x/folder.d/file", "/x/folder.d", "file", "file", ""},
        {"", "", "", "", ""},
        {"/x/\x83\x5c.txt", "/x", "\x83\x5c.txt", "\x83\x5c", "txt"},  // ソ: its trail byte is '\'
        {longFolder + "/" + std::string(300, 'f') + ".dat", longFolder, std::string(300, 'f') + ".dat",
         std::string(300, 'f'), "dat"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileInfoGetter::getParentPath(c.path), c.parent) << c.path;
        EXPECT_EQ(FileInfoGetter::getFileName(c.path), c.name) << c.path;
        EXPECT_EQ(FileInfoGetter::getFileNameOnly(c.path), c.nameOnly) << c.path;
        EXPECT_EQ(FileInfoGetter::getExt(c.path), c.ext) << c.path;
    }
}

TEST(FileInfoGetter, ParentPathCacheNeverAnswersForAnotherPath) {
    EXPECT_EQ(FileInfoGetter::getParentPath("/p/q/r.txt"), "/p/q");
    EXPECT_EQ(FileInfoGetter::getParentPath("/p/q/r.txt"), "/p/q");
    EXPECT_EQ(FileInfoGetter::getParentPath("/s/t.txt"), "/s");
    EXPECT_EQ(FileInfoGetter::getParentPath("/p/q/r.txt"), "/p/q");
    EXPECT_EQ(FileInfoGetter::getParentPath("/p/q/r.txt/"), "/p/q/r.txt");
}

TEST(FileInfoGetter, CharactersAllowedInFileNames) {
    struct Case {
        std::string name;
        bool valid;
    } cases[] = {
        {"", false},
        {"report.xml", true},
        {"a b-c_(1).txt", true},
        {"a*b", false},
        {"a?b", false},
        {"a|b", false},
        {"a<b", false},
        {"a\"b", false},
        {"a/b", false},
        {"a\tb", false},
        {"電子納品.XML", true},
        {"\x83\x5c", true},  // judged by its lead byte, not by the '\' that follows
        {"\x83", true},      // a lone lead byte at the end
    };
    for (const Case& c : cases) EXPECT_EQ(FileInfoGetter::isValidCharTypeForFileName(c.name), c.valid) << c.name;
    EXPECT_FALSE(FileInfoGetter::isValidCharTypeForFileName(static_cast<unsigned char>('\\')));
    EXPECT_TRUE(FileInfoGetter::isValidCharTypeForFileName(static_cast<unsigned char>(0x83)));
}

TEST(FileInfoGetter, ExistenceAndModificationTime) {
    const std::string folder = rz::test::makeTempDir("times");
    const std::string file = folder + "/a.txt";
    EXPECT_FALSE(FileInfoGetter::isExist(file));
    EXPECT_EQ(FileInfoGetter::getUpdateTime(file), -1);

    const long before = static_cast<long>(std::time(nullptr));
    rz::test::writeFile(file, "x");
    const long after = static_cast<long>(std::time(nullptr));
    EXPECT_TRUE(FileInfoGetter::isExist(file));
    EXPECT_TRUE(FileInfoGetter::isExist(folder));
    const long written = FileInfoGetter::getUpdateTime(file);
    EXPECT_GE(written, before - 1);
    EXPECT_LE(written, after + 1);

    // Ten years back, to the second.
    namespace fs = std::filesystem;
    const auto tenYears = std::chrono::seconds(10L * 365 * 24 * 3600);
    fs::last_write_time(fs::u8path(file), fs::last_write_time(fs::u8path(file)) - tenYears);
    EXPECT_EQ(FileInfoGetter::getUpdateTime(file), written - 10L * 365 * 24 * 3600);

    // Gone between two calls: no time, and no size but the message.
    fs::remove(fs::u8path(file));
    EXPECT_EQ(FileInfoGetter::getUpdateTime(file), -1);
    EXPECT_THROW(FileInfoGetter::getFileSize(file), BrumeException);
}

TEST(FileInfoGetter, SizesAboveFourGigabytes) {
    const std::string file = rz::test::makeTempDir("sizes") + "/sparse.bin";
    rz::test::writeFile(file, "");
    const uintmax_t size = 5000000000ull;
    std::filesystem::resize_file(std::filesystem::u8path(file), size);
    EXPECT_EQ(FileInfoGetter::getFileSize(file), 5000000000ll);
    rz::test::writeFile(file, "12345");
    EXPECT_EQ(FileInfoGetter::getFileSize(file), 5);
}

TEST(FileInfoGetter, MissingFileSizeNamesTheCodeAndTheFile) {
    const std::string file = rz::test::makeTempDir("missing") + "/nothing.dat";
    try {
        FileInfoGetter::getFileSize(file);
        FAIL() << "no exception";
    } catch (const BrumeException& e) {
        const std::string text = e.what();
        EXPECT_EQ(text.substr(0, 2), "2\n") << text;
        EXPECT_TRUE(endsWith(text, "nothing.datのファイルサイズの取得に失敗しました。")) << text;
    }
    EXPECT_EQ(Getter::createErrorMessage(0), "%d\n%sの更新日時の取得に失敗しました。");
    EXPECT_EQ(Getter::createErrorMessage(1), "%d\n%sのファイルサイズの取得に失敗しました。");
    EXPECT_EQ(Getter::createErrorMessage(2), "");
}

TEST(FileInfoGetter, VersionValuesOfTheProgram) {
    DWORD* translation = nullptr;
    void* block = FileInfoGetter::getVersionInfo(rz::test::selfExe().c_str(), &translation);
    ASSERT_NE(block, nullptr);
    ASSERT_NE(translation, nullptr);
    std::string value;
    EXPECT_TRUE(FileInfoGetter::getVersionValue(value, block, *translation, "FileDescription"));
    EXPECT_EQ(value, "電子納品チェック");
    // A translation the block does not hold: the known pairs are tried.
    EXPECT_TRUE(FileInfoGetter::getVersionValue(value, block, 0x04E40409, "Comments"));
    EXPECT_EQ(value, "発注者版");
    EXPECT_FALSE(FileInfoGetter::getVersionValue(value, block, *translation, "NoSuchValue"));
    EXPECT_EQ(value, "");
    std::free(block);
    EXPECT_EQ(FileInfoGetter::getVersionInfo("/no/such/module.so", &translation), nullptr);
}
