#include <testkit/testkit.h>
#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/path.h>
#include <win32/text.h>

#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <vector>
#include <unistd.h>

namespace {

// Sets an environment variable for the life of a scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        const char* old = std::getenv(name);
        had_ = old != nullptr;
        if (had_) old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (had_) ::setenv(name_, old_.c_str(), 1);
        else ::unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    bool had_ = false;
    std::string old_;
};

}  // namespace

TEST(TempFolder, IsPrivateAndEndsWithSeparator) {
    std::string base = rz::test::makeTempDir("tmpbase");
    ScopedEnv tmp("TMPDIR", base);
    char buf[MAX_PATH];
    DWORD n = GetTempPath(MAX_PATH, buf);
    std::string expected = base + "/roroz-" + std::to_string(::getuid()) + "/";
    ASSERT_EQ(n, expected.size());
    EXPECT_EQ(std::string(buf), expected);
    struct stat st;
    ASSERT_EQ(::lstat(expected.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    // A folder of that name that others may enter is closed again.
    ASSERT_EQ(::chmod(expected.c_str(), 0777), 0);
    ASSERT_GT(GetTempPath(MAX_PATH, buf), 0u);
    ASSERT_EQ(::lstat(expected.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    char tiny[4];
    EXPECT_EQ(GetTempPath(sizeof(tiny), tiny), expected.size() + 1);
}

TEST(PrivateFolder, EachCallMakesANewFolderOnlyWeMayEnter) {
    std::string base = rz::test::makeTempDir("privbase");
    ScopedEnv tmp("TMPDIR", base);
    const std::string temp = rz::tempFolder();
    struct Case {
        const char* name;
        std::string prefix;
        std::string base;
        std::string parent;  // of the folders made
    };
    std::string chosen = rz::test::makeTempDir("chosen");
    std::string Mixed = rz::test::makeTempDir("Mixed");
    const Case cases[] = {
        {"the private temporary folder by default", "cmp-", "", temp.substr(0, temp.size() - 1)},
        {"a base folder given", "run", chosen, chosen},
        {"a base found without regard to case", "x", rz::upperPath(Mixed), Mixed},
        {"a double-byte prefix", "表示-", chosen, chosen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        umask(0);  // the mode is ours, not the umask's
        std::string first = rz::makePrivateFolder(c.prefix, c.base);
        std::string second = rz::makePrivateFolder(c.prefix, c.base);
        umask(022);
        ASSERT_FALSE(first.empty());
        EXPECT_NE(first, second);
        for (const std::string& made : {first, second}) {
            EXPECT_EQ(rz::parentPath(made), c.parent);
            EXPECT_EQ(rz::fileName(made).compare(0, c.prefix.size(), c.prefix), 0) << made;
            EXPECT_EQ(rz::fileName(made).size(), c.prefix.size() + 6) << made;
            struct stat st;
            ASSERT_EQ(::lstat(rz::toUtf8(made).c_str(), &st), 0);
            EXPECT_TRUE(S_ISDIR(st.st_mode));
            EXPECT_EQ(st.st_mode & 0777, 0700u);
        }
    }

    SetLastError(0);
    EXPECT_EQ(rz::makePrivateFolder("x", chosen + "/missing"), "");
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
    EXPECT_EQ(rz::makePrivateFolder("sub/x", chosen), "");
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_NAME));
    rz::test::writeFile(chosen + "/file", "");
    EXPECT_EQ(rz::makePrivateFolder("x", chosen + "/file"), "");
}

TEST(PrivateFolder, OnlyAFolderOfOursThatNobodyElseMayEnterIsPrivate) {
    const std::string made = rz::makePrivateFolder("own");
    const std::string open = rz::test::makeTempDir("open");
    ::chmod(rz::toUtf8(open).c_str(), 0755);
    const std::string link = rz::test::makeTempDir("links") + "/link";
    ASSERT_EQ(::symlink(rz::toUtf8(made).c_str(), rz::toUtf8(link).c_str()), 0);
    rz::test::writeFile(open + "/file", "");
    EXPECT_TRUE(rz::isPrivateFolder(made));
    EXPECT_FALSE(rz::isPrivateFolder(open)) << "others may enter";
    EXPECT_FALSE(rz::isPrivateFolder(link)) << "a link to one";
    EXPECT_FALSE(rz::isPrivateFolder(open + "/file"));
    EXPECT_FALSE(rz::isPrivateFolder(open + "/missing"));
    EXPECT_FALSE(rz::isPrivateFolder(""));
}

TEST(TempFolder, ALinkInItsPlaceIsNotUsed) {
    std::string base = rz::test::makeTempDir("tmplink");
    std::string elsewhere = rz::test::makeTempDir("elsewhere");
    std::string name = base + "/roroz-" + std::to_string(::getuid());
    ASSERT_EQ(::symlink(elsewhere.c_str(), name.c_str()), 0);
    ScopedEnv tmp("TMPDIR", base);
    std::string t = rz::tempFolder();
    ASSERT_FALSE(t.empty());
    EXPECT_NE(t, name + "/");
    EXPECT_EQ(t.compare(0, name.size() + 1, name + "-"), 0) << t;
    struct stat st;
    ASSERT_EQ(::lstat(t.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST(TempFolder, TempFileNamesAreUniqueAndCreated) {
    std::string dir = rz::test::makeTempDir("tmpnames");
    char a[MAX_PATH], b[MAX_PATH];
    UINT ua = GetTempFileName(dir.c_str(), "DENX", 0, a);
    UINT ub = GetTempFileName((dir + "/").c_str(), "DEN", 0, b);
    ASSERT_NE(ua, 0u);
    ASSERT_NE(ub, 0u);
    EXPECT_NE(std::string(a), std::string(b));
    for (const std::string& name : {std::string(a), std::string(b)}) {
        EXPECT_EQ(rz::parentPath(name), dir);
        EXPECT_EQ(rz::fileName(name).compare(0, 3, "DEN"), 0) << name;
        EXPECT_EQ(rz::extension(name), "tmp");
        EXPECT_EQ(rz::fileSize(name), 0);
    }
    // A given number only forms the name.
    char c[MAX_PATH];
    EXPECT_EQ(GetTempFileName(dir.c_str(), "plk", 0x1A2B, c), 0x1A2Bu);
    EXPECT_EQ(std::string(c), dir + "/plk1A2B.tmp");
    EXPECT_FALSE(rz::pathExists(c));
    EXPECT_EQ(GetTempFileName((dir + "/none").c_str(), "x", 0, c), 0u);
}

TEST(ShellFolders, MapToTheSandboxedUserFolders) {
    std::string home = rz::test::sandboxRoot() + "/home";
    char path[MAX_PATH];
    ASSERT_EQ(SHGetFolderPath(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, path), S_OK);
    EXPECT_EQ(std::string(path), home + "/.local/share");
    ASSERT_EQ(SHGetFolderPath(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, path), S_OK);
    EXPECT_EQ(std::string(path), home);
    ASSERT_TRUE(SHGetSpecialFolderPath(nullptr, path, CSIDL_DESKTOPDIRECTORY, TRUE));
    EXPECT_EQ(std::string(path), home + "/Desktop");
    EXPECT_TRUE(rz::folderExists(path));
    EXPECT_EQ(SHGetFolderPath(nullptr, CSIDL_WINDOWS, nullptr, 0, path), E_FAIL);
    EXPECT_FALSE(SHGetSpecialFolderPath(nullptr, path, 0x7F, FALSE));

    std::string data = rz::test::makeTempDir("xdg");
    ScopedEnv xdg("XDG_DATA_HOME", data + "/new");
    ASSERT_EQ(SHGetFolderPath(nullptr, CSIDL_LOCAL_APPDATA | CSIDL_FLAG_CREATE, nullptr, 0, path), S_OK);
    EXPECT_EQ(std::string(path), data + "/new");
    EXPECT_TRUE(rz::folderExists(path));

    std::string app = rz::test::makeTempDir("app") + "/roroz";
    ScopedEnv appDir("ROROZ_APP_DIR", app);
    EXPECT_EQ(rz::applicationFolderOverride(), app);
    ASSERT_EQ(SHGetFolderPath(nullptr, CSIDL_PROGRAM_FILES, nullptr, 0, path), S_OK);
    EXPECT_EQ(std::string(path), rz::parentPath(app));
}

// A folder being filled carries a mark that its process holds while it lives: only a mark whose
// process has ended (here: a mark file nobody holds) lets the folder go, and never through a link.
TEST(IncompleteMark, OnlyAnAbandonedMarkLetsItsFolderBeRemoved) {
    const std::string root = rz::test::makeTempDir("marks");
    const std::string outside = rz::test::makeTempDir("outside");
    const auto folder = [&root](const char* name) {
        const std::string path = root + "/" + name;
        EXPECT_TRUE(rz::createFolderTree(path + "/WORK"));
        rz::test::writeFile(path + "/WORK/DATA.TXT", "d");
        return path;
    };
    const std::string held = folder("HELD");
    ASSERT_TRUE(rz::markIncomplete(held));
    EXPECT_FALSE(rz::markIncomplete(held)) << "marked once";
    const std::string abandoned = folder("ABANDONED");
    rz::test::writeFile(abandoned + "/.incomplete", "");  // as a killed process leaves it
    const std::string plain = folder("PLAIN");
    const std::string linkedMark = folder("LINKEDMARK");
    rz::test::writeFile(outside + "/.incomplete", "");
    ASSERT_EQ(::symlink((outside + "/.incomplete").c_str(), (linkedMark + "/.incomplete").c_str()), 0);
    const std::string linked = root + "/LINKED";
    ASSERT_EQ(::symlink(outside.c_str(), linked.c_str()), 0);

    EXPECT_TRUE(rz::isMarkedIncomplete(held));
    EXPECT_FALSE(rz::isMarkedIncomplete(plain));
    EXPECT_FALSE(rz::removeAbandonedFolder(held, root)) << "its process lives";
    EXPECT_FALSE(rz::removeAbandonedFolder(plain, root)) << "not marked";
    EXPECT_FALSE(rz::removeAbandonedFolder(linkedMark, root)) << "the mark is a link";
    EXPECT_FALSE(rz::removeAbandonedFolder(linked, root)) << "the folder is a link";
    EXPECT_FALSE(rz::removeAbandonedFolder(abandoned, abandoned)) << "not strictly inside the root";
    for (const std::string& kept : {held, plain, linkedMark, abandoned}) {
        EXPECT_TRUE(rz::test::fileExists(kept + "/WORK/DATA.TXT")) << kept;
    }
    EXPECT_TRUE(rz::test::fileExists(outside + "/.incomplete"));
    EXPECT_TRUE(rz::removeAbandonedFolder(abandoned, root));
    EXPECT_FALSE(rz::folderExists(abandoned));

    // kept: the mark goes and the folder is no longer a reading's incomplete one
    rz::unmarkIncomplete(held);
    EXPECT_FALSE(rz::isMarkedIncomplete(held));
    EXPECT_FALSE(rz::removeAbandonedFolder(held, root));
    EXPECT_TRUE(rz::test::fileExists(held + "/WORK/DATA.TXT"));
}

// A marked folder is made whole or not at all: it carries its mark, locked, from the moment it has
// its name; a name that is taken is never made over; what a process ended while making is removed
// only while no process makes one in that root.
TEST(IncompleteMark, AFolderAndItsMarkAreMadeInOneStep) {
    const std::string root = rz::test::makeTempDir("making");
    const std::string made = root + "/READING";
    ASSERT_TRUE(rz::makeMarkedFolder(made));
    EXPECT_TRUE(rz::isMarkedIncomplete(made));
    EXPECT_FALSE(rz::removeAbandonedFolder(made, root)) << "its process lives";
    std::vector<rz::FolderEntry> entries;
    ASSERT_TRUE(rz::listFolder(root, entries));
    ASSERT_EQ(entries.size(), 1u) << "no temporary folder is left";
    EXPECT_EQ(entries.front().name, "READING");

    const std::string taken = root + "/TAKEN";
    ASSERT_TRUE(rz::createFolderTree(taken));
    rz::test::writeFile(taken + "/KEEP.TXT", "k");
    EXPECT_FALSE(rz::makeMarkedFolder(taken));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    EXPECT_FALSE(rz::isMarkedIncomplete(taken));
    EXPECT_EQ(rz::test::readFile(taken + "/KEEP.TXT"), "k");
    std::vector<rz::FolderEntry> after;
    ASSERT_TRUE(rz::listFolder(root, after));
    EXPECT_EQ(after.size(), 2u) << "a refused folder leaves nothing";

    // as a process killed while making leaves them: unmarked, or marked and unlocked
    ASSERT_TRUE(rz::createFolderTree(root + "/.making-aaaaaa"));
    ASSERT_TRUE(rz::createFolderTree(root + "/.making-bbbbbb"));
    rz::test::writeFile(root + "/.making-bbbbbb/.incomplete", "");
    const std::string outside = rz::test::makeTempDir("outside");
    ASSERT_EQ(::symlink(outside.c_str(), (root + "/.making-link").c_str()), 0);
    {
        // a process making one now holds the root shared
        const int held = ::open(root.c_str(), O_RDONLY | O_DIRECTORY);
        ASSERT_GE(held, 0);
        ASSERT_EQ(::flock(held, LOCK_SH), 0);
        EXPECT_TRUE(rz::removeHalfMadeFolders(root).empty());
        EXPECT_TRUE(rz::folderExists(root + "/.making-aaaaaa"));
        ::close(held);
    }
    const std::vector<std::string> removed = rz::removeHalfMadeFolders(root);
    EXPECT_EQ(removed, (std::vector<std::string>{root + "/.making-aaaaaa", root + "/.making-bbbbbb"}));
    EXPECT_FALSE(rz::pathExists(root + "/.making-aaaaaa"));
    EXPECT_FALSE(rz::pathExists(root + "/.making-bbbbbb"));
    EXPECT_TRUE(rz::folderExists(outside)) << "a link is never followed";
    EXPECT_TRUE(rz::isMarkedIncomplete(made));
    EXPECT_TRUE(rz::test::fileExists(taken + "/KEEP.TXT"));
    rz::unmarkIncomplete(made);
}

// A relative HOME or XDG folder names no folder: the files would land wherever the program runs.
TEST(ShellFolders, ARelativeHomeGivesNoFolder) {
    ScopedEnv home("HOME", "home");
    ScopedEnv data("XDG_DATA_HOME", "data");
    ScopedEnv config("XDG_CONFIG_HOME", "config");
    char path[MAX_PATH];
    for (int csidl : {CSIDL_PERSONAL, CSIDL_APPDATA, CSIDL_DESKTOPDIRECTORY}) {
        EXPECT_EQ(SHGetFolderPath(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path), E_FAIL) << csidl;
    }
    EXPECT_EQ(rz::userConfigFolder(), "");
    // an absolute HOME stands in for a relative XDG folder, as the XDG rules ask
    const std::string absolute = rz::test::makeTempDir("home");
    ScopedEnv absoluteHome("HOME", absolute);
    EXPECT_EQ(rz::userConfigFolder(), absolute + "/.config/roroz");
    ASSERT_EQ(SHGetFolderPath(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, path), S_OK);
    EXPECT_EQ(std::string(path), absolute + "/.local/share");
}
