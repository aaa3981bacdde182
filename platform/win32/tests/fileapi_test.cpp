#include <testkit/filelimit.h>
#include <testkit/testkit.h>
#include <win32/fileapi.h>
#include <win32/filereader.h>
#include <win32/path.h>
#include <win32/profile.h>
#include <win32/text.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <iterator>
#include <thread>
#include <vector>

namespace {

class Files : public ::testing::Test {
protected:
    void SetUp() override { root_ = rz::test::makeTempDir("files"); }
    std::string p(const std::string& rel) const { return root_ + "/" + rel; }
    void mkdir(const std::string& rel) { ASSERT_EQ(::mkdir(rz::toUtf8(p(rel)).c_str(), 0755), 0); }
    void write(const std::string& rel, const std::string& content = "x") { rz::test::writeFile(p(rel), content); }
    std::string read(const std::string& rel) { return rz::test::readFile(p(rel)); }
    bool exists(const std::string& rel) { return rz::test::fileExists(p(rel)); }
    std::vector<std::string> find(const std::string& pattern) {
        std::vector<std::string> names;
        WIN32_FIND_DATA d;
        HANDLE h = FindFirstFile(p(pattern).c_str(), &d);
        if (h == INVALID_HANDLE_VALUE) return names;
        do names.push_back(d.cFileName);
        while (FindNextFile(h, &d));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_MORE_FILES));
        EXPECT_TRUE(FindClose(h));
        return names;
    }
    std::string root_;
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(Files, FindFileSortsAndMatchesWithoutRegardToCase) {
    mkdir("Dir");
    mkdir("Dir/Sub");
    for (const char* n : {"b.xml", "A.XML", "c.txt", ".hidden", "表示.xml", "README"}) write(std::string("Dir/") + n);
    struct {
        const char* pattern;
        Names expected;
    } cases[] = {
        {"Dir/*", {".", "..", ".hidden", "A.XML", "b.xml", "c.txt", "README", "Sub", "表示.xml"}},
        {"DIR/*.xml", {"A.XML", "b.xml", "表示.xml"}},
        {"dir/?.XmL", {"A.XML", "b.xml"}},
        {"Dir/??.xml", {"表示.xml"}},  // a double-byte character is one character
        {"Dir/*.*", {".", "..", ".hidden", "A.XML", "b.xml", "c.txt", "README", "Sub", "表示.xml"}},
        {"Dir/r*", {"README"}},
        {"Dir/sub", {"Sub"}},
        {"Dir/*.doc", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(find(c.pattern), c.expected);
    }
}

TEST_F(Files, FindFileReportsAttributesSizesAndErrors) {
    mkdir("Dir");
    mkdir("Dir/Sub");
    write("Dir/.hidden");
    write("Dir/five", "12345");
    WIN32_FIND_DATA d;
    HANDLE h = FindFirstFile(p("Dir/*").c_str(), &d);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    std::vector<std::pair<std::string, DWORD>> seen;
    do {
        seen.emplace_back(d.cFileName, d.dwFileAttributes);
        if (std::string(d.cFileName) == "five") {
            EXPECT_EQ(d.nFileSizeLow, 5u);
            EXPECT_EQ(d.nFileSizeHigh, 0u);
        }
    } while (FindNextFile(h, &d));
    FindClose(h);
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[0].second, static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY));  // "."
    EXPECT_EQ(seen[2].second, static_cast<DWORD>(FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN));
    EXPECT_EQ(seen[3].second, static_cast<DWORD>(FILE_ATTRIBUTE_ARCHIVE));
    EXPECT_EQ(seen[4].second, static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY));

    EXPECT_EQ(FindFirstFile(p("Nowhere/*").c_str(), &d), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
    EXPECT_EQ(FindFirstFile(p("Dir/*.none").c_str(), &d), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    EXPECT_FALSE(FindClose(INVALID_HANDLE_VALUE));
}

TEST_F(Files, CopyFileKeepsContentAndTimeAndNeverCopiesOntoItself) {
    write("src.txt", "content");
    struct timespec times[2] = {{1000000000, 0}, {1234567890, 500000000}};
    ASSERT_EQ(::utimensat(AT_FDCWD, rz::toUtf8(p("src.txt")).c_str(), times, 0), 0);

    ASSERT_TRUE(CopyFile(p("SRC.TXT").c_str(), p("copy.txt").c_str(), TRUE));
    EXPECT_EQ(read("copy.txt"), "content");
    FILETIME a, b;
    ASSERT_TRUE(rz::modificationTime(p("src.txt"), a));
    ASSERT_TRUE(rz::modificationTime(p("copy.txt"), b));
    EXPECT_EQ(CompareFileTime(&a, &b), 0);

    write("copy.txt", "other");
    EXPECT_FALSE(CopyFile(p("src.txt").c_str(), p("COPY.TXT").c_str(), TRUE));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_EXISTS));
    EXPECT_EQ(read("copy.txt"), "other");
    EXPECT_TRUE(CopyFile(p("src.txt").c_str(), p("COPY.TXT").c_str(), FALSE));
    EXPECT_EQ(read("copy.txt"), "content");

    // Another spelling of the source is the source itself: truncating it would lose it.
    EXPECT_FALSE(CopyFile(p("src.txt").c_str(), p("Src.Txt").c_str(), FALSE));
    EXPECT_EQ(read("src.txt"), "content");

    EXPECT_FALSE(CopyFile(p("missing").c_str(), p("x").c_str(), FALSE));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    EXPECT_FALSE(CopyFile(p("src.txt").c_str(), p("nodir/x").c_str(), FALSE));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
}

