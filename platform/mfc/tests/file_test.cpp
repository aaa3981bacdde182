#include <testkit/testkit.h>

#include <mfc/afx.h>

#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

std::vector<std::string> readLines(const std::string& path, UINT type = CFile::typeText) {
    CStdioFile f;
    EXPECT_TRUE(f.Open(path.c_str(), CFile::modeRead | type));
    std::vector<std::string> lines;
    CString line;
    while (f.ReadString(line)) lines.push_back(line.str());
    f.Close();
    return lines;
}

// Runs `body`, answers the cause of the CFileException* it throws (-1 when none).
template <class F>
int thrownCause(F body) {
    try {
        body();
    } catch (CFileException* e) {
        int cause = e->m_cause;
        e->Delete();
        return cause;
    }
    return -1;
}

using Lines = std::vector<std::string>;

}  // namespace

TEST(RzMfcStdioFile, TextModeWritesCrLfAndPassesBytes) {
    std::string dir = rz::test::makeTempDir();
    std::string text = dir + "/text.txt";
    std::string sjis = "表示\t値";  // 0x955C: its trail byte is a backslash
    {
        CStdioFile f;
        ASSERT_TRUE(f.Open(text.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText));
        f.WriteString("10\t7\n");
        f.WriteString((sjis + "\n\n").c_str());
        f.WriteString("no end");
        f.Close();
    }
    EXPECT_EQ(rz::test::readFile(text), "10\t7\r\n" + sjis + "\r\n\r\nno end");

    std::string binary = dir + "/binary.dat";
    {
        CStdioFile f(binary.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
        f.WriteString("a\nb\r\n");
        const char raw[] = {'x', '\0', '\n', '\x1a', '\xff'};
        f.Write(raw, sizeof raw);
        f.Close();
    }
    EXPECT_EQ(rz::test::readFile(binary), std::string("a\nb\r\nx\0\n\x1a\xff", 10));
}

TEST(RzMfcStdioFile, ReadStringLineEnds) {
    std::string dir = rz::test::makeTempDir();
    struct Case {
        const char* name;
        std::string bytes;
        Lines text;    // lines in text mode
        Lines binary;  // lines in binary mode
    } cases[] = {
        {"crlf", "a\r\nb\r\n", {"a", "b"}, {"a\r", "b\r"}},
        {"lf", "a\nb\n", {"a", "b"}, {"a", "b"}},
        {"last line without end", "a\r\nb", {"a", "b"}, {"a\r", "b"}},
        {"empty lines", "\r\n\n\r\n", {"", "", ""}, {"\r", "", "\r"}},
        {"cr only stays in the line", "a\rb\r", {"a\rb\r"}, {"a\rb\r"}},
        {"cr cr lf keeps one cr", "a\r\r\n", {"a\r"}, {"a\r\r"}},
        {"nul and high bytes", std::string("x\0y\xff\x1az\n", 7), {std::string("x\0y\xff\x1az", 6)},
         {std::string("x\0y\xff\x1az", 6)}},
        {"empty file", "", {}, {}},
    };
    for (const Case& c : cases) {
        std::string path = dir + "/case.txt";
        rz::test::writeFile(path, c.bytes);
        EXPECT_EQ(readLines(path), c.text) << c.name;
        EXPECT_EQ(readLines(path, CFile::typeBinary), c.binary) << c.name;
    }
}

TEST(RzMfcStdioFile, LinesHaveNoLengthLimit) {
    std::string dir = rz::test::makeTempDir();
    std::string path = dir + "/long.txt";
    std::string longLine(3 * 1024 * 1024 + 7, 'q');
    rz::test::writeFile(path, longLine + "\r\nshort\r\n");
    Lines lines = readLines(path);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].size(), longLine.size());
    EXPECT_EQ(lines[1], "short");
}

