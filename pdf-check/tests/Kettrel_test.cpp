// The exchange with Kettrel: the request file, the result file read as a table, the Kettrel
// program itself, and a Kettrel that hangs, stays silent or answers badly.
#include "CheckRecord.h"
#include "HelperPass.h"
#include "KettrelExchange.h"
#include "PdfFixtures.h"
#include "TestSupport.h"

#include <pagewarden/Pagewarden.h>

#include <testkit/testkit.h>

#include <cstring>

namespace {

using pagewarden::KettrelRequest;

TEST(KettrelRequest, WrittenAsSevenLinesAndReadBack) {
    KettrelRequest request{"/private/PDFab12cd/roroz_pdf_check.txt", "/data/報告書 1.pdf", "/private/PDFab12cd",
                           "/app/EXTENSION/xpdf/pdffonts.exe"};
    std::string text;
    ASSERT_TRUE(pagewarden::formatRequest(request, text));
    EXPECT_EQ(text,
              "4\n/private/PDFab12cd/roroz_pdf_check.txt\n/data/報告書 1.pdf\n/private/PDFab12cd\n"
              "/private/PDFab12cd\n未使用\n/app/EXTENSION/xpdf/pdffonts.exe\n");
    KettrelRequest back;
    ASSERT_TRUE(pagewarden::parseRequest(text, back));
    EXPECT_EQ(back.resultFile, request.resultFile);
    EXPECT_EQ(back.pdf, request.pdf);
    EXPECT_EQ(back.folder, request.folder);
    EXPECT_EQ(back.fontLister, request.fontLister);

    KettrelRequest broken = request;
    broken.pdf = "/data/a\nb.pdf";
    EXPECT_FALSE(pagewarden::formatRequest(broken, text)) << "a line break cannot be read back";
}

TEST(KettrelRequest, RequestsThatAreRefused) {
    struct Case {
        const char* name;
        std::string text;
        bool accepted;
    } cases[] = {
        {"CR LF line ends", "4\r\n/t/P/r.txt\r\n/d/x.pdf\r\n/t/P\r\n/t/P\r\n未使用\r\n/x/pdffonts\r\n", true},
        {"six lines", "4\n/t/P/r.txt\n/d/x.pdf\n/t/P\n/t/P\n未使用\n", false},
        {"eight lines", "4\n/t/P/r.txt\n/d/x.pdf\n/t/P\n/t/P\n未使用\n/x/pdffonts\nmore\n", false},
        {"another first line", "5\n/t/P/r.txt\n/d/x.pdf\n/t/P\n/t/P\n未使用\n/x/pdffonts\n", false},
        {"folder lines disagree", "4\n/t/P/r.txt\n/d/x.pdf\n/t/P\n/t/Q\n未使用\n/x/pdffonts\n", false},
        {"result outside the folder", "4\n/home/u/.profile\n/d/x.pdf\n/t/P\n/t/P\n未使用\n/x/pdffonts\n", false},
        {"result below the folder", "4\n/t/P/sub/r.txt\n/d/x.pdf\n/t/P\n/t/P\n未使用\n/x/pdffonts\n", false},
        {"result is the folder", "4\n/t/P/\n/d/x.pdf\n/t/P\n/t/P\n未使用\n/x/pdffonts\n", false},
        {"no PDF file", "4\n/t/P/r.txt\n\n/t/P\n/t/P\n未使用\n/x/pdffonts\n", false},
        {"empty", "", false},
    };
    for (const Case& c : cases) {
        KettrelRequest r;
        EXPECT_EQ(pagewarden::parseRequest(c.text, r), c.accepted) << c.name;
    }
}

// Every key with the value that meets its property.
const char kAllMeet[] =
    "[Pdf]\r\nEmbeddedFont=0\r\nOwnerPassword=1\r\nBookmarkCount=2\r\nOneHundredPercentView=1\r\nAllowPrint=1\r\n"
    "AllowModifyContents=1\r\nAllowCopy=1\r\nAllowModifyAnnotations=1\r\nAllowFillIn=1\r\nAllowScreenReaders=1\r\n"
    "AllowAssenmbly=1\r\nPermissions=0\r\nSizeWithRotationA4Tate=0\r\nSizeWithRotationA4TateA3Yoko=0\r\n"
    "FirstPageThumbnail=1\r\nAllowSelectText=1\r\nAllowAnnotationsAndFormFields=1\r\nOpenAtFirstPage=1\r\n"
    "AllowTemplatePages=1\r\nCertificateSecurity=0\r\n";

std::string with(const std::string& key, const std::string& value) {
    std::string text = kAllMeet;
    size_t at = text.find("\n" + key + "=");
    size_t end = text.find("\r\n", at + 1);
    return text.substr(0, at + 1) + (value.empty() ? "" : key + "=" + value + "\r\n") + text.substr(end + 2);
}

TEST(KettrelResult, ReadAsATable) {
    struct Case {
        const char* name;
        std::string text;
        bool complete;
        const char* bytes;  // '?' where the record keeps what it had
    } cases[] = {
        {"every property met", kAllMeet, true, "?11111111111111111111"},
        {"an embedded font", with("EmbeddedFont", "3"), true, "?11111111111111111011"},
        {"no bookmarks", with("BookmarkCount", "0"), true, "?01111111111111111111"},
        {"any other count is bookmarks", with("BookmarkCount", "-5"), true, "?11111111111111111111"},
        {"form filling answers two bytes", with("AllowFillIn", "0"), true, "?11111111111110011111"},
        {"password security", with("Permissions", "1"), true, "?11011111111111111111"},
        {"no password security whatever the owner password", with("OwnerPassword", "0"), true,
         "?11111111111111111111"},
        {"only 1 allows", with("AllowPrint", "2"), true, "?11101111111111111111"},
        {"sizes failing", with("SizeWithRotationA4TateA3Yoko", "1"), true, "?11111111111111111110"},
        {"certificate security", with("CertificateSecurity", "1"), true, "?11111111111111110111"},
        {"blanks and a sign", with("AllowCopy", "  +1"), true, "?11111111111111111111"},
        {"digits then text", with("AllowCopy", "1st"), true, "?11111111111111111111"},
        {"no digits reads 0", with("AllowCopy", "yes"), true, "?11111111110111111111"},
        {"quoted", with("AllowCopy", "\"1\""), true, "?11111111111111111111"},
        {"-1 counts as missing", with("AllowCopy", "-1"), false, "?1111111111?111111111"},
        {"a missing key: the others are taken, the answer is incomplete", with("AllowCopy", ""), false,
         "?1111111111?111111111"},
        {"one of our keys missing", with("OpenAtFirstPage", ""), false, "?11111111?11111111111"},
        {"no owner password key stops after the first key", with("OwnerPassword", ""), false,
         "??????????????????1??"},
        {"keys and section in another case",
         "[PDF]\r\nembeddedfont=0\r\n" + std::string(kAllMeet).substr(std::strlen("[Pdf]\r\nEmbeddedFont=0\r\n")), true,
         "?11111111111111111111"},
        {"another section", "[Other]" + std::string(kAllMeet).substr(5), false, "?????????????????????"},
        {"empty", "", false, "?????????????????????"},
        {"bytes that are no text", std::string("\0\xff[Pdf\x01=\x02\r\n", 11), false, "?????????????????????"},
    };
    const std::string folder = rz::test::makeTempDir("result");
    for (const Case& c : cases) {
        const std::string file = folder + "/result.txt";
        rz::test::writeFile(file, c.text);
        unsigned char record[21];
        std::memset(record, 0xEE, sizeof(record));
        EXPECT_EQ(pagewarden::readResult(file, record), c.complete) << c.name;
        EXPECT_EQ(pdftest::digits(record), c.bytes) << c.name;
    }
}

TEST(KettrelResult, WrittenFromTheAnalysisItAgreesWithTheAnswerInProcess) {
    const std::string folder = rz::test::makeTempDir("roundtrip");
    for (const std::string& name : pdftest::fixtureNames()) {
        pagewarden::PdfFacts facts = pagewarden::analysePdf(pdftest::fixture(name), pagewarden::kEverything);
        if (facts.reading != pagewarden::Reading::Complete) continue;
        const std::string file = folder + "/" + name + ".txt";
        rz::test::writeFile(file, pagewarden::formatResult(facts));
        unsigned char viaKettrel[21] = {}, inProcess[21] = {}, options[21];
        std::memset(options, 1, sizeof(options));
        EXPECT_TRUE(pagewarden::readResult(file, viaKettrel)) << name;
        EXPECT_TRUE(pagewarden::answerFromFacts(facts, inProcess, options, pagewarden::kEverything)) << name;
        EXPECT_EQ(pdftest::digits(viaKettrel), pdftest::digits(inProcess)) << name;
    }
}

// The Kettrel program started by hand with a request the test writes.
struct KettrelRun {
    std::string folder = rz::test::makeTempDir("kettrel");
    std::string request = folder + "/pdfcheck.dat";
    std::string result = folder + "/roroz_pdf_check.txt";