TEST_F(Files, CopiesAndAttributeChangesForOwnedFoldersNeverFollowALink) {
    write("src.txt", "new");
    ASSERT_EQ(::chmod(rz::toUtf8(p("src.txt")).c_str(), 0444), 0);
    write("outside.txt", "keep");
    ASSERT_EQ(::chmod(rz::toUtf8(p("outside.txt")).c_str(), 0444), 0);
    mkdir("work");
    ASSERT_EQ(::symlink(rz::toUtf8(p("outside.txt")).c_str(), rz::toUtf8(p("work/link.txt")).c_str()), 0);
    ASSERT_EQ(::symlink(rz::toUtf8(p("gone.txt")).c_str(), rz::toUtf8(p("work/dangling.txt")).c_str()), 0);

    EXPECT_TRUE(rz::isSymbolicLink(p("work/link.txt")));
    EXPECT_TRUE(rz::isSymbolicLink(p("WORK/DANGLING.TXT")));
    EXPECT_FALSE(rz::isSymbolicLink(p("work")));
    EXPECT_FALSE(rz::isSymbolicLink(p("work/none")));

    for (const char* target : {"work/link.txt", "work/dangling.txt"}) {
        EXPECT_FALSE(rz::copyFileNoFollow(p("src.txt"), p(target), false)) << target;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED)) << target;
        EXPECT_FALSE(rz::setFileAttributesNoFollow(p(target), FILE_ATTRIBUTE_NORMAL)) << target;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED)) << target;
    }
    EXPECT_EQ(read("outside.txt"), "keep");
    EXPECT_FALSE(exists("gone.txt"));
    EXPECT_EQ(GetFileAttributes(p("outside.txt").c_str()) & FILE_ATTRIBUTE_READONLY,
              static_cast<DWORD>(FILE_ATTRIBUTE_READONLY));

    // a plain target is copied and made writable as CopyFile and SetFileAttributes do
    ASSERT_TRUE(rz::copyFileNoFollow(p("SRC.TXT"), p("work/copy.txt"), false));
    EXPECT_EQ(read("work/copy.txt"), "new");
    ASSERT_TRUE(rz::setFileAttributesNoFollow(p("work/COPY.TXT"), FILE_ATTRIBUTE_NORMAL));
    EXPECT_EQ(GetFileAttributes(p("work/copy.txt").c_str()), static_cast<DWORD>(FILE_ATTRIBUTE_ARCHIVE));
    EXPECT_TRUE(rz::copyFileNoFollow(p("src.txt"), p("work/copy.txt"), false)) << "over a file of its own";
    EXPECT_FALSE(rz::copyFileNoFollow(p("src.txt"), p("work/copy.txt"), true));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_EXISTS));
    ASSERT_TRUE(rz::setFileAttributesNoFollow(p("work/copy.txt"), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(GetFileAttributes(p("work/copy.txt").c_str()) & FILE_ATTRIBUTE_READONLY,
              static_cast<DWORD>(FILE_ATTRIBUTE_READONLY));
    EXPECT_TRUE(rz::setFileAttributesNoFollow(p("work"), FILE_ATTRIBUTE_READONLY)) << "folders keep their mode";
    EXPECT_FALSE(rz::setFileAttributesNoFollow(p("work/none"), FILE_ATTRIBUTE_NORMAL));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    ASSERT_EQ(::chmod(rz::toUtf8(p("outside.txt")).c_str(), 0644), 0);
}

TEST_F(Files, ACopyHookHearsEachOwnedCopyBeforeItIsMade) {
    write("held.txt", "held");
    std::vector<std::string> heard;
    bool madeBefore = true;
    rz::setCopyHook([&](const std::string& from, const std::string& to) {
        heard.push_back(from + " > " + to);
        madeBefore = exists("copy.txt");
    });
    EXPECT_TRUE(rz::copyFileNoFollow(p("held.txt"), p("copy.txt"), false));
    rz::setCopyHook(nullptr);
    EXPECT_TRUE(rz::copyFileNoFollow(p("held.txt"), p("again.txt"), false));
    EXPECT_EQ(heard, std::vector<std::string>{p("held.txt") + " > " + p("copy.txt")});
    EXPECT_FALSE(madeBefore);
    EXPECT_EQ(read("copy.txt"), "held");
}

TEST_F(Files, ReadOnlyAttributeGuardsDeletion) {
    write("f.txt");
    EXPECT_EQ(GetFileAttributes(p("F.TXT").c_str()), static_cast<DWORD>(FILE_ATTRIBUTE_ARCHIVE));
    ASSERT_TRUE(SetFileAttributes(p("f.txt").c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(GetFileAttributes(p("f.txt").c_str()),
              static_cast<DWORD>(FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY));
    EXPECT_FALSE(DeleteFile(p("f.txt").c_str()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    ASSERT_TRUE(SetFileAttributes(p("f.txt").c_str(), FILE_ATTRIBUTE_NORMAL));
    EXPECT_TRUE(DeleteFile(p("F.txt").c_str()));
    EXPECT_FALSE(exists("f.txt"));
    EXPECT_EQ(GetFileAttributes(p("f.txt").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(GetFileAttributes(p("nodir/f.txt").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
    EXPECT_FALSE(DeleteFile(p("f.txt").c_str()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

TEST_F(Files, MoveFileRespectsExistingTargetsAndRenamesCase) {
    write("a.txt", "A");
    write("b.txt", "B");
    EXPECT_FALSE(MoveFile(p("a.txt").c_str(), p("B.TXT").c_str()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    EXPECT_EQ(read("b.txt"), "B");
    ASSERT_TRUE(MoveFileEx(p("A.TXT").c_str(), p("b.TXT").c_str(), MOVEFILE_REPLACE_EXISTING));
    EXPECT_EQ(read("b.txt"), "A");
    EXPECT_FALSE(exists("a.txt"));
    // A change of case only renames the file to the new spelling.
    ASSERT_TRUE(MoveFile(p("b.txt").c_str(), p("B.TXT").c_str()));
    EXPECT_EQ(find("*"), (Names{".", "..", "B.TXT"}));
    mkdir("dir");
    ASSERT_TRUE(MoveFile(p("b.txt").c_str(), p("DIR/moved.txt").c_str()));
    EXPECT_EQ(read("dir/moved.txt"), "A");
    EXPECT_FALSE(MoveFile(p("gone").c_str(), p("x").c_str()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

TEST_F(Files, FoldersCreateAndRemoveLikeWindows) {
    ASSERT_TRUE(CreateDirectory(p("New").c_str(), nullptr));
    EXPECT_FALSE(CreateDirectory(p("NEW").c_str(), nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    EXPECT_FALSE(CreateDirectory(p("a/b").c_str(), nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
    write("New/f");
    EXPECT_FALSE(RemoveDirectory(p("new").c_str()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_DIR_NOT_EMPTY));
    EXPECT_FALSE(DeleteFile(p("new").c_str()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_FALSE(RemoveDirectory(p("new/f").c_str()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_DIRECTORY));
    ASSERT_TRUE(DeleteFile(p("new/F").c_str()));
    EXPECT_TRUE(RemoveDirectory(p("new").c_str()));

    EXPECT_TRUE(rz::createFolderTree(p("x/表示/z")));
    EXPECT_TRUE(rz::folderExists(p("X/表示/Z")));
    EXPECT_TRUE(PathIsDirectory(p("x/表示").c_str()));
    EXPECT_TRUE(MakeSureDirectoryPathExists(p("m/n/file.txt").c_str()));
    EXPECT_TRUE(rz::folderExists(p("m/n")));
    EXPECT_FALSE(rz::pathExists(p("m/n/file.txt")));
    write("plain");
    EXPECT_FALSE(rz::createFolderTree(p("plain/sub")));
}

TEST_F(Files, ExistenceSizeAndAccess) {
    write("Five.bin", "12345");
    mkdir("Folder");
    EXPECT_TRUE(rz::fileExists(p("five.BIN")));
    EXPECT_FALSE(rz::fileExists(p("folder")));
    EXPECT_TRUE(rz::folderExists(p("folder")));
    EXPECT_FALSE(rz::folderExists(p("five.bin")));
    EXPECT_TRUE(rz::pathExists(p("FOLDER")));
    EXPECT_EQ(rz::fileSize(p("five.bin")), 5);
    EXPECT_EQ(rz::fileSize(p("folder")), -1);
    EXPECT_EQ(rz::fileSize(p("none")), -1);
    EXPECT_EQ(_access(p("FIVE.bin").c_str(), 0), 0);
    EXPECT_EQ(_access(p("none").c_str(), 0), -1);
    EXPECT_TRUE(PathFileExists(p("five.bin").c_str()));
    EXPECT_FALSE(PathIsDirectory(p("five.bin").c_str()));
    char buf[MAX_PATH];
    std::string in = p("five.bin");
    EXPECT_EQ(GetLongPathName(in.c_str(), buf, MAX_PATH), in.size());
    EXPECT_EQ(std::string(buf), in);
    EXPECT_EQ(GetLongPathName(p("none").c_str(), buf, MAX_PATH), 0u);

    ULARGE_INTEGER freeBytes, total, totalFree;
    ASSERT_TRUE(GetDiskFreeSpaceEx(p("not/yet/made").c_str(), &freeBytes, &total, &totalFree));
    EXPECT_GT(total.QuadPart, 0u);
    EXPECT_LE(freeBytes.QuadPart, totalFree.QuadPart);
    EXPECT_LE(totalFree.QuadPart, total.QuadPart);
}

TEST_F(Files, SizesAboveFourGigabytes) {
    write("big.bin", "");
    const int64_t size = (5LL << 30) + 7;
    if (::truncate(rz::toUtf8(p("big.bin")).c_str(), size) != 0) GTEST_SKIP() << "no sparse files here";
    EXPECT_EQ(rz::fileSize(p("BIG.bin")), size);
    WIN32_FILE_ATTRIBUTE_DATA a;
    ASSERT_TRUE(GetFileAttributesEx(p("big.bin").c_str(), GetFileExInfoStandard, &a));
    EXPECT_EQ(a.nFileSizeHigh, 1u);
    EXPECT_EQ(a.nFileSizeLow, static_cast<DWORD>((1u << 30) + 7));
    WIN32_FIND_DATA d;
    HANDLE h = FindFirstFile(p("big.bin").c_str(), &d);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    EXPECT_EQ((static_cast<uint64_t>(d.nFileSizeHigh) << 32) | d.nFileSizeLow, static_cast<uint64_t>(size));
    FindClose(h);
}

TEST_F(Files, ListFolderSortsWithoutRegardToCase) {
    mkdir("d");
    mkdir("d/Beta");
    write("d/alpha");
    write("d/Gamma");
    write("d/表");
    std::vector<rz::FolderEntry> e;
    ASSERT_TRUE(rz::listFolder(p("D"), e));
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0].name, "alpha");
    EXPECT_EQ(e[1].name, "Beta");
    EXPECT_TRUE(e[1].folder);
    EXPECT_EQ(e[2].name, "Gamma");
    EXPECT_FALSE(e[2].folder);
    EXPECT_EQ(e[3].name, "表");
    EXPECT_FALSE(rz::listFolder(p("none"), e));
}

TEST_F(Files, ListFolderTellsTheLinksFromWhatTheyPointAt) {
    mkdir("d");
    mkdir("d/sub");
    write("d/file");
    const std::string folder = rz::toUtf8(p("d"));
    ASSERT_EQ(::symlink((folder + "/sub").c_str(), (folder + "/to_sub").c_str()), 0);
    ASSERT_EQ(::symlink((folder + "/file").c_str(), (folder + "/to_file").c_str()), 0);
    ASSERT_EQ(::symlink((folder + "/gone").c_str(), (folder + "/dangling").c_str()), 0);
    std::vector<rz::FolderEntry> e;
    ASSERT_TRUE(rz::listFolder(p("d"), e));
    ASSERT_EQ(e.size(), 5u);
    struct Expected {
        const char* name;
        bool folder;
        bool link;
    };
    const Expected expected[] = {
        {"dangling", false, true}, {"file", false, false}, {"sub", true, false}, {"to_file", false, true}, {"to_sub", true, true}};
    for (size_t i = 0; i < e.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(e[i].name, expected[i].name);
        EXPECT_EQ(e[i].folder, expected[i].folder);
        EXPECT_EQ(e[i].link, expected[i].link);
    }
}

TEST_F(Files, ListFolderTellsSpecialFilesAndNamesWithoutCp932Form) {
    mkdir("d");
    write("d/plain");
    const std::string folder = rz::toUtf8(p("d"));
    ASSERT_EQ(::mkfifo((folder + "/pipe").c_str(), 0600), 0);
    ASSERT_EQ(::mknod((folder + "/socket").c_str(), S_IFSOCK | 0600, 0), 0);
    ASSERT_EQ(::symlink((folder + "/pipe").c_str(), (folder + "/to_pipe").c_str()), 0);
    // a UTF-8 name whose character CP932 lacks
    const int emoji = ::open((folder + "/\xF0\x9F\x98\x80.txt").c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(emoji, 0);
    ::close(emoji);
    std::vector<rz::FolderEntry> e;
    ASSERT_TRUE(rz::listFolder(p("d"), e));
    struct Expected {
        const char* name;
        bool special;
        bool link;
        bool lossy;
    };
    const Expected expected[] = {{"?.txt", false, false, true},
                                 {"pipe", true, false, false},
                                 {"plain", false, false, false},
                                 {"socket", true, false, false},
                                 {"to_pipe", false, true, false}};
    ASSERT_EQ(e.size(), std::size(expected));
    for (size_t i = 0; i < e.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(e[i].name, expected[i].name);
        EXPECT_EQ(e[i].special, expected[i].special);
        EXPECT_EQ(e[i].link, expected[i].link);
        EXPECT_EQ(e[i].lossyName, expected[i].lossy);
        EXPECT_FALSE(e[i].folder);
    }
}

// A named pipe on a medium has no writer: a reader that opened it as a file would wait forever.
TEST_F(Files, EveryReaderRefusesSpecialFilesWithoutWaiting) {
    mkdir("d");
    mkdir("work");
    const std::string folder = rz::toUtf8(p("d"));
    ASSERT_EQ(::mkfifo((folder + "/PIPE.XML").c_str(), 0600), 0);
    ASSERT_EQ(::mknod((folder + "/SOCKET.XML").c_str(), S_IFSOCK | 0600, 0), 0);
    const struct {
        const char* name;
        DWORD (*read)(const std::string& path, const std::string& work);
    } readers[] = {
        {"openPlainFile",
         [](const std::string& path, const std::string&) {
             DWORD error = 0;
             EXPECT_EQ(rz::openPlainFile(rz::osPath(path), error), -1);
             return error;
         }},
        {"readWholeFile",
         [](const std::string& path, const std::string&) {
             std::string content;
             EXPECT_FALSE(rz::readWholeFile(path, content));
             return GetLastError();
         }},
        {"FileReader",
         [](const std::string& path, const std::string&) {
             rz::FileReader reader;
             return reader.open(path);
         }},
        {"CopyFile",
         [](const std::string& path, const std::string& work) {
             EXPECT_FALSE(CopyFileA(path.c_str(), (work + "/COPY").c_str(), FALSE));
             return GetLastError();
         }},
        {"copyFileNoFollow",
         [](const std::string& path, const std::string& work) {
             EXPECT_FALSE(rz::copyFileNoFollow(path, work + "/COPY", false, true));
             return GetLastError();
         }},
        {"GetPrivateProfileString",
         [](const std::string& path, const std::string&) {
             char value[16] = {};
             GetPrivateProfileStringA("s", "k", "none", value, sizeof(value), path.c_str());
             EXPECT_STREQ(value, "none");
             return static_cast<DWORD>(ERROR_ACCESS_DENIED);
         }},
    };
    for (const char* special : {"pipe.xml", "socket.xml"}) {
        for (const auto& reader : readers) {
            SCOPED_TRACE(std::string(special) + " by " + reader.name);
            const std::string path = p("D/") + special;
            std::future<DWORD> done = std::async(std::launch::async, reader.read, path, p("work"));
            if (done.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
                // let the reader go: a writer opens the pipe and closes it again
                const int writer = ::open((folder + "/PIPE.XML").c_str(), O_WRONLY | O_NONBLOCK);
                if (writer >= 0) ::close(writer);
                ADD_FAILURE() << "waited on the special file";
            }
            EXPECT_EQ(done.get(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
        }
    }
    EXPECT_FALSE(exists("work/COPY"));
}

TEST_F(Files, AnOwnedCopyIsMadeWritableAsItIsCopied) {
    write("src.txt", "read-only on the medium");
    ASSERT_EQ(::chmod(rz::toUtf8(p("src.txt")).c_str(), 0440), 0);
    mkdir("work");
    // a new name, then over a copy of its own
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(rz::copyFileNoFollow(p("src.txt"), p("work/copy.txt"), false, true));
        EXPECT_EQ(read("work/copy.txt"), "read-only on the medium");
        struct stat st;
        ASSERT_EQ(::stat(rz::toUtf8(p("work/copy.txt")).c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0640u) << "the source's permissions and the owner's write";
        EXPECT_EQ(GetFileAttributes(p("work/copy.txt").c_str()), static_cast<DWORD>(FILE_ATTRIBUTE_ARCHIVE));
    }
    // without it the copy keeps the source's permissions
    ASSERT_TRUE(rz::copyFileNoFollow(p("src.txt"), p("work/plain.txt"), false));
    EXPECT_EQ(GetFileAttributes(p("work/plain.txt").c_str()) & FILE_ATTRIBUTE_READONLY,
              static_cast<DWORD>(FILE_ATTRIBUTE_READONLY));
    // a link at the target is still refused, and what it points at is left alone
    write("outside.txt", "keep");
    ASSERT_EQ(::symlink(rz::toUtf8(p("outside.txt")).c_str(), rz::toUtf8(p("work/link.txt")).c_str()), 0);
    EXPECT_FALSE(rz::copyFileNoFollow(p("src.txt"), p("work/link.txt"), false, true));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_EQ(read("outside.txt"), "keep");
    ASSERT_EQ(::chmod(rz::toUtf8(p("work/plain.txt")).c_str(), 0640), 0);
    ASSERT_EQ(::chmod(rz::toUtf8(p("src.txt")).c_str(), 0640), 0);
}

TEST_F(Files, AFolderCopyCopiesEachFileAsThePathCopyDoes) {
    mkdir("from");
    mkdir("to");
    write("from/a.txt", "a");
    ASSERT_EQ(::chmod(rz::toUtf8(p("from/a.txt")).c_str(), 0440), 0);
    write("from/B.TXT", "b");
    write("from/link.txt", "l");
    write("to/b.txt", "old");
    write("outside.txt", "keep");
    ASSERT_EQ(::symlink(rz::toUtf8(p("outside.txt")).c_str(), rz::toUtf8(p("to/link.txt")).c_str()), 0);

    rz::FolderCopy copy(p("from"), p("to"));
    ASSERT_TRUE(copy.copy("a.txt", false, true));
    EXPECT_EQ(read("to/a.txt"), "a");
    struct stat st;
    ASSERT_EQ(::stat(rz::toUtf8(p("to/a.txt")).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u) << "the source's permissions and the owner's write";
    EXPECT_FALSE(copy.copy("a.txt", true));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_EXISTS));
    EXPECT_TRUE(copy.copy("a.txt", false, true)) << "over a copy of its own";
    // another spelling there takes the copy, as the case-blind path does
    ASSERT_TRUE(copy.copy("B.TXT", false, true));
    EXPECT_EQ(read("to/b.txt"), "b");
    EXPECT_NE(::access(rz::toUtf8(p("to/B.TXT")).c_str(), F_OK), 0) << "no second spelling";
    // a link at the target is refused and what it points at is left alone
    EXPECT_FALSE(copy.copy("link.txt", false, true));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_EQ(read("outside.txt"), "keep");
    EXPECT_FALSE(copy.copy("missing.txt", false, true));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    EXPECT_NE(::access(rz::toUtf8(p("to/missing.txt")).c_str(), F_OK), 0);
    ASSERT_EQ(::chmod(rz::toUtf8(p("from/a.txt")).c_str(), 0640), 0);
}

TEST_F(Files, AFolderCopyOfManyFilesEndsAsOneByOne) {
    mkdir("from");
    mkdir("to");
    std::vector<std::string> names;
    for (int i = 0; i < 300; ++i) {
        names.push_back("F" + std::to_string(i) + ".DAT");
        write("from/" + names.back(), std::to_string(i));
    }
    // two spellings of one name: the later one ends in the earlier one's file, as one by one
    write("from/Same.txt", "first");
    write("from/SAME.TXT", "second");
    names.push_back("Same.txt");
    names.push_back("SAME.TXT");
    names.push_back("missing.txt");
    rz::FolderCopy copy(p("from"), p("to"));
    EXPECT_FALSE(copy.copyEach(names, false, true)) << "one of them is missing";
    EXPECT_EQ(copy.failedName(), "missing.txt") << "the failure is kept with its name and error";
    EXPECT_EQ(copy.failedError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    for (int i = 0; i < 300; ++i) EXPECT_EQ(read("to/F" + std::to_string(i) + ".DAT"), std::to_string(i));
    EXPECT_EQ(read("to/Same.txt"), "second");
    EXPECT_NE(::access(rz::toUtf8(p("to/SAME.TXT")).c_str(), F_OK), 0) << "no second spelling";
    EXPECT_NE(::access(rz::toUtf8(p("to/missing.txt")).c_str(), F_OK), 0);
    names.pop_back();
    EXPECT_TRUE(rz::FolderCopy(p("from"), p("to")).copyEach(names, false, true)) << "over copies of its own";
    EXPECT_FALSE(rz::FolderCopy(p("from"), p("to")).copyEach({"F1.DAT"}, true));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_EXISTS));
}

// Files of large data are shared out among helpers after the first ones: they end as one by one
// too, a missing one among them failing the copy with its name.
TEST_F(Files, AFolderCopyOfLargeFilesEndsAsOneByOne) {
    mkdir("from");
    mkdir("to");
    std::vector<std::string> names;
    for (int i = 0; i < 200; ++i) {
        names.push_back("L" + std::to_string(i) + ".BIN");
        write("from/" + names.back(), std::string(40 * 1024 + i, static_cast<char>('a' + i % 26)) + std::to_string(i));
        if (i == 120) names.push_back("missing.bin");
    }
    rz::FolderCopy copy(p("from"), p("to"));
    EXPECT_FALSE(copy.copyEach(names, false, true));
    EXPECT_EQ(copy.failedName(), "missing.bin");
    EXPECT_EQ(copy.failedError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    for (int i = 0; i < 200; ++i) {
        const std::string name = "L" + std::to_string(i) + ".BIN";
        EXPECT_EQ(read("to/" + name), read("from/" + name)) << name;
    }
    EXPECT_NE(::access(rz::toUtf8(p("to/missing.bin")).c_str(), F_OK), 0);
}

// A large file that uses little disk (a medium can hold one) is copied with its holes: the copy
// takes no more disk than the original, and reads the same.
TEST_F(Files, AFileWithHolesIsCopiedWithItsHoles) {
    const off_t size = off_t{1} << 30;
    const struct {
        const char* name;
        std::vector<std::pair<off_t, std::string>> data;  // what is written where; the rest is hole
    } cases[] = {
        {"HOLES.BIN", {{0, "head"}, {size / 2, "middle"}, {size - 3, "end"}}},
        {"TAILHOLE.BIN", {{4096, "data"}}},
        {"ALLHOLE.BIN", {}},
    };
    mkdir("from");
    mkdir("to");
    const auto blocks = [](const std::string& path) {
        struct stat st {};
        EXPECT_EQ(::stat(rz::toUtf8(path).c_str(), &st), 0) << path;
        return static_cast<long long>(st.st_blocks);
    };
    std::vector<std::string> names;
    for (const auto& c : cases) {
        const std::string path = rz::toUtf8(p(std::string("from/") + c.name));
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        for (const auto& part : c.data) {
            ASSERT_EQ(::pwrite(fd, part.second.data(), part.second.size(), part.first), static_cast<ssize_t>(part.second.size()));
        }
        ASSERT_EQ(::ftruncate(fd, size), 0);
        ::close(fd);
        names.push_back(c.name);
    }
    // the path way and the folder way
    ASSERT_TRUE(rz::copyFileNoFollow(p("from/HOLES.BIN"), p("HOLES.BIN"), false, true));
    ASSERT_TRUE(rz::FolderCopy(p("from"), p("to")).copyEach(names, false, true));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& copy : {p(std::string("to/") + c.name), p(c.name)}) {
            if (!rz::test::fileExists(copy)) continue;
            EXPECT_LE(blocks(copy), blocks(p(std::string("from/") + c.name)) + 128) << copy;
            const int fd = ::open(rz::toUtf8(copy).c_str(), O_RDONLY);
            ASSERT_GE(fd, 0);
            struct stat st {};
            ASSERT_EQ(::fstat(fd, &st), 0);
            EXPECT_EQ(st.st_size, size);
            for (const auto& part : c.data) {
                std::string back(part.second.size(), '\0');
                ASSERT_EQ(::pread(fd, &back[0], back.size(), part.first), static_cast<ssize_t>(back.size()));
                EXPECT_EQ(back, part.second);
            }
            char hole[16] = {1};
            ASSERT_EQ(::pread(fd, hole, sizeof hole, size / 4), static_cast<ssize_t>(sizeof hole));
            EXPECT_EQ(std::string(hole, sizeof hole), std::string(sizeof hole, '\0'));
            ::close(fd);
        }
    }
}

TEST_F(Files, ACopyTheDiskRefusesPartwayLeavesNoPartOfItsTarget) {
    write("large.bin", std::string(1 << 20, 'x'));
    mkdir("work");
    bool owned = false;
    {
        rz::test::FileSizeLimit full(256 * 1024);
        ASSERT_TRUE(full.active());
        EXPECT_FALSE(CopyFile(p("large.bin").c_str(), p("work/copy.bin").c_str(), TRUE));
        owned = rz::copyFileNoFollow(p("large.bin"), p("work/owned.bin"), false, true);
    }
    EXPECT_FALSE(owned);
    EXPECT_FALSE(exists("work/copy.bin"));
    EXPECT_FALSE(exists("work/owned.bin"));
    EXPECT_EQ(read("large.bin").size(), 1u << 20);
}

TEST_F(Files, AtomicWriteReplacesWholeFilesAndLeavesNothingBehind) {
    mkdir("d");
    ASSERT_TRUE(rz::writeFileAtomic(p("D/表示.ini"), "first"));
    std::string got;
    ASSERT_TRUE(rz::readWholeFile(p("d/表示.INI"), got));
    EXPECT_EQ(got, "first");
    ASSERT_EQ(::chmod(rz::toUtf8(p("d/表示.ini")).c_str(), 0640), 0);
    ASSERT_TRUE(rz::writeFileAtomic(p("d/表示.INI"), std::string("second\0with zero", 16)));
    ASSERT_TRUE(rz::readWholeFile(p("d/表示.ini"), got));
    EXPECT_EQ(got, std::string("second\0with zero", 16));
    struct stat st;
    ASSERT_EQ(::stat(rz::toUtf8(p("d/表示.ini")).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    std::vector<rz::FolderEntry> e;
    ASSERT_TRUE(rz::listFolder(p("d"), e));
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].name, "表示.ini");
    EXPECT_FALSE(rz::writeFileAtomic(p("nodir/x"), "x"));
    EXPECT_FALSE(rz::readWholeFile(p("d/none"), got));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

// Saves below a batch's folder are in place at once and wait for the disk together; a save of the
// same thread anywhere else makes them durable first; saves of other threads never wait.
TEST_F(Files, SyncBatchPutsOffOnlyItsThreadsSavesBelowItsFolder) {
    mkdir("work");
    mkdir("work/sub");
    ASSERT_TRUE(rz::writeFileAtomic(p("work/alone.txt"), "no batch"));
    EXPECT_EQ(rz::SyncBatch::waiting(), 0u);
    {
        rz::SyncBatch batch;
        ASSERT_TRUE(rz::writeFileAtomic(p("work/a.txt"), "before the folder"));
        EXPECT_EQ(rz::SyncBatch::waiting(), 0u);
        rz::SyncBatch::deferBelow(p("work") + "/");
        ASSERT_TRUE(rz::writeFileAtomic(p("work/a.txt"), "replaced"));
        ASSERT_TRUE(rz::writeFileAtomic(p("work/sub/b.txt"), "deeper"));
        EXPECT_EQ(read("work/a.txt"), "replaced");
        EXPECT_EQ(read("work/sub/b.txt"), "deeper");
        EXPECT_EQ(rz::SyncBatch::waiting(), 2u);
        std::thread other([&] {
            EXPECT_TRUE(rz::writeFileAtomic(p("work/c.txt"), "other thread"));
            EXPECT_EQ(rz::SyncBatch::waiting(), 0u);
        });
        other.join();
        EXPECT_EQ(rz::SyncBatch::waiting(), 2u);
        // beside the folder under a longer name: outside, so what waits goes to the disk first
        ASSERT_TRUE(rz::writeFileAtomic(p("workfile.txt"), "register"));
        EXPECT_EQ(rz::SyncBatch::waiting(), 0u);
        EXPECT_EQ(read("workfile.txt"), "register");
        ASSERT_TRUE(rz::writeFileAtomic(p("work/d.txt"), "after"));
        EXPECT_EQ(rz::SyncBatch::waiting(), 1u);
        {
            // an inner batch without a folder puts nothing off and flushes the outer one's saves
            rz::SyncBatch inner;
            EXPECT_EQ(rz::SyncBatch::waiting(), 1u);
            ASSERT_TRUE(rz::writeFileAtomic(p("work/e.txt"), "inner"));
            EXPECT_EQ(rz::SyncBatch::waiting(), 0u);
            rz::SyncBatch::deferBelow(p("work/sub"));
            ASSERT_TRUE(rz::writeFileAtomic(p("work/sub/f.txt"), "inner deferred"));
            EXPECT_EQ(rz::SyncBatch::waiting(), 1u);
        }
        EXPECT_EQ(rz::SyncBatch::waiting(), 0u);
        ASSERT_TRUE(rz::writeFileAtomic(p("work/g.txt"), "outer again"));
        EXPECT_EQ(rz::SyncBatch::waiting(), 1u);
        EXPECT_TRUE(rz::SyncBatch::flush());
        EXPECT_EQ(rz::SyncBatch::waiting(), 0u);
        ASSERT_TRUE(rz::writeFileAtomic(p("work/h.txt"), "at the end"));
    }
    EXPECT_EQ(rz::SyncBatch::waiting(), 0u);
    EXPECT_EQ(read("work/h.txt"), "at the end");
    // the root as the folder would put off every save, a register's too: it puts off none
    rz::SyncBatch everything;
    rz::SyncBatch::deferBelow("/");
    ASSERT_TRUE(rz::writeFileAtomic(p("work/i.txt"), "root"));
    EXPECT_EQ(rz::SyncBatch::waiting(), 0u);
}

class RemoveTree : public Files {
protected:
    void SetUp() override {
        Files::SetUp();
        mkdir("root");
        mkdir("root/work");
        mkdir("root/work/sub");
        write("root/work/sub/f");
        mkdir("outside");
        write("outside/keep");
    }
    void link(const std::string& target, const std::string& rel) {
        ASSERT_EQ(::symlink(rz::toUtf8(target).c_str(), rz::toUtf8(p(rel)).c_str()), 0);
    }
};

TEST_F(RemoveTree, DeletesOnlyStrictlyInsideItsRoot) {
    struct {
        const char* name;
        std::string target;
    } refused[] = {
        {"the root itself", "root"},
        {"the root with a final separator", "root/"},
        {"a sibling of the root", "outside"},
        {"a way out through ..", "root/../outside"},
        {"a dot component", "root/work/."},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(rz::removeTree(p(c.target), p("root")));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    }
    EXPECT_TRUE(exists("outside/keep"));
    EXPECT_TRUE(exists("root/work/sub/f"));
    EXPECT_TRUE(rz::removeTree(p("ROOT/Work"), p("root")));
    EXPECT_FALSE(exists("root/work"));
    EXPECT_TRUE(exists("root"));
    EXPECT_FALSE(rz::removeTree(p("root/work"), p("root")));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

TEST_F(RemoveTree, NeverFollowsSymbolicLinks) {
    link(p("outside"), "root/work/sub/out");      // a link inside the tree to a folder outside
    link(p("outside"), "root/escape");            // a folder link that leads out of the root
    link(p("root"), "root/self");                 // a link to the root itself
    EXPECT_FALSE(rz::removeTree(p("root/escape/keep"), p("root")));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_TRUE(rz::removeTree(p("root/work"), p("root")));
    EXPECT_TRUE(exists("outside/keep"));
    EXPECT_TRUE(rz::removeTree(p("root/self"), p("root")));  // removes the link, not the root
    EXPECT_TRUE(exists("root/escape"));
    EXPECT_TRUE(rz::removeTree(p("root/escape"), p("root")));
    EXPECT_TRUE(exists("outside/keep"));
    std::vector<rz::FolderEntry> e;
    ASSERT_TRUE(rz::listFolder(p("root"), e));
    EXPECT_TRUE(e.empty());
}

// "表" ends in the byte 0x5C: a backslash that is no separator.
TEST_F(RemoveTree, ContainmentFollowsLinksAndRefusesEveryStepUp) {
    mkdir("root/work/表");
    link(p("outside"), "root/work/out");
    link(p("root/work/sub"), "root/work/in");
    link(p("root/work"), "linked");
    mkdir("root/workshop");
    const struct {
        const char* name;
        std::string path, root;
        bool inside, sameOrInside;
    } cases[] = {
        {"file to be made", "root/work/sub/new", "root/work", true, true},
        {"existing file", "root/work/sub/f", "root/work", true, true},
        {"the root itself", "root/work", "root/work", false, true},
        {"the root with a separator", "root/work/", "root/work", false, true},
        {"a neighbour sharing the prefix", "root/workshop/x", "root/work", false, false},
        {"the parent", "root", "root/work", false, false},
        {"steps up and out", "root/work/../../outside/keep", "root/work", false, false},
        {"steps up and back in", "root/work/sub/../f", "root/work", false, false},
        {"dot", "root/work/./sub/f", "root/work", false, false},
        {"backslash steps up", "root/work/..\\outside", "root/work", false, false},
        {"dots and blanks", "root/work/.. /x", "root/work", false, false},
        {"three dots", "root/work/.../x", "root/work", false, false},
        {"trailing dot name", "root/work/sub./x", "root/work", true, true},
        {"5C trail byte", "root/work/表/x", "root/work", true, true},
        {"link leading out", "root/work/out/keep", "root/work", false, false},
        {"link leading out, file to be made", "root/work/out/new/x", "root/work", false, false},
        {"the link leading out itself", "root/work/out", "root/work", false, false},
        {"link staying in", "root/work/in/f", "root/work", true, true},
        {"root reached through a link", "root/work/sub/f", "linked", true, true},
        {"path through the linked root", "linked/sub/f", "root/work", true, true},
        {"other case", "ROOT/WORK/SUB/new", "root/work", true, true},
        {"root in other case", "root/work/sub/f", "Root/Work", true, true},
        {"missing root", "root/work/sub/f", "root/none", false, false},
        {"empty path", "", "root/work", false, false},
        {"empty root", "root/work/sub/f", "", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = c.path.empty() ? c.path : p(c.path);
        const std::string root = c.root.empty() ? c.root : p(c.root);
        EXPECT_EQ(rz::liesInside(path, root), c.inside);
        EXPECT_EQ(rz::isSameOrInside(path, root), c.sameOrInside);
    }
    EXPECT_FALSE(rz::liesInside("root/work/sub/f", p("root/work")));  // a relative path is refused
}

TEST_F(Files, TheHiddenMarkIsKeptWithTheFileAndCleared) {
    write("data.xml");
    EXPECT_EQ(GetFileAttributesA(p("data.xml").c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u);
    ASSERT_TRUE(SetFileAttributesA(p("data.xml").c_str(), FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN));
    EXPECT_NE(GetFileAttributesA(p("data.xml").c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u);
    WIN32_FILE_ATTRIBUTE_DATA data{};
    ASSERT_TRUE(GetFileAttributesExA(p("data.xml").c_str(), GetFileExInfoStandard, &data));
    EXPECT_NE(data.dwFileAttributes & FILE_ATTRIBUTE_HIDDEN, 0u);
    EXPECT_EQ(read("data.xml"), "x");  // the contents stay as they were
    ASSERT_TRUE(SetFileAttributesA(p("data.xml").c_str(), FILE_ATTRIBUTE_NORMAL));
    EXPECT_EQ(GetFileAttributesA(p("data.xml").c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u);
}

// The program's folder comes before PATH; a name without extension takes the one given; the name is
// found without regard to case; a short buffer is told the size it needs.
TEST_F(Files, SearchPathLooksInTheProgramsFolderThenPath) {
    mkdir("first");
    mkdir("second");
    write("second/msxml6.dll");
    write("first/Other.TXT");
    const std::string list = rz::osPath(p("first")) + ":" + rz::osPath(p("second"));
    rz::test::ScopedEnvironment path({{"PATH", list.c_str()}});
    char found[260] = {};
    LPSTR part = nullptr;
    EXPECT_EQ(SearchPath(nullptr, "msxml6", ".dll", sizeof found, found, &part), p("second/msxml6.dll").size());
    EXPECT_EQ(std::string(found), p("second/msxml6.dll"));
    EXPECT_EQ(std::string(part), "msxml6.dll");
    EXPECT_GT(SearchPath(nullptr, "other.txt", ".dll", sizeof found, found, nullptr), 0u) << "the name has its extension";
    EXPECT_EQ(std::string(found), p("first/Other.TXT")) << "the disk's spelling";
    char tiny[4] = {};
    EXPECT_EQ(SearchPath(nullptr, "msxml6.dll", nullptr, sizeof tiny, tiny, nullptr), p("second/msxml6.dll").size() + 1);
    EXPECT_EQ(SearchPath(nullptr, "msxml3", ".dll", sizeof found, found, nullptr), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    // an explicit list of folders
    EXPECT_GT(SearchPath(p("second").c_str(), "MSXML6.DLL", nullptr, sizeof found, found, nullptr), 0u);
    EXPECT_EQ(SearchPath(p("first").c_str(), "msxml6.dll", nullptr, sizeof found, found, nullptr), 0u);
}
