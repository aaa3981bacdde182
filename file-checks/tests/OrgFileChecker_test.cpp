// The original-file check on texts the library reads itself: TXT (CP932), DOCX pages by their
// break marks, XLSX sheets in workbook order with shared and inline strings, all built with
// minizip's writer; executable-like and unsupported kinds, broken archives and a zip bomb.
#include "FileKindKit.h"

#include <sentrel/OrgCheckInfoManager.h>
#include <sentrel/OrgFileChecker.h>

#include <minizip/zip.h>

#include <gtest/gtest.h>

#include <garnox/Evaluation.h>

#include <string>
#include <utility>
#include <vector>

using namespace sentrel_test;

namespace {

// A zip archive of the members, deflated.
void writeZip(const std::string& path, const std::vector<std::pair<std::string, std::string>>& members) {
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(zip, nullptr);
    for (const auto& member : members) {
        zip_fileinfo info{};
        ASSERT_EQ(zipOpenNewFileInZip64(zip, member.first.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                        Z_DEFAULT_COMPRESSION, 1),
                  ZIP_OK);
        ASSERT_EQ(zipWriteInFileInZip(zip, member.second.data(), static_cast<unsigned>(member.second.size())), ZIP_OK);
        ASSERT_EQ(zipCloseFileInZip(zip), ZIP_OK);
    }
    ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);
}

const char kWordNs[] = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"";

std::string documentXml(const std::string& body) {
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:document ") + kWordNs + "><w:body>" + body +
           "</w:body></w:document>";
}

std::string run(const std::string& text) { return "<w:r><w:t>" + text + "</w:t></w:r>"; }

// Finding texts as the fixture's messages word them.
Finding inDocument(const std::string& character, const std::string& page) {
    return {Evaluation::Warning, "禁則文字 " + character + " (" + page + " ページ)"};
}
Finding inSheet(const std::string& character, const std::string& sheet) {
    return {Evaluation::Warning, "禁則文字 " + character + " (シート " + sheet + ")"};
}

class OrgFileCheckerTest : public FileKindFixture {
protected:
    void SetUp() override {
        FileKindFixture::SetUp();
        folder = rz::test::makeTempDir("org");
    }

    bool check(const std::string& path, IDataDiskLastChecker::ReturnValue* returned = nullptr) {
        OrgFileChecker checker(nullptr, new KeepingReporter(findings), false);
        checker.setTarget(fileObject(path));
        const bool result = checker.action();
        if (returned) *returned = checker.getReturnValue();
        return result;
    }

    std::string path(const char* name) const { return rz::join(folder, name); }
    std::string folder;
};

TEST_F(OrgFileCheckerTest, TextFile) {
    // "①" and a half-width "ｱ" are forbidden; a text file has no pages.
    rz::test::writeFile(path("A.TXT"), "first line\r\n①の説明 ｱ\r\n");
    EXPECT_TRUE(check(path("A.TXT")));
    EXPECT_EQ(findings, (std::vector<Finding>{inDocument("①", "不明"), inDocument("ｱ", "不明")}));
    findings.clear();
    rz::test::writeFile(path("B.txt"), "正しい文章です。\r\n");
    EXPECT_TRUE(check(path("B.txt")));
    EXPECT_TRUE(findings.empty());
}

TEST_F(OrgFileCheckerTest, DocumentPagesByBreakMarks) {
    // Page 2 begins at an explicit break followed by the layout's own mark for the same page;
    // page 3 at a layout mark alone. "①" stands on pages 2 and 3.
    const std::string body = "<w:p>" + run(u8"一ページ目") + "<w:r><w:br w:type=\"page\"/></w:r></w:p>" +
                             "<w:p><w:r><w:lastRenderedPageBreak/><w:t>" + std::string(u8"二ページ目①") +
                             "</w:t></w:r></w:p>" + "<w:p><w:r><w:lastRenderedPageBreak/><w:t>" + u8"三①" +
                             "</w:t></w:r><w:r><w:delText>" + u8"ｱ" + "</w:delText></w:r></w:p>";
    writeZip(path("A.DOCX"), {{"[Content_Types].xml", "<Types/>"}, {"word/document.xml", documentXml(body)}});
    EXPECT_TRUE(check(path("A.DOCX")));
    EXPECT_EQ(findings, (std::vector<Finding>{inDocument("①", "2"), inDocument("①", "3")}));

    findings.clear();
    writeZip(path("B.docx"), {{"word/document.xml", documentXml("<w:p>" + run(u8"ｱ") + "</w:p>")}});
    EXPECT_TRUE(check(path("B.docx")));
    EXPECT_EQ(findings, std::vector<Finding>{inDocument("ｱ", "不明")});
}

