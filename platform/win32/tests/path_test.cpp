#include <testkit/testkit.h>
#include <win32/module.h>
#include <win32/path.h>
#include <win32/text.h>

#include <cstdio>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct PathCase {
    const char* name;
    std::string path;
    std::string fileName, stem, ext, extDot, parent;
};

}  // namespace

// "ソ", "表", "能" and "予" end in 0x5C. "ア" is 0x83 0x41 and "ヂ" 0x83 0x61: their trail bytes
// differ exactly as 'A' and 'a' do.
TEST(PathHelpers, SplitTable) {
    const PathCase cases[] = {
        {"plain", "a/b/c.txt", "c.txt", "c", "txt", ".txt", "a/b"},
        {"absolute root file", "/c.txt", "c.txt", "c", "txt", ".txt", "/"},
        {"no folder", "c.tar.gz", "c.tar.gz", "c.tar", "gz", ".gz", ""},
        {"no extension", "a/b/README", "README", "README", "", "", "a/b"},
        {"dot in folder only", "a.d/b", "b", "b", "", "", "a.d"},
        {"trailing separator", "a/b/", "", "", "", "", "a/b"},
        {"space after dot", "a/b.c d", "b.c d", "b.c d", "", "", "a"},
        {"hidden file", "a/.profile", ".profile", "", "profile", ".profile", "a"},
        {"double-byte 5C names", "表示/ソフト.XML", "ソフト.XML", "ソフト", "XML", ".XML", "表示"},
        {"name ending in 5C byte", "/能/予.表", "予.表", "予", "表", ".表", "/能"},
        {"empty", "", "", "", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rz::fileName(c.path), c.fileName);
        EXPECT_EQ(rz::fileStem(c.path), c.stem);
        EXPECT_EQ(rz::extension(c.path), c.ext);
        EXPECT_EQ(rz::extensionWithDot(c.path), c.extDot);
        EXPECT_EQ(rz::parentPath(c.path), c.parent);
    }
}

TEST(PathHelpers, SeparatorsCaseAndJoin) {
    struct {
        const char* name;
        std::string in, normalised, upper;
    } cases[] = {
        {"ascii", "Data\\sub\\Index_d.xml", "Data/sub/Index_d.xml", "DATA\\SUB\\INDEX_D.XML"},
        {"5C trail bytes stay", "表示\\ソフト\\能", "表示/ソフト/能", "表示\\ソフト\\能"},
        {"letter trail byte stays", "アa\\b", "アa/b", "アA\\B"},
        {"single-byte katakana", "ｱｲ\\x", "ｱｲ/x", "ｱｲ\\X"},
        // longer texts go eight bytes at a time where they are ASCII
        {"long ascii", "/home/u/Work/medium/photo/pic/p0000001.jpg@[`{~",
         "/home/u/Work/medium/photo/pic/p0000001.jpg@[`{~", "/HOME/U/WORK/MEDIUM/PHOTO/PIC/P0000001.JPG@[`{~"},
        {"letter trail byte starts the next eight", "abcdefgヂabcdefgh", "abcdefgヂabcdefgh", "ABCDEFGヂABCDEFGH"},
        {"letter trail bytes after a double-byte run", "ヂヂヂヂヂabcdefghヂz", "ヂヂヂヂヂabcdefghヂz",
         "ヂヂヂヂヂABCDEFGHヂZ"},
        {"lead byte last", "abcdefgh\x83", "abcdefgh\x83", "ABCDEFGH\x83"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rz::normaliseSeparators(c.in), c.normalised);
        EXPECT_EQ(rz::upperPath(c.in), c.upper);
    }
    EXPECT_EQ(rz::upperPath("ヂ"), "ヂ");
    EXPECT_LT(rz::comparePathNoCase("アz", "ヂa"), 0);  // folding the trail byte would give "アZ" > "アA"
    EXPECT_EQ(rz::join("a", "b"), "a/b");
    EXPECT_EQ(rz::join("a/", "b"), "a/b");
    EXPECT_EQ(rz::join("a", "/b"), "a/b");
    EXPECT_EQ(rz::join("", "b"), "b");
    EXPECT_EQ(rz::join("/", "b"), "/b");
    EXPECT_EQ(rz::join("表", "ソ"), "表/ソ");
    EXPECT_TRUE(rz::isAbsolute("/x"));
    EXPECT_FALSE(rz::isAbsolute("x/y"));
    EXPECT_FALSE(rz::isAbsolute(""));
    EXPECT_EQ(rz::absolutePath("/x/y"), "/x/y");
    std::string here = rz::absolutePath(".");
    EXPECT_TRUE(rz::isAbsolute(here));
    EXPECT_EQ(rz::absolutePath("-a b.pdf"), here + "/-a b.pdf");  // a leading '-' is no option any more
    EXPECT_EQ(rz::absolutePath("./c"), here + "/c");
    EXPECT_EQ(rz::comparePathNoCase("abc", "ABC") > 0, true);  // equal keys: exact bytes decide
    EXPECT_LT(rz::comparePathNoCase("a.txt", "B.txt"), 0);
}

