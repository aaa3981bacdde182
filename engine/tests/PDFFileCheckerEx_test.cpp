// The PDF checker (disk-last check id 1008) with the test build's stand-in for the PDF check
// library: the items asked for, the library's answers turned into reports, the file size, the
// return values the reading keeps, and a library that is missing, lacks its entry point or throws;
// then with the real library on a few of its own fixtures, files it cannot check among them.
#include "CheckerFixture.h"

#include <moldo/PDFFileCheckerEx.h>

#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/Properties.h>
#include <garnox/RorozRealFile.h>
#include <garnox/WorkAreaManager.h>

#include <win32/fileapi.h>

#include <PdfFixtures.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using namespace moldo_test;

namespace {

const char* const kPdf = "PDFチェック";

// A report: its evaluation and message.
typedef std::pair<std::string, std::string> Report;

class MoldoPDFFileChecker : public CheckerFixture {
protected:
    void SetUp() override {
        CheckerFixture::SetUp();
        folder = rz::test::makeTempDir("pdf");
        answer = rz::join(folder, "ANSWER.TXT");
        calls = rz::join(folder, "CALLS.TXT");
        setenv("ROROZ_TEST_PDF_ANSWER", answer.c_str(), 1);
        setenv("ROROZ_TEST_PDF_CALLS", calls.c_str(), 1);
        for (const char* key : {"PDF_BOOKMARK_CHECK", "PDF_FONT_CHECK", "PDF_YOUSHISIZE_CHECK"}) setting(key, "1");
        pdf = file("A.PDF", "%PDF-1.4");
    }

    void setting(const char* key, const std::string& value) { workArea->getProperties().setProperty(key, MasterItem(value)); }

    // A delivered file of kind 1205 with the content.
    IRoroz* file(const std::string& name, const std::string& content) {
        const std::string path = rz::join(folder, name);
        rz::test::writeFile(path, content);
        IRoroz* object = objects->create(ROROZ_TYPE{product, kDataFile, ROLE_REALFILE}, 0);
        dynamic_cast<RorozRealFile&>(object->getRole(ROLE_REALFILE)).setPath(path);
        return object;
    }

    // The library's answer: its flag (or a throw), its result record and the options it clears.
    void answers(const std::string& flag, const std::vector<int>& zeroBytes, bool statusByte = false,
                 const std::string& cleared = "") {
        std::string result = "result";
        for (int i = 0; i < 21; ++i) {
            const bool zero = i == 0 ? !statusByte : std::find(zeroBytes.begin(), zeroBytes.end(), i) != zeroBytes.end();
            result += zero ? " 0" : " 1";
        }
        rz::test::writeFile(answer, flag + "\n" + result + "\nclear " + cleared + "\n");
    }

    // The checker with the rows, run on the target as the disk-last stage does.
    std::vector<Report> run(IRoroz* target, const std::vector<Row>& rows = {{{"チェック対象", "1205"}}}) {
        PDFFileCheckerEx checker(indexRule, new CheckErrReporterImpl);
        checker.setParam(makeParam(rows));
        checker.setTarget(target);
        lastAnswer = checker.action();
        lastReturn = checker.getReturnValue();
        std::vector<Report> reports;
        for (CapturedEvent& event : takeReports()) {
            EXPECT_EQ(event.record["CheckType"], "3");
            reports.emplace_back(event.record["評価"], event.record["メッセージ"]);
        }
        return reports;
    }

    std::vector<std::string> callLines() const {
        std::vector<std::string> lines;
        const std::string text = rz::test::fileExists(calls) ? rz::test::readFile(calls) : std::string();
        for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
            lines.push_back(text.substr(start, end - start));
        }
        return lines;
    }

    // An application folder of the test's own whose EXTENSION holds the library given, or none.
    void ownApplication(const std::string& library) {
        const std::string app = rz::test::makeTempDir("app");
        ASSERT_TRUE(rz::createFolderTree(rz::join(app, "EXTENSION")));
        if (!library.empty()) rz::test::writeFile(rz::join(app, "EXTENSION/Pagewarden.so"), rz::test::readFile(library));
        setenv("ROROZ_APP_DIR", app.c_str(), 1);
    }

    static Report finding(const char* number) {
        const CheckMessage::Text text = CheckMessage::find(kPdf, number);
        return Report(text.display == "1" ? Evaluation::Warning : Evaluation::Error, text.text);
    }
    static Report caution(const char* number) { return Report(Evaluation::Warning, CheckMessage::find(kPdf, number).text); }

    std::string folder;
    std::string answer;
    std::string calls;
    IRoroz* pdf = nullptr;
    bool lastAnswer = false;
    IDataDiskLastChecker::ReturnValue lastReturn = IDataDiskLastChecker::RETURN_NONE;
};

}  // namespace

