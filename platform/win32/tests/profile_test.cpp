#include <testkit/testkit.h>
#include <win32/profile.h>

#include <string>
#include <vector>

namespace {

std::string crlf(const std::string& lf) {
    std::string out;
    for (char c : lf) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// A list answer ("a\0b\0\0") as its items.
std::vector<std::string> items(const char* buf) {
    std::vector<std::string> out;
    for (const char* p = buf; *p; p += out.back().size() + 1) out.push_back(p);
    return out;
}

std::string get(const std::string& file, const char* section, const char* key, const char* def = "def",
                DWORD size = 256, DWORD* ret = nullptr) {
    std::vector<char> buf(size + 1, 'Z');
    DWORD n = GetPrivateProfileString(section, key, def, buf.data(), size, file.c_str());
    if (ret) *ret = n;
    return std::string(buf.data());
}

// Keys with spaces, quotes, an empty value, CP932 with 0x5C second bytes, lines that are neither
// sections nor entries, and entries outside any section.
const char kSample[] =
    "; settings of the checker\n"
    "orphan=1\n"
    "[Root]\n"
    "  Version  =  2.50  \n"
    "Type=HG\n"
    "Quoted=\"  spaced  \"\n"
    "Single='x'\n"
    "Mismatch=\"abc'\n"
    "Half=\"abc\n"
    "Empty=\n"
    "Long=abcdefghijkl\n"
    "broken line\n"
    "[Broken\n"
    "Sjis=表示ソ\n"
    "Sum=a=b\n"
    "[ 設定 ]\n"
    "パス=C:\\表\\\n";

TEST(Profile, ReadsLikeWindows) {
    struct Case {
        const char* name;
        const char* section;
        const char* key;
        const char* def;
        DWORD size;
        std::string expected;
        DWORD ret;
    };
    const Case cases[] = {
        {"trimmed key and value", "Root", "Version", "def", 256, "2.50", 4},
        {"section and key ignore case", "ROOT", "version", "def", 256, "2.50", 4},
        {"missing key gives the default", "Root", "Nope", "def", 256, "def", 3},
        {"default loses trailing spaces", "Root", "Nope", "d e  ", 256, "d e", 3},
        {"null default is empty", "Root", "Nope", nullptr, 256, "", 0},
        {"missing section gives the default", "Nope", "Type", "def", 256, "def", 3},
        {"double quotes stripped", "Root", "Quoted", "def", 256, "  spaced  ", 10},
        {"single quotes stripped", "Root", "Single", "def", 256, "x", 1},
        {"mismatched quotes kept", "Root", "Mismatch", "def", 256, "\"abc'", 5},
        {"one quote kept", "Root", "Half", "def", 256, "\"abc", 4},
        {"empty value is not the default", "Root", "Empty", "def", 256, "", 0},
        {"cut to size - 1", "Root", "Long", "def", 10, "abcdefghi", 9},
        {"default cut too", "Root", "Nope", "abcdefghijkl", 4, "abc", 3},
        {"broken lines are no keys", "Root", "broken line", "def", 256, "def", 3},
        {"an unclosed section is no section", "Root", "Sjis", "def", 256, "表示ソ", 6},
        {"value holds '='", "Root", "Sum", "def", 256, "a=b", 3},
        {"CP932 cut at size - 1", "Root", "Sjis", "def", 5, "表示", 4},
        {"CP932 never cut inside a character", "Root", "Sjis", "def", 4, "表", 2},
        {"lines before a section belong to none", "", "orphan", "def", 256, "def", 3},
        {"CP932 section and key", "設定", "パス", "def", 256, "C:\\表\\", 6},
        {"empty key gives the default", "Root", "", "def", 256, "def", 3},
    };
    const std::string dir = rz::test::makeTempDir("ini");
    for (const char* ending : {"LF", "CRLF"}) {
        const std::string file = dir + "/" + ending + ".ini";
        rz::test::writeFile(file, std::string(ending) == "LF" ? kSample : crlf(kSample));
        for (const auto& c : cases) {
            DWORD ret = 0;
            EXPECT_EQ(get(file, c.section, c.key, c.def, c.size, &ret), c.expected) << ending << ": " << c.name;
            EXPECT_EQ(ret, c.ret) << ending << ": " << c.name;
        }
    }
    DWORD ret = 0;
    EXPECT_EQ(get(dir + "/missing.ini", "Root", "Version", "2.00", 260, &ret), "2.00");
    EXPECT_EQ(ret, 4u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

TEST(Profile, ReadsNumbers) {
    const std::string file = rz::test::makeTempDir("ini") + "/n.ini";
    rz::test::writeFile(file, "[HashRes]\nres1=12abc\nres2=-5\nres3=abc\nres4=\nres5='42'\nres6= +7 \nres7=0x10\n");
    struct Case {
        const char* key;
        UINT expected;
    } cases[] = {{"res1", 12},    {"res2", static_cast<UINT>(-5)}, {"res3", 0},   {"res4", 99},
                 {"res5", 42},    {"res6", 7},                     {"res7", 0},   {"missing", 99}};
    for (const auto& c : cases)
        EXPECT_EQ(GetPrivateProfileInt("hashres", c.key, 99, file.c_str()), c.expected) << c.key;
    EXPECT_EQ(GetPrivateProfileInt("HashRes", "res1", 99, (file + ".none").c_str()), 99u);
}

TEST(Profile, ListsSectionsKeysAndEntries) {
    const std::string file = rz::test::makeTempDir("ini") + "/l.ini";
    rz::test::writeFile(file, kSample);
    char buf[256];
    DWORD n = GetPrivateProfileSectionNames(buf, sizeof(buf), file.c_str());
    EXPECT_EQ(items(buf), (std::vector<std::string>{"Root", "設定"}));
    EXPECT_EQ(n, 10u);  // "Root\0設定\0"
    EXPECT_EQ(GetPrivateProfileString(nullptr, nullptr, nullptr, buf, sizeof(buf), file.c_str()), 10u);

    n = GetPrivateProfileString("root", nullptr, "def", buf, sizeof(buf), file.c_str());
    EXPECT_EQ(items(buf), (std::vector<std::string>{"Version", "Type", "Quoted", "Single", "Mismatch", "Half",
                                                    "Empty", "Long", "Sjis", "Sum"}));
    n = GetPrivateProfileSection("Root", buf, sizeof(buf), file.c_str());
    std::vector<std::string> pairs = items(buf);
    ASSERT_EQ(pairs.size(), 10u);
    EXPECT_EQ(pairs[0], "Version=2.50");
    EXPECT_EQ(pairs[2], "Quoted=\"  spaced  \"");
    EXPECT_EQ(pairs[9], "Sum=a=b");

    // Cut lists: size - 2 bytes of the list, the last item cut, then two zeros.
    std::string big(12, 'Z');
    n = GetPrivateProfileString("Root", nullptr, "def", &big[0], 12, file.c_str());
    EXPECT_EQ(n, 10u);
    EXPECT_EQ(big, std::string("Version\0Ty\0\0", 12));
    n = GetPrivateProfileSectionNames(&big[0], 8, file.c_str());
    EXPECT_EQ(n, 6u);
    EXPECT_EQ(big.substr(0, 8), std::string("Root\0\0\0\0", 8));  // 設定 does not fit, and is not split

    // A section without keys or a missing one gives the default; a missing file an empty list.
    n = GetPrivateProfileString("Nope", nullptr, "def", buf, sizeof(buf), file.c_str());
    EXPECT_EQ(n, 3u);
    EXPECT_EQ(std::string(buf), "def");
    n = GetPrivateProfileSectionNames(buf, sizeof(buf), (file + ".none").c_str());
    EXPECT_EQ(n, 0u);
    EXPECT_EQ(buf[0], '\0');
    EXPECT_EQ(GetPrivateProfileSection("Nope", buf, sizeof(buf), file.c_str()), 0u);
}

TEST(Profile, WritesKeepEverythingElse) {
    const std::string file = rz::test::makeTempDir("ini") + "/w.ini";
    rz::test::writeFile(file,
                        "; head comment\n"
                        "[Root]\n"
                        "; about version\n"
                        "Version=2.00\n"
                        "broken line\n"
                        "Type=HG\n"
                        "\n"
                        "[Other]\n"
                        "; other comment\n"
                        "a=1");  // no line end at the end
    ASSERT_TRUE(WritePrivateProfileString("ROOT", "version", "3.00", file.c_str()));
    ASSERT_TRUE(WritePrivateProfileString("Root", "Added", "x", file.c_str()));
    ASSERT_TRUE(WritePrivateProfileString("New", "k", "v", file.c_str()));
    EXPECT_EQ(rz::test::readFile(file), crlf("; head comment\n"
                                             "[Root]\n"
                                             "; about version\n"
                                             "Version=3.00\n"
                                             "broken line\n"
                                             "Type=HG\n"
                                             "Added=x\n"
                                             "\n"
                                             "[Other]\n"
                                             "; other comment\n"
                                             "a=1\n"
                                             "[New]\n"
                                             "k=v\n"));

    ASSERT_TRUE(WritePrivateProfileString("Root", "TYPE", nullptr, file.c_str()));
    ASSERT_TRUE(WritePrivateProfileString("other", nullptr, nullptr, file.c_str()));
    ASSERT_TRUE(WritePrivateProfileString("Root", "missing", nullptr, file.c_str()));
    EXPECT_EQ(rz::test::readFile(file), crlf("; head comment\n"
                                             "[Root]\n"
                                             "; about version\n"
                                             "Version=3.00\n"
                                             "broken line\n"
                                             "Added=x\n"
                                             "\n"
                                             "[New]\n"
                                             "k=v\n"));
    EXPECT_EQ(get(file, "Root", "Version"), "3.00");
    EXPECT_EQ(get(file, "Other", "a"), "def");

    ASSERT_TRUE(WritePrivateProfileSection("root", std::string("x=1\0y=2\0\0", 9).c_str(), file.c_str()));
    EXPECT_EQ(rz::test::readFile(file), crlf("; head comment\n"
                                             "[Root]\n"
                                             "x=1\n"
                                             "y=2\n"
                                             "\n"
                                             "[New]\n"
                                             "k=v\n"));
    ASSERT_TRUE(WritePrivateProfileSection("New", nullptr, file.c_str()));
    EXPECT_EQ(get(file, "New", "k"), "def");
}

TEST(Profile, CreatesFilesAndRefusesTextsThatBreakThem) {
    const std::string dir = rz::test::makeTempDir("ini");
    const std::string file = dir + "/_DENHASH.ini";
    ASSERT_TRUE(WritePrivateProfileString("HashRes", "res1", "0", file.c_str()));
    EXPECT_EQ(rz::test::readFile(file), "[HashRes]\r\nres1=0\r\n");
    // Deleting from a missing file creates nothing.
    EXPECT_TRUE(WritePrivateProfileString("S", "k", nullptr, (dir + "/none.ini").c_str()));
    EXPECT_FALSE(rz::test::fileExists(dir + "/none.ini"));
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "v", (dir + "/no/such/folder.ini").c_str()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));

    struct Bad {
        const char* section;
        const char* key;
        const char* value;
    } bad[] = {{"HashRes", "res1", "0\r\n[Injected]"}, {"HashRes", "a=b", "0"}, {"Hash\nRes", "k", "v"},
               {"HashRes", "[k", "v"},                  {"HashRes", ";k", "v"}, {"HashRes", " ", "v"},
               {nullptr, "k", "v"}};
    for (const auto& b : bad) {
        SetLastError(0);
        EXPECT_FALSE(WritePrivateProfileString(b.section, b.key, b.value, file.c_str())) << b.key;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER)) << b.key;
    }
    EXPECT_FALSE(WritePrivateProfileSection("HashRes", std::string("a=1\nb\0\0", 7).c_str(), file.c_str()));
    EXPECT_EQ(rz::test::readFile(file), "[HashRes]\r\nres1=0\r\n");
}

TEST(Profile, Cp932NamesAndValuesRoundTrip) {
    const std::string dir = rz::test::makeTempDir("ini");
    const std::string file = dir + "/設定.ini";  // a CP932 program path
    const std::string value = "C:\\表示\\ソフト\\能力 ";
    ASSERT_TRUE(WritePrivateProfileString("表示", "ソフト", value.c_str(), file.c_str()));
    EXPECT_TRUE(rz::test::fileExists(file));
    EXPECT_EQ(get(file, "表示", "ソフト"), "C:\\表示\\ソフト\\能力");  // trailing space trimmed on read
    ASSERT_TRUE(WritePrivateProfileString("表示", "ソフト", "'ヂ'", file.c_str()));
    EXPECT_EQ(get(file, "表示", "ソフト"), "ヂ");
    ASSERT_TRUE(WritePrivateProfileString("表示", "ヂ", "1", file.c_str()));
    EXPECT_EQ(get(file, "表示", "ア"), "def");  // ア and ヂ differ only in a letter-like second byte
    EXPECT_EQ(rz::test::readFile(file), "[表示]\r\nソフト='ヂ'\r\nヂ=1\r\n");
}

}  // namespace