TEST(PathHelpers, RunTimeAndShellForms) {
    char drive[_MAX_DRIVE], dir[_MAX_DIR], fname[_MAX_FNAME], ext[_MAX_EXT];
    _splitpath("/data/表示/ソフト.x.XML", drive, dir, fname, ext);
    EXPECT_EQ(std::string(drive), "");
    EXPECT_EQ(std::string(dir), "/data/表示/");
    EXPECT_EQ(std::string(fname), "ソフト.x");
    EXPECT_EQ(std::string(ext), ".XML");
    char path[_MAX_PATH];
    _makepath(path, drive, dir, fname, "XML");
    EXPECT_EQ(std::string(path), "/data/表示/ソフト.x.XML");

    char buf[MAX_PATH] = "/m/表.emf";
    EXPECT_EQ(std::string(PathFindExtensionA(buf)), ".emf");
    EXPECT_EQ(std::string(PathFindFileNameA(buf)), "表.emf");
    ASSERT_TRUE(PathRenameExtensionA(buf, ".JPG"));
    EXPECT_EQ(std::string(buf), "/m/表.JPG");
    const char* none = "/m/noext";
    EXPECT_EQ(*PathFindExtensionA(none), '\0');

    struct {
        unsigned char c;
        UINT type;
    } chars[] = {
        {'a', GCT_LFNCHAR | GCT_SHORTCHAR}, {'_', GCT_LFNCHAR | GCT_SHORTCHAR},
        {' ', GCT_LFNCHAR},  // a space may stand in a long name only
        {';', GCT_LFNCHAR},  {0x95, GCT_LFNCHAR | GCT_SHORTCHAR},
        {'*', GCT_WILD},     {'?', GCT_WILD},     {'\\', GCT_SEPARATOR}, {':', GCT_SEPARATOR},
        {'/', GCT_INVALID},  {'|', GCT_INVALID},  {'"', GCT_INVALID},    {0x1F, GCT_INVALID},
    };
    for (const auto& c : chars) EXPECT_EQ(PathGetCharTypeA(c.c), c.type) << "byte " << int(c.c);
}

// A plain name may be joined to a folder without leaving it; a library name also names a library.
TEST(PathHelpers, PlainFileAndLibraryNames) {
    const struct {
        const char* name;
        std::string in;
        bool plain, library;
    } cases[] = {
        {"plain", "INDEX_D.XML", true, false},
        {"case kept", "Index_d.xml", true, false},
        {"library", "Garnox.dll", true, true},
        {"library in any case", "garnox.DLL", true, true},
        {"library without extension", "Garnox", true, true},
        {"our library file", "Garnox.so", true, true},
        {"not a library", "Garnox.txt", true, false},
        {"dots inside", "A..B.XML", true, false},
        {"trailing dot", "NAME.", true, false},
        {"trailing blank", "NAME ", true, true},
        {"5C trail bytes", "表示ソフト.XML", true, false},
        {"5C trail byte at the end", "能", true, true},
        {"double-byte library", "表.dll", true, true},
        {"empty", "", false, false},
        {"dot", ".", false, false},
        {"dot dot", "..", false, false},
        {"dots and blanks", ". .", false, false},
        {"dot dot blank", ".. ", false, false},
        {"three dots", "...", false, false},
        {"blank", " ", false, false},
        {"slash", "a/b", false, false},
        {"backslash", "a\\b", false, false},
        {"backslash up", "..\\Garnox.dll", false, false},
        {"absolute", "/Garnox.dll", false, false},
        {"NUL", std::string("a\0b", 3), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rz::isPlainFileName(c.in), c.plain);
        EXPECT_EQ(rz::isPlainLibraryName(c.in), c.library);
    }
}

