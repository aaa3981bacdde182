// The library as the engine sees it: loaded by file name from EXTENSION, each export found by name
// and by ordinal, and every check answering each fixture with its bytes.
#include "PdfFixtures.h"
#include "TestSupport.h"

#include <pagewarden/Pagewarden.h>

#include <testkit/testkit.h>
#include <win32/debug.h>
#include <win32/module.h>
#include <win32/window.h>

#include <cstring>

namespace {

using CheckPDFFunc = unsigned char (*)(const char*, unsigned char*);
using CheckPDFIIFunc = unsigned char (*)(const char*, unsigned char*, unsigned char*);
using CheckPDFIIIFunc = unsigned char (*)(const char*, const char*, unsigned char*, unsigned char*);
using RunTestFunc = int (*)();


// What every check answers for a fixture. `full` is checkPDFV's record with every option set (the
// same whether Kettrel or the analysis in process answers); '?' marks byte 20 left as the caller
// had it. `listed` is byte 18 after the font lister of checkPDFIII.
struct Expected {
    const char* fixture;
    bool answer;
    const char* full;
    char listed;
};

const Expected kFixtures[] = {
    {"plain", true, "000111110111111111111", '1'},
    {"rich", true, "011111111111111111011", '0'},
    {"lf_only", true, "011111111111111111011", '0'},
    {"object_streams", true, "011111111111111111011", '0'},
    {"outline_count0_fit", true, "000111110111111111111", '1'},
    {"outline_closed_goto_page2", true, "010111111011111111111", '1'},
    {"named_destination_xyz_zoom2", true, "000111110111111111111", '1'},
    {"a3_landscape_cropbox", true, "000111110111111111101", '1'},
    {"a4_rotated", true, "000111110111111111100", '1'},
    {"a4_landscape_rotated_back", true, "000111110111111111111", '1'},
    {"letter", true, "000111110111111111100", '1'},
    {"certificate", true, "000111110111111110111", '0'},
    {"r2_owner", true, "011001011111111111011", '0'},
    {"r3_owner", true, "011010111110001111011", '0'},
    {"aes256_owner", true, "011001111111111111011", '0'},
    {"aes256_open", true, "011011111111111111011", '0'},
    {"aes256_user", true, "011011111110111111011", '0'},
    // Nothing to follow, but the password security was read: a false answer that still holds it.
    {"aes256_user_object_streams", false, "11001111001011111100?", '0'},
    {"no_root", false, "11000000000000000000?", '0'},
    {"no_trailer", false, "11000000000000000000?", '0'},
    {"truncated", false, "11000000000000000000?", '0'},
    {"not_a_pdf", false, "00000000000000000000?", '0'},
    {"no_header", false, "00000000000000000000?", '1'},
    {"empty", false, "00000000000000000000?", '0'},
};

void allOptions(unsigned char* options) {
    std::memset(options, 0, PDF_CHECK_RECORD_SIZE);
    std::memset(options + 1, 1, PDF_CHECK_RECORD_SIZE - 1);
}

TEST(PagewardenExports, FoundByNameAndByOrdinal) {
    pdftest::Library lib;
    ASSERT_NE(lib.module(), nullptr);
    const char* names[] = {"runtest",    "checkPDF",    "getVersion", "getPDFErrMsg",
                           "checkPDFII", "checkPDFIII", "checkPDFIV", "checkPDFV"};
    for (int ordinal = 1; ordinal <= 8; ++ordinal) {
        FARPROC byName = GetProcAddress(lib.module(), names[ordinal - 1]);
        EXPECT_NE(byName, nullptr) << names[ordinal - 1];
        EXPECT_EQ(GetProcAddress(lib.module(), MAKEINTRESOURCE(ordinal)), byName) << ordinal;
    }
    EXPECT_EQ(GetProcAddress(lib.module(), MAKEINTRESOURCE(9)), nullptr);
    // Only the exports: the analysis inside stays hidden.
    EXPECT_EQ(GetProcAddress(lib.module(), "_ZN10pagewarden10analysePdfERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEj"),
              nullptr);
}

TEST(PagewardenExports, EveryCheckAnswersEachFixture) {
    pdftest::Library lib;
    auto checkPDF = lib.get<CheckPDFFunc>("checkPDF");
    auto checkPDFII = lib.get<CheckPDFIIFunc>("checkPDFII");
    auto checkPDFIII = lib.get<CheckPDFIIIFunc>("checkPDFIII");
    auto checkPDFIV = lib.get<CheckPDFVFunc>("checkPDFIV");
    auto checkPDFV = lib.get<CheckPDFVFunc>("checkPDFV");
    ASSERT_TRUE(checkPDF && checkPDFII && checkPDFIII && checkPDFIV && checkPDFV);
    const std::string kettrel = pdftest::kettrelPath(), lister = pdftest::fontListerPath();
    const std::string noKettrel = rz::join(pdftest::extensionFolder(), "NoSuchKettrel.exe");
    ASSERT_EQ(rz::test::readFile(pdftest::fixture("lf_only")).find('\r'), std::string::npos);

    for (const Expected& e : kFixtures) {
        SCOPED_TRACE(e.fixture);
        const std::string pdf = pdftest::fixture(e.fixture);
        const std::string full = e.full;
        // The structure scan answers bytes 0 to 17 and clears 18 and 19; byte 20 is the caller's.
        const std::string scanned = full.substr(0, 18) + "00?";
        unsigned char result[PDF_CHECK_RECORD_SIZE], options[PDF_CHECK_RECORD_SIZE];

        std::memset(result, 0xEE, sizeof(result));
        EXPECT_EQ(checkPDF(pdf.c_str(), result) != 0, e.answer) << "checkPDF";
        EXPECT_EQ(pdftest::digits(result), scanned) << "checkPDF";

        std::memset(result, 0xEE, sizeof(result));
        allOptions(options);
        EXPECT_EQ(checkPDFII(pdf.c_str(), result, options) != 0, e.answer) << "checkPDFII";
        EXPECT_EQ(pdftest::digits(result), scanned) << "checkPDFII";
        // A file without a document has no outline to look at: bookmarks do not apply.
        EXPECT_EQ(options[1], full[0] == '1' ? 0 : 1) << "checkPDFII";

        std::memset(result, 0xEE, sizeof(result));
        allOptions(options);
        EXPECT_EQ(checkPDFIII(lister.c_str(), pdf.c_str(), result, options) != 0, e.answer) << "checkPDFIII";
        EXPECT_EQ(pdftest::digits(result), full.substr(0, 18) + e.listed + "0?") << "checkPDFIII";

        for (const std::string* program : {&kettrel, &noKettrel}) {
            for (auto check : {checkPDFV, checkPDFIV}) {
                std::memset(result, 0xEE, sizeof(result));
                allOptions(options);
                EXPECT_EQ(check(program->c_str(), lister.c_str(), pdf.c_str(), result, options) != 0, e.answer)
                    << *program;
                EXPECT_EQ(pdftest::digits(result), full) << *program;
            }
        }
    }
    EXPECT_EQ(pdftest::leftoverPassFolders(), std::vector<std::string>());
}

TEST(PagewardenExports, CheckPDFVAsksOnlyForWhatTheOptionsRequest) {
    pdftest::Library lib;
    auto checkPDFV = lib.get<CheckPDFVFunc>("checkPDFV");
    const std::string noKettrel = rz::join(pdftest::extensionFolder(), "NoSuchKettrel.exe");
    unsigned char result[PDF_CHECK_RECORD_SIZE], options[PDF_CHECK_RECORD_SIZE] = {};

    // Nothing asked: true at once, every property met, nothing read (the file does not exist).
    std::memset(result, 0xEE, sizeof(result));
    EXPECT_EQ(checkPDFV(noKettrel.c_str(), "", "/nonexistent/x.pdf", result, options), 1);
    EXPECT_EQ(pdftest::digits(result), "0" "1111111111111111111" "?");

    // Without Kettrel only the requested of bytes 18 to 20 are read; the others keep what the
    // structure scan and the caller left.
    const std::string rich = pdftest::fixture("rich");
    options[2] = options[19] = 1;
    std::memset(result, 0xEE, sizeof(result));
    EXPECT_EQ(checkPDFV(noKettrel.c_str(), "", rich.c_str(), result, options), 1);
    // Bookmarks were not asked for; 18 is cleared, 19 read, 20 the caller's.
    EXPECT_EQ(pdftest::digits(result), "00" "1111111111111111" "01?");
}

TEST(PagewardenExports, PathsAShellWouldSplitOrExpand) {
    pdftest::Library lib;
    auto checkPDFV = lib.get<CheckPDFVFunc>("checkPDFV");
    auto checkPDFIII = lib.get<CheckPDFIIIFunc>("checkPDFIII");
    const std::string content = rz::test::readFile(pdftest::fixture("rich"));
    const std::string folder = rz::test::makeTempDir("odd") + "/a b&c;d %TEMP% $HOME";
    ASSERT_TRUE(rz::createFolderTree(folder));
    for (const char* name : {"report \"final\" 100%.pdf", "-rich.pdf", "報告書 (1).pdf", "x;rm -rf y&.pdf"}) {
        const std::string pdf = rz::join(folder, name);
        ASSERT_TRUE(rz::writeFileAtomic(pdf, content)) << name;
        unsigned char result[PDF_CHECK_RECORD_SIZE], options[PDF_CHECK_RECORD_SIZE];
        allOptions(options);
        EXPECT_EQ(checkPDFV(pdftest::kettrelPath().c_str(), pdftest::fontListerPath().c_str(), pdf.c_str(), result,
                            options),
                  1)
            << name;
        EXPECT_EQ(pdftest::digits(result), "011111111111111111011") << name;
        allOptions(options);
        std::memset(result, 0xEE, sizeof(result));
        EXPECT_EQ(checkPDFIII(pdftest::fontListerPath().c_str(), pdf.c_str(), result, options), 1) << name;
        EXPECT_EQ(result[18], 0) << name << ": the lister saw the embedded font";
    }
    std::vector<rz::FolderEntry> entries;
    ASSERT_TRUE(rz::listFolder(folder, entries));
    EXPECT_EQ(entries.size(), 4u) << "nothing was written beside the files";
}

TEST(PagewardenExports, TemporaryFilesAreDeletedAndSaidSo) {
    pdftest::Library lib;
    auto checkPDFV = lib.get<CheckPDFVFunc>("checkPDFV");
    auto checkPDFIII = lib.get<CheckPDFIIIFunc>("checkPDFIII");
    std::vector<std::string> lines;
    rz::setDebugSink([&](const std::string& line) { lines.push_back(line); });
    const std::string pdf = pdftest::fixture("plain");
    unsigned char result[PDF_CHECK_RECORD_SIZE], options[PDF_CHECK_RECORD_SIZE];
    allOptions(options);
    checkPDFV(pdftest::kettrelPath().c_str(), pdftest::fontListerPath().c_str(), pdf.c_str(), result, options);
    EXPECT_EQ(lines, std::vector<std::string>(2, "ファイルを削除しました。")) << "request and result";
    lines.clear();
    allOptions(options);
    checkPDFIII(pdftest::fontListerPath().c_str(), pdf.c_str(), result, options);
    EXPECT_EQ(lines, std::vector<std::string>(1, "ファイルを削除しました。")) << "font listing";
    rz::setDebugSink(nullptr);
    EXPECT_EQ(pdftest::leftoverPassFolders(), std::vector<std::string>());
}

TEST(PagewardenExports, GetVersionReadsTheFirstLine) {
    pdftest::Library lib;
    auto getVersion = lib.get<GetVersionFunc>("getVersion");
    const std::string folder = rz::test::makeTempDir("version");
    struct Case {
        const char* name;
        std::string content;
        double version;
    } cases[] = {
        {"1.4", "%PDF-1.4\r\n%rest", 1.4 + 0.00001},
        {"2.0 with LF", "%PDF-2.0\n1 0 obj", 2.0 + 0.00001},
        {"after other text on the line", "junk %PDF-1.3 more", 1.3 + 0.00001},
        {"one digit", "%PDF-1", 1.0 + 0.00001},
        {"no number after the marker", "%PDF-abc", 0.00001},
        {"nothing after the marker", "%PDF-", 0},
        {"marker on the second line", "header\n%PDF-1.4", 0},
        {"no marker", "plain text", 0},
        {"empty", "", 0},
    };
    for (const Case& c : cases) {
        const std::string path = folder + "/" + std::to_string(&c - cases) + ".pdf";
        rz::test::writeFile(path, c.content);
        EXPECT_DOUBLE_EQ(getVersion(path.c_str()), c.version) << c.name;
    }
    EXPECT_EQ(getVersion((folder + "/missing.pdf").c_str()), 0) << "missing file";
    EXPECT_EQ(getVersion(folder.c_str()), 0) << "a folder";
    EXPECT_EQ(getVersion(nullptr), 0) << "no path";
}

TEST(PagewardenExports, MessagesByCode) {
    pdftest::Library lib;
    auto getPDFErrMsg = lib.get<GetPDFErrMsgFunc>("getPDFErrMsg");
    char buffer[PDF_ERR_MSG_BUFFER_SIZE];
    size_t longest = 0;
    for (int code = 1; code <= 17; ++code) {
        std::memset(buffer, 'x', sizeof(buffer));
        EXPECT_EQ(getPDFErrMsg(buffer, code), 1) << code;
        longest = std::max(longest, std::strlen(buffer));
    }
    EXPECT_EQ(longest + 1, static_cast<size_t>(PDF_ERR_MSG_BUFFER_SIZE));
    getPDFErrMsg(buffer, 1);
    EXPECT_STREQ(buffer, "シオリが設定されていません。");
    getPDFErrMsg(buffer, 8);
    EXPECT_STREQ(buffer, "文書の開き方の設定が表示倍率100%に設定されていません。");
    getPDFErrMsg(buffer, 17);
    EXPECT_STREQ(buffer, "デジタル認証セキュリティが設定されています。");
    for (int code : {0, 18, 19, 20, -1, 1000}) {
        std::memset(buffer, 'x', sizeof(buffer));
        EXPECT_EQ(getPDFErrMsg(buffer, code), 0) << code;
        EXPECT_STREQ(buffer, "") << code;
    }
}

TEST(PagewardenExports, RuntestShowsItsBox) {
    pdftest::Library lib;
    auto runtest = lib.get<RunTestFunc>("runtest");
    std::vector<rz::MessageBoxCall> boxes;
    rz::setMessageBoxScript([&](const rz::MessageBoxCall& call) {
        boxes.push_back(call);
        return IDOK;
    });
    EXPECT_EQ(runtest(), IDOK);
    rz::setMessageBoxScript(nullptr);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "うまくいったよ！");
    EXPECT_EQ(boxes[0].caption, "テスト");
    EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_OK));
    EXPECT_EQ(boxes[0].owner, nullptr);
}

TEST(PagewardenExports, NullArgumentsAnswerFalse) {
    pdftest::Library lib;
    auto checkPDFV = lib.get<CheckPDFVFunc>("checkPDFV");
    auto checkPDF = lib.get<CheckPDFFunc>("checkPDF");
    unsigned char result[PDF_CHECK_RECORD_SIZE] = {}, options[PDF_CHECK_RECORD_SIZE] = {};
    EXPECT_EQ(checkPDFV(nullptr, nullptr, nullptr, nullptr, options), 0);
    EXPECT_EQ(checkPDFV(nullptr, nullptr, nullptr, result, nullptr), 0);
    EXPECT_EQ(checkPDF(nullptr, result), 0);
    EXPECT_EQ(pdftest::digits(result), "000000000000000000000");
    EXPECT_EQ(checkPDF("/nonexistent/x.pdf", result), 0);
    EXPECT_EQ(pdftest::digits(result), "000000000000000000000");
}

}  // namespace