    int run(const std::string& text) {
        rz::test::writeFile(request, text);
        return rz::test::runProcess({pdftest::kettrelProgram(), request});
    }
    std::string requestFor(const std::string& pdf, const std::string& resultFile) const {
        return "4\n" + resultFile + "\n" + pdf + "\n" + folder + "\n" + folder + "\n未使用\n/x/pdffonts\n";
    }
};

TEST(KettrelProgram, AnswersBesideItsRequestOnly) {
    const std::string rich = pdftest::fixture("rich");
    {
        KettrelRun k;
        EXPECT_EQ(k.run(k.requestFor(rich, k.result)), 0);
        unsigned char record[21] = {};
        EXPECT_TRUE(pagewarden::readResult(k.result, record));
        EXPECT_EQ(pdftest::digits(record), "011111111111111111011");
    }
    {
        KettrelRun k;
        EXPECT_EQ(k.run(k.requestFor(pdftest::fixture("no_trailer"), k.result)), 2) << "no document";
        EXPECT_FALSE(rz::test::fileExists(k.result));
        EXPECT_EQ(k.run(k.requestFor(k.folder + "/missing.pdf", k.result)), 2) << "no file";
        EXPECT_FALSE(rz::test::fileExists(k.result));
    }
    {
        // The request names a result elsewhere: refused, nothing written there.
        KettrelRun k;
        KettrelRun other;
        EXPECT_EQ(k.run(k.requestFor(rich, other.result)), 1);
        EXPECT_FALSE(rz::test::fileExists(other.result));
        // A request in another folder than the one it names.
        rz::test::writeFile(other.request, k.requestFor(rich, k.result));
        EXPECT_EQ(rz::test::runProcess({pdftest::kettrelProgram(), other.request}), 1);
        EXPECT_FALSE(rz::test::fileExists(k.result));
    }
    {
        KettrelRun k;
        EXPECT_EQ(k.run(std::string(70000, '4')), 1) << "far too large";
        EXPECT_EQ(rz::test::runProcess({pdftest::kettrelProgram()}), 1) << "no request";
        EXPECT_EQ(rz::test::runProcess({pdftest::kettrelProgram(), k.folder + "/none.dat"}), 1) << "missing request";
    }
}

// A copy of the plain fixture named for what the fake Kettrel is to do.
std::string pdfFor(const std::string& mode, std::string& folder) {
    folder = rz::test::makeTempDir("fake");
    std::string path = folder + "/" + mode + ".pdf";
    rz::test::writeFile(path, rz::test::readFile(pdftest::fixture("plain")));
    return path;
}

TEST(KettrelPass, AKettrelThatMisbehavesFailsThePassAndLeavesTheRecord) {
    struct Case {
        const char* mode;
        DWORD waitMs;
    } cases[] = {
        {"hang", 300},  {"silent", 30000}, {"garbage", 30000}, {"huge", 30000}, {"link", 30000},
        {"no-AllowCopy", 30000}, {"no-OwnerPassword", 30000},
    };
    for (const Case& c : cases) {
        std::string folder;
        const std::string pdf = pdfFor(c.mode, folder);
        unsigned char record[21], options[21] = {};
        std::memset(record, 0xEE, sizeof(record));
        options[1] = 1;
        EXPECT_FALSE(pagewarden::runHelperPass(FAKE_KETTREL, "", pdf, record, options, c.waitMs)) << c.mode;
        EXPECT_EQ(pdftest::digits(record), "?????????????????????") << c.mode;
        EXPECT_EQ(pdftest::leftoverPassFolders(), std::vector<std::string>()) << c.mode;
    }
    std::string folder;
    unsigned char record[21] = {}, options[21] = {};
    options[20] = 1;
    EXPECT_FALSE(pagewarden::runHelperPass(folder + "/NoKettrel.exe", "", pdfFor("plain", folder), record, options))
        << "no program";
    EXPECT_FALSE(pagewarden::runHelperPass("Kettrel.exe", "", pdfFor("all-meet", folder), record, options))
        << "a bare name is not looked for";
}

TEST(KettrelPass, ItsAnswerIsTakenWhole) {
    std::string folder;
    const std::string pdf = pdfFor("none-meet", folder);
    unsigned char record[21], options[21] = {};
    std::memset(record, 0xEE, sizeof(record));
    options[18] = 1;
    EXPECT_TRUE(pagewarden::runHelperPass(FAKE_KETTREL, "/x/pdffonts", pdf, record, options));
    EXPECT_EQ(pdftest::digits(record), "?00000000000000000000");

    std::memset(options, 0, sizeof(options));
    std::memset(record, 0xEE, sizeof(record));
    EXPECT_TRUE(pagewarden::runHelperPass(FAKE_KETTREL, "", pdf, record, options)) << "nothing asked";
    EXPECT_EQ(pdftest::digits(record), "?????????????????????");
    EXPECT_EQ(pdftest::leftoverPassFolders(), std::vector<std::string>());
}

TEST(KettrelPass, TheRequestNamesTheFileAbsoluteAndAFolderOfItsOwn) {
    std::string folder;
    const std::string pdf = pdfFor("all-meet", folder);
    unsigned char record[21] = {}, options[21] = {};
    options[19] = 1;
    ASSERT_TRUE(pagewarden::runHelperPass(FAKE_KETTREL, "/app/EXTENSION/xpdf/pdffonts.exe", pdf, record, options));
    const std::string request = rz::test::readFile(folder + "/request.txt");
    KettrelRequest r;
    ASSERT_TRUE(pagewarden::parseRequest(request, r)) << request;
    EXPECT_EQ(r.pdf, pdf);
    EXPECT_EQ(r.fontLister, "/app/EXTENSION/xpdf/pdffonts.exe");
    EXPECT_EQ(rz::parentPath(r.folder) + "/", rz::tempFolder());
    EXPECT_EQ(rz::fileName(r.folder).compare(0, 3, "PDF"), 0);
    EXPECT_FALSE(rz::folderExists(r.folder)) << "removed at the end";
}

TEST(KettrelPass, CheckPDFVTakesKettrelsAnswerOrFallsBackToTheAnalysis) {
    pdftest::Library lib;
    auto checkPDFV = lib.get<CheckPDFVFunc>("checkPDFV");
    ASSERT_NE(checkPDFV, nullptr);
    struct Case {
        const char* mode;
        bool answer;
        const char* bytes;
    } cases[] = {
        {"none-meet", true, "000000000000000000000"},          // Kettrel's answer, whole
        {"no-AllowCopy", true, "000111110111111111111"},       // the analysis of the plain file
        {"garbage", true, "000111110111111111111"},
        {"silent", true, "000111110111111111111"},
    };
    for (const Case& c : cases) {
        std::string folder;
        const std::string pdf = pdfFor(c.mode, folder);
        unsigned char record[21], options[21] = {};
        std::memset(record, 0xEE, sizeof(record));
        std::memset(options + 1, 1, 20);
        EXPECT_EQ(checkPDFV(FAKE_KETTREL, "", pdf.c_str(), record, options) != 0, c.answer) << c.mode;
        EXPECT_EQ(pdftest::digits(record), c.bytes) << c.mode;
    }
}

}  // namespace