TEST(PathHelpers, RelativePathsThatStayInside) {
    const struct {
        const char* name;
        std::string in;
        bool stays;
    } cases[] = {
        {"folder and file", "DRAWING/D0001.P21", true},
        {"backslashes", "DRAWING\\SUB\\D0001.P21", true},
        {"5C trail bytes", "表示/能/ソ", true},
        {"dots inside names", "A..B/C.", true},
        {"the folder itself", "", true},
        {"steps up", "../X", false},
        {"steps up with a backslash", "DATA\\..\\..\\X", false},
        {"steps up at the end", "DATA/..", false},
        {"dot", "./X", false},
        {"dots and blanks", "DATA/. ./X", false},
        {"absolute", "/etc/passwd", false},
        {"absolute with a backslash", "\\etc\\passwd", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rz::staysInside(c.in), c.stays);
        EXPECT_EQ(rz::hasDotComponent(c.in), !c.stays && c.in.find('.') != std::string::npos);
    }
}

class OsPath : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = rz::test::makeTempDir("ospath");
        rz::clearPathCache();
    }
    void mkdir(const std::string& cp932) { ASSERT_EQ(::mkdir(rz::toUtf8(root_ + "/" + cp932).c_str(), 0700), 0); }
    void touch(const std::string& cp932) { rz::test::writeFile(root_ + "/" + cp932, "x"); }
    std::string os(const std::string& cp932) { return rz::osPath(root_ + "/" + cp932); }
    std::string utf8(const std::string& cp932) { return rz::toUtf8(root_ + "/" + cp932); }
    std::string root_;
};

TEST_F(OsPath, FindsEntriesWithoutRegardToAsciiCase) {
    mkdir("Data");
    touch("Data/Index_D.xml");
    EXPECT_EQ(os("DATA/INDEX_D.XML"), utf8("Data/Index_D.xml"));
    EXPECT_EQ(os("data/index_d.xml"), utf8("Data/Index_D.xml"));
    EXPECT_EQ(os("Data/Index_D.xml"), utf8("Data/Index_D.xml"));
    // A second call is answered from the cache; the answer must stay right after a rename.
    ASSERT_EQ(::rename(utf8("Data/Index_D.xml").c_str(), utf8("Data/INDEX_d.xml").c_str()), 0);
    EXPECT_EQ(os("DATA/INDEX_D.XML"), utf8("Data/INDEX_d.xml"));
}

TEST_F(OsPath, DoubleByteNamesCompareExactly) {
    // "ソ" ends in 0x5C; "ア" and "ヂ" differ only in the case bit of their trail bytes.
    mkdir("表示");
    touch("表示/ソフトア.xml");
    EXPECT_EQ(os("表示/ソフトア.XML"), utf8("表示/ソフトア.xml"));
    EXPECT_EQ(os("表示/ソフトヂ.XML"), utf8("表示/ソフトヂ.XML"));
    EXPECT_EQ(rz::programPath(os("表示/ソフトア.XML")), root_ + "/表示/ソフトア.xml");
}

TEST_F(OsPath, TheDiskSpellingOfAnUpperCasedKey) {
    mkdir("新しいフォルダー");
    mkdir("新しいフォルダー/Medium");
    touch("新しいフォルダー/Medium/Index_D.xml");
    const std::string key = rz::upperPath(root_ + "/新しいフォルダー/Medium/Index_D.xml");
    EXPECT_EQ(rz::diskSpelling(key), root_ + "/新しいフォルダー/Medium/Index_D.xml");
    // what is not on the disk keeps the spelling given; nothing gives nothing
    EXPECT_EQ(rz::diskSpelling(root_ + "/新しいフォルダー/MEDIUM/GONE.TXT"), root_ + "/新しいフォルダー/Medium/GONE.TXT");
    EXPECT_EQ(rz::diskSpelling(""), "");
}