TEST_F(OrgFileCheckerTest, SpreadsheetSheetsInWorkbookOrder) {
    // The first sheet of the workbook is stored as sheet3.xml; sheets 1 and 3 hold a forbidden
    // character (a shared string, an inline string), sheet 2 only a number and a clean string.
    const std::string ns = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"";
    const std::string rns = "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";
    auto sheet = [&](const std::string& cells) {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet " + ns + "><sheetData><row r=\"1\">" + cells +
               "</row></sheetData></worksheet>";
    };
    writeZip(path("A.XLSX"),
             {{"xl/workbook.xml", "<?xml version=\"1.0\"?><workbook " + ns + " " + rns +
                                      "><sheets><sheet name=\"a\" sheetId=\"1\" r:id=\"rId3\"/>"
                                      "<sheet name=\"b\" sheetId=\"2\" r:id=\"rId1\"/>"
                                      "<sheet name=\"c\" sheetId=\"3\" r:id=\"rId2\"/></sheets></workbook>"},
              {"xl/_rels/workbook.xml.rels",
               "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
               "<Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/>"
               "<Relationship Id=\"rId2\" Target=\"/xl/worksheets/sheet2.xml\"/>"
               "<Relationship Id=\"rId3\" Target=\"worksheets/sheet3.xml\"/></Relationships>"},
              {"xl/sharedStrings.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><sst " + ns + "><si><t>" +
                                           std::string(u8"きれい") + "</t></si><si><r><t>" + u8"表①" +
                                           "</t></r><rPh><t>" + u8"ｱ" + "</t></rPh></si></sst>"},
              {"xl/worksheets/sheet3.xml", sheet("<c r=\"A1\" t=\"s\"><v>1</v></c>")},
              {"xl/worksheets/sheet1.xml", sheet("<c r=\"A1\"><v>12</v></c><c r=\"B1\" t=\"s\"><v>0</v></c>")},
              {"xl/worksheets/sheet2.xml", sheet("<c r=\"A1\" t=\"inlineStr\"><is><t>" + std::string(u8"ｲ") + "</t></is></c>")}});
    EXPECT_TRUE(check(path("A.XLSX")));
    EXPECT_EQ(findings, (std::vector<Finding>{inSheet("①", "1"), inSheet("ｲ", "3")}));
}

TEST_F(OrgFileCheckerTest, KindsAndBrokenFiles) {
    const Finding failed{Evaluation::Warning, "検査に失敗しました。"};
    const Finding unreadable{Evaluation::Warning, "開けません。"};
    const Finding skipped{Evaluation::Info, "未対応のファイルフォーマットのため、オリジナル禁則文字チェックをスキップしました。"};
    std::string bomb(65u << 20, 'a');
    const std::string zipped = documentXml("<w:p>" + run("x") + "</w:p>");
    struct Case {
        const char* name;
        std::string content;  // empty: written as a zip by `members`
        std::vector<std::pair<std::string, std::string>> members;
        std::vector<Finding> expected;
        IDataDiskLastChecker::ReturnValue returned;
    };
    const Case cases[] = {
        {"X.dll", "MZ", {}, {failed}, IDataDiskLastChecker::RETURN_NOT_PROCESSED},
        {"X.Bat", "echo", {}, {failed}, IDataDiskLastChecker::RETURN_NOT_PROCESSED},
        {"X.doc", "\xD0\xCF\x11\xE0", {}, {skipped}, IDataDiskLastChecker::RETURN_NOT_IN_MEDIUM},
        {"X.jwp", "jw", {}, {skipped}, IDataDiskLastChecker::RETURN_NOT_IN_MEDIUM},
        {"broken.docx", "PK\x03\x04 not really", {}, {unreadable}, IDataDiskLastChecker::RETURN_NOT_EXAMINABLE},
        {"empty.xlsx", "", {{"xl/workbook.xml", "<workbook/>"}}, {unreadable}, IDataDiskLastChecker::RETURN_NOT_EXAMINABLE},
        {"nodoc.docx", "", {{"word/other.xml", zipped}}, {unreadable}, IDataDiskLastChecker::RETURN_NOT_EXAMINABLE},
        {"badxml.docx", "", {{"word/document.xml", "<w:document"}}, {unreadable}, IDataDiskLastChecker::RETURN_NOT_EXAMINABLE},
        {"bomb.docx", "", {{"word/document.xml", bomb}}, {unreadable}, IDataDiskLastChecker::RETURN_NOT_EXAMINABLE},
    };
    for (const Case& c : cases) {
        findings.clear();
        if (c.members.empty()) {
            rz::test::writeFile(path(c.name), c.content);
        } else {
            writeZip(path(c.name), c.members);
        }
        IDataDiskLastChecker::ReturnValue returned{};
        EXPECT_TRUE(check(path(c.name), &returned)) << c.name;
        EXPECT_EQ(findings, c.expected) << c.name;
        EXPECT_EQ(returned, c.returned) << c.name;
    }
    findings.clear();
    IDataDiskLastChecker::ReturnValue returned{};
    EXPECT_TRUE(check(path("gone.docx"), &returned));
    EXPECT_EQ(returned, IDataDiskLastChecker::RETURN_NOT_IN_MEDIUM);
    EXPECT_TRUE(findings.empty());
}

TEST(OrgCheckInfoManager, PastTheEndGivesTheLast) {
    OrgCheckInfoManager findings;
    EXPECT_EQ(findings.getItem(0), nullptr);
    findings.add("a", "1", "①", "A");
    findings.add("a", "2", "ｱ", "A");
    ASSERT_EQ(findings.getCount(), 2);
    EXPECT_EQ(findings.getItem(0)->character, "①");
    EXPECT_EQ(findings.getItem(5)->position, "2");
}

}  // namespace