TEST(RzMfcStdioFile, TextModeReadTranslatesCrLf) {
    std::string dir = rz::test::makeTempDir();
    std::string path = dir + "/read.txt";
    rz::test::writeFile(path, "ab\r\ncd\re\r");
    CStdioFile f(path.c_str(), CFile::modeRead);
    char buf[16] = {};
    UINT n = f.Read(buf, 3);
    EXPECT_EQ(std::string(buf, n), "ab\n");
    n = f.Read(buf, sizeof buf);
    EXPECT_EQ(std::string(buf, n), "cd\re\r");
    EXPECT_EQ(f.Read(buf, sizeof buf), 0u);
}

TEST(RzMfcStdioFile, OpenFailuresFillTheException) {
    std::string dir = rz::test::makeTempDir();
    ASSERT_EQ(::mkfifo((dir + "/pipe").c_str(), 0600), 0);
    struct Case {
        const char* name;
        std::string path;
        UINT flags;
        int cause;
    } cases[] = {
        {"missing file", dir + "/none.txt", CFile::modeRead, CFileException::fileNotFound},
        {"missing folder", dir + "/none/x.txt", CFile::modeCreate | CFile::modeWrite, CFileException::badPath},
        {"a folder", dir, CFile::modeRead, CFileException::accessDenied},
        {"a named pipe, refused without waiting for a writer", dir + "/pipe", CFile::modeRead,
         CFileException::accessDenied},
        {"empty name", "", CFile::modeRead, CFileException::fileNotFound},
    };
    for (const Case& c : cases) {
        CStdioFile f;
        CFileException error;
        EXPECT_FALSE(f.Open(c.path.c_str(), c.flags, &error)) << c.name;
        EXPECT_EQ(error.m_cause, c.cause) << c.name;
        EXPECT_NE(error.m_lOsError, 0) << c.name;
        EXPECT_FALSE(f.IsOpen()) << c.name;
        EXPECT_FALSE(f.Open(c.path.c_str(), c.flags)) << c.name;  // no exception object: just FALSE
    }
    EXPECT_EQ(thrownCause([&] { CStdioFile f((dir + "/none.txt").c_str(), CFile::modeRead); }),
              CFileException::fileNotFound);
}

TEST(RzMfcStdioFile, ReadAndWriteErrorsThrow) {
    std::string dir = rz::test::makeTempDir();
    std::string path = dir + "/w.txt";
    CStdioFile writeOnly(path.c_str(), CFile::modeCreate | CFile::modeWrite);
    CString line;
    EXPECT_EQ(thrownCause([&] { writeOnly.ReadString(line); }), CFileException::genericException);
    writeOnly.Close();

    CStdioFile closed;
    EXPECT_EQ(thrownCause([&] { closed.WriteString("x"); }), CFileException::genericException);

    if (!rz::test::fileExists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    CStdioFile full("/dev/full", CFile::modeWrite);
    // Buffered: the failure shows when the data reaches the device.
    int cause = thrownCause([&] {
        full.WriteString("data\n");
        full.Close();
    });
    EXPECT_EQ(cause, CFileException::diskFull);
    EXPECT_EQ(full.m_pStream, nullptr);
}

TEST(RzMfcStdioFile, CreateModesAndNames) {
    std::string dir = rz::test::makeTempDir();
    std::string path = dir + "/Keep.txt";
    rz::test::writeFile(path, "old\n");
    {
        CStdioFile f((dir + "/KEEP.TXT").c_str(), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite);
        CString line;
        ASSERT_TRUE(f.ReadString(line));  // found without regard to case
        EXPECT_EQ(line, "old");
        f.SeekToEnd();
        f.WriteString("new\n");
        EXPECT_EQ(f.GetLength(), 9u);
        EXPECT_EQ(f.GetFileName(), "KEEP.TXT");
        EXPECT_EQ(f.GetFileTitle(), "KEEP");
        EXPECT_EQ(f.GetFilePath(), dir + "/KEEP.TXT");
    }
    EXPECT_EQ(rz::test::readFile(path), "old\nnew\r\n");
    {
        CStdioFile f(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        f.Close();
    }
    EXPECT_EQ(rz::test::readFile(path), "");
}