// A folder unpacked on Linux as it was archived on Windows keeps its CP932 names as raw bytes.
TEST_F(OsPath, NamesThatAreNotUtf8AreTakenAsTheirCp932Bytes) {
    const std::string raw = rz::toUtf8(root_) + "/\x95\x5C";  // "表": its trail byte is '\'
    ASSERT_EQ(::mkdir(raw.c_str(), 0700), 0);
    const struct {
        const char* name;
        std::string onDisk;  // the raw bytes of the name
        std::string program;  // the name as the program has it
        std::string lookedUp;  // another spelling that finds it
    } cases[] = {
        {"a CP932 name", "\x82\xA0.PDF", "あ.PDF", "あ.pdf"},
        {"bytes that are no CP932 either", "\xFF\xFE.bin", "\xFF\xFE.bin", "\xFF\xFE.BIN"},
        {"a lead byte without its trail", "A\x82", "A\x82", "a\x82"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = raw + "/" + c.onDisk;
        std::FILE* made = std::fopen(file.c_str(), "w");
        ASSERT_NE(made, nullptr);
        std::fclose(made);
        EXPECT_EQ(rz::programPath(file), root_ + "/表/" + c.program);
        EXPECT_EQ(os("表/" + c.program), file);
        EXPECT_EQ(os("表/" + c.lookedUp), file);
        std::string exact;
        EXPECT_TRUE(rz::programPathExact(file, exact));
        EXPECT_EQ(exact, root_ + "/表/" + c.program);
    }
    // a UTF-8 name with a character that CP932 lacks has no exact program form
    std::string lossy;
    EXPECT_FALSE(rz::programPathExact(raw + "/\xF0\x9F\x98\x80.txt", lossy));
    EXPECT_EQ(lossy, root_ + "/表/?.txt");
}

TEST_F(OsPath, MissingComponentsKeepTheirSpelling) {
    mkdir("Data");
    EXPECT_EQ(os("DATA/New/File.TXT"), utf8("Data/New/File.TXT"));
    EXPECT_EQ(os("DATA/"), utf8("Data/"));
    // Creating the missing file afterwards makes it found (no stale negative answer).
    touch("Data/file.txt");
    EXPECT_EQ(os("DATA/FILE.TXT"), utf8("Data/file.txt"));
}

TEST_F(OsPath, AnswersFollowEveryChangeToAListedFolder) {
    mkdir("Data");
    // Each name is looked up (and the folder listed) just before it is made: an answer kept from
    // the listing must not hide it, however soon after the listing it came.
    for (int i = 0; i < 300; ++i) {
        const std::string name = "f" + std::to_string(i) + ".txt";
        SCOPED_TRACE(name);
        std::string upper = rz::upperPath(name);
        ASSERT_EQ(os("DATA/" + upper), utf8("Data/" + upper));
        touch("Data/" + name);
        ASSERT_EQ(os("DATA/" + upper), utf8("Data/" + name));
    }
    struct Step {
        const char* what;
        std::function<void()> change;
        const char* asked;
        const char* expected;
    };
    const Step steps[] = {
        {"renamed", [&] { ::rename(utf8("Data/f1.txt").c_str(), utf8("Data/Moved.TXT").c_str()); }, "DATA/F1.TXT", "Data/F1.TXT"},
        {"renamed to", [] {}, "DATA/MOVED.TXT", "Data/Moved.TXT"},
        {"second spelling", [&] { touch("Data/MOVED.txt"); }, "DATA/moved.txt", "Data/MOVED.txt"},
        {"first spelling removed", [&] { ::unlink(utf8("Data/MOVED.txt").c_str()); }, "DATA/moved.txt", "Data/Moved.TXT"},
        {"removed", [&] { ::unlink(utf8("Data/f2.txt").c_str()); }, "DATA/F2.TXT", "Data/F2.TXT"},
        {"folder made", [&] { mkdir("Data/Sub"); touch("Data/Sub/In.txt"); }, "DATA/SUB/IN.TXT", "Data/Sub/In.txt"},
        {"folder replaced", [&] {
             ::rename(utf8("Data").c_str(), utf8("Old").c_str());
             mkdir("DATA");
             touch("DATA/f3.TXT");
         }, "data/F3.txt", "DATA/f3.TXT"},
        {"old folder gone", [] {}, "data/F4.txt", "DATA/F4.txt"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        EXPECT_EQ(os(step.asked), utf8(step.expected));
    }
}

TEST_F(OsPath, AForkedChildLeavesTheParentsAnswersRight) {
    mkdir("Data");
    ASSERT_EQ(os("DATA/NEW.TXT"), utf8("Data/NEW.TXT"));  // listed and followed from here on
    pid_t child = fork();
    if (child == 0) {
        touch("Data/new.txt");
        _exit(os("DATA/NEW.TXT") == utf8("Data/new.txt") ? 0 : 1);
    }
    ASSERT_GT(child, 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(os("DATA/NEW.TXT"), utf8("Data/new.txt"));
}

TEST_F(OsPath, RelativePathsResolveAgainstTheCurrentFolder) {
    mkdir("Sub");
    touch("Sub/A.txt");
    char old[4096];
    ASSERT_NE(::getcwd(old, sizeof(old)), nullptr);
    ASSERT_EQ(::chdir(rz::toUtf8(root_).c_str()), 0);
    std::string r = rz::osPath("sub/a.TXT");
    std::string missing = rz::osPath("sub/b.txt");
    ASSERT_EQ(::chdir(old), 0);
    EXPECT_EQ(r, "Sub/A.txt");
    EXPECT_EQ(missing, "Sub/b.txt");
}