TEST_F(MoldoPDFFileChecker, TheLibrarysAnswersBecomeReports) {
    struct Case {
        const char* name;
        std::string flag;
        std::vector<int> zeroBytes;
        bool statusByte;
        std::string cleared;
        std::vector<Report> expected;
    };
    const Case cases[] = {
        {"meets everything", "flag 1", {}, false, "", {}},
        {"thumbnail and paper size", "flag 1", {2, 19}, false, "", {finding("3"), finding("24")}},
        {"a cleared option is not reported", "flag 1", {2, 19}, false, "19 20", {finding("3")}},
        {"an embedded font", "flag 1", {18}, false, "", {finding("23")}},
        {"no font finding under a password", "flag 1", {3, 18}, false, "", {finding("7")}},
        {"not read", "flag 0", {}, false, "", {caution("5")}},
        {"read but not completed", "flag 0", {}, true, "", {caution("22")}},
        {"password: nothing else", "flag 0", {3}, true, "", {finding("7")}},
        // A check that failed before it read the security leaves bytes 3 and 17 both 0: no password.
        {"not read, all bytes 0", "flag 0", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, false, "",
         {caution("5")}},
        {"not followed, bookmarks dropped", "flag 0", {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, true,
         "1", {caution("21")}},
        {"bookmarks only, missing", "flag 0", {1}, true, "2 3 4 5 6 7 8 10 11 12 13 14 15 16 17 18 19 20", {finding("2")}},
        {"the library throws", "throw", {}, true, "", {caution("5")}},
    };
    for (const Case& c : cases) {
        answers(c.flag, c.zeroBytes, c.statusByte, c.cleared);
        EXPECT_EQ(run(pdf), c.expected) << c.name;
        EXPECT_TRUE(lastAnswer) << c.name;
        EXPECT_EQ(lastReturn, IDataDiskLastChecker::RETURN_NOT_PROCESSED) << c.name;
    }
    // Without bookmarks asked for, an incomplete check is "21".
    setting("PDF_BOOKMARK_CHECK", "0");
    answers("flag 0", {}, true);
    EXPECT_EQ(run(pdf), (std::vector<Report>{caution("21")}));
    EXPECT_EQ(logLinesWith("[A.PDF]").size(), 2u * 13);
    EXPECT_EQ(logLinesWith("[A.PDF]").front(), "情報,[A.PDF]をチェック中...(0x3EE)");
    EXPECT_EQ(logLinesWith("[A.PDF]").back(), "情報,[A.PDF]のチェックが完了しました。(0x3EE)");
}

TEST_F(MoldoPDFFileChecker, TheItemsAskedFor) {
    answers("flag 1", {});
    run(pdf);
    // Every item the master knows, but byte 9; the paths are the application's.
    const std::string extension = rz::join(CoreMain::getApplicationPath(), "EXTENSION");
    const std::string path = rz::join(folder, "A.PDF");
    EXPECT_EQ(callLines(), (std::vector<std::string>{extension + "/Kettrel.exe|" + extension + "/xpdf/pdffonts.exe|" + path +
                                                     "|011111111011111111111"}));
    // Exceptions and the work area's switches take items out.
    setting("PDF_BOOKMARK_CHECK", "");
    setting("PDF_FONT_CHECK", "0");
    setting("PDF_YOUSHISIZE_CHECK", "");
    run(pdf, {{{"チェック対象", "1205"}, {"例外", "サムネール"}, {"例外", "署名"}}});
    EXPECT_EQ(callLines().back().substr(callLines().back().rfind('|') + 1), "000111111011111011000");
    // Two records that list the kind: two checks, each with its own exceptions.
    run(pdf, {{{"チェック対象", "1205"}, {"例外", "パスワード"}}, {{"チェック対象", "1205"}}});
    EXPECT_EQ(callLines().size(), 4u);
    EXPECT_EQ(callLines()[2].substr(callLines()[2].rfind('|') + 1), "001011111011111111000");
}

TEST_F(MoldoPDFFileChecker, TheFileSizeLimit) {
    answers("flag 1", {});
    setting("PDF_SIZE_CHECK", "1");
    setting("PDF_SIZE", "10");
    IRoroz* atLimit = file("LIMIT.PDF", std::string(10485760, 'x'));
    IRoroz* over = file("OVER.PDF", std::string(10485761, 'x'));
    EXPECT_TRUE(run(atLimit).empty());
    EXPECT_EQ(run(over), (std::vector<Report>{{Evaluation::Error, messageOf(kPdf, "6", {10})}}));
    setting("PDF_SIZE_CHECK", "0");
    EXPECT_TRUE(run(over).empty());
}

TEST_F(MoldoPDFFileChecker, FilesThatAreNotCheckedAndTheirReturnValues) {
    answers("flag 1", {2});
    IRoroz* lower = file("B.pdf", "%PDF");
    EXPECT_EQ(run(lower), (std::vector<Report>{finding("3")}));
    EXPECT_EQ(run(file("C.pdf.txt", "text")), std::vector<Report>{});
    EXPECT_EQ(lastReturn, IDataDiskLastChecker::RETURN_NOT_TARGET);
    IRoroz* gone = file("D.PDF", "%PDF");
    DeleteFileA(rz::join(folder, "D.PDF").c_str());
    EXPECT_TRUE(run(gone).empty());
    EXPECT_EQ(lastReturn, IDataDiskLastChecker::RETURN_NOT_IN_MEDIUM);
    // Kinds that no record lists, or records without kinds, check nothing.
    EXPECT_TRUE(run(pdf, {{{"チェック対象", "1204"}}, {}}).empty());
    EXPECT_EQ(callLines().size(), 1u);
    // A target without a file cannot be processed: "2" as an error.
    IRoroz* fileless = objects->create(ROROZ_TYPE{product, kDataFile, ROLE_XMLDATA}, 0);
    EXPECT_EQ(run(fileless), (std::vector<Report>{{Evaluation::Error, messageOf(kPdf, "2")}}));
    // No target at all: nothing runs.
    PDFFileCheckerEx checker(indexRule, new CheckErrReporterImpl);
    EXPECT_FALSE(checker.action());
}

TEST_F(MoldoPDFFileChecker, WithoutTheLibraryOrItsEntryEveryFileGetsOneFinding) {
    ownApplication("");
    EXPECT_EQ(run(pdf), (std::vector<Report>{caution("20")}));
    EXPECT_TRUE(lastAnswer);
    EXPECT_EQ(logLinesWith("のチェックが完了しました。"), (std::vector<std::string>{"情報,[A.PDF]のチェックが完了しました。(0x3EE)"}));
    ownApplication(std::string(ROROZ_TEST_BINARY_DIR) + "/stubs/bare/Pagewarden.so");
    EXPECT_EQ(run(pdf), (std::vector<Report>{caution("20")}));
    EXPECT_TRUE(callLines().empty());
}

TEST_F(MoldoPDFFileChecker, TheRealLibraryReportsWhatTheFilesLack) {
    // An application folder with the real library, and Kettrel and the font lister beside it.
    const std::string app = rz::test::makeTempDir("app");
    const std::string extension = rz::join(app, "EXTENSION");
    ASSERT_TRUE(rz::createFolderTree(rz::join(extension, "xpdf")));
    rz::test::writeFile(rz::join(extension, "Pagewarden.so"), rz::test::readFile(ROROZ_PAGEWARDEN_LIBRARY));
    std::filesystem::create_symlink(ROROZ_BUILT_APP_DIR "/EXTENSION/Kettrel", rz::join(extension, "Kettrel"));
    std::filesystem::create_symlink(ROROZ_BUILT_APP_DIR "/EXTENSION/xpdf/pdffonts", rz::join(extension, "xpdf/pdffonts"));
    setenv("ROROZ_APP_DIR", app.c_str(), 1);

    struct Case {
        const char* fixture;
        std::vector<Report> expected;
    };
    const Case cases[] = {
        // Two bookmarks, a thumbnail, opening at 100 %: only its embedded font is reported.
        {"rich", {finding("23")}},
        {"plain", {finding("2"), finding("3"), finding("4")}},
        {"letter", {finding("2"), finding("3"), finding("4"), finding("24"), finding("25")}},
        {"a3_landscape_cropbox", {finding("2"), finding("3"), finding("4"), finding("24")}},
        // A user password: the security and the copy permission; no font finding under a password.
        {"aes256_user", {finding("7"), finding("13")}},
        // Nothing to follow under the password but the security itself: the password only.
        {"aes256_user_object_streams", {finding("7")}},
        // Files that cannot be checked, named .PDF: the caution that they were not checked, not a
        // password. Without a header "5"; without a structure to follow "21", as bookmarks drop out.
        {"not_a_pdf", {caution("5")}},
        {"no_header", {caution("5")}},
        {"empty", {caution("5")}},
        {"truncated", {caution("21")}},
        {"no_trailer", {caution("21")}},
        {"no_root", {caution("21")}},
    };
    for (const Case& c : cases) {
        IRoroz* target = file(std::string(c.fixture) + ".PDF", rz::test::readFile(pdftest::fixture(c.fixture)));
        EXPECT_EQ(run(target), c.expected) << c.fixture;
        EXPECT_TRUE(lastAnswer) << c.fixture;
        EXPECT_EQ(lastReturn, IDataDiskLastChecker::RETURN_NOT_PROCESSED) << c.fixture;
    }
}
