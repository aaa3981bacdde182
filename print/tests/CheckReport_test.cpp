// The client's check report from the request to the PDF: the page plan of the four tables on
// portrait and landscape paper, the header page's blocks, the table rows in document order and
// their place on the paper, and a result file that does not load. PDFs are read back with poppler.
#include "support/PrintJobs.h"

#include <inkra/InkraEdition.h>

#if TARROW_CLIENT_EDITION

#include <inkra/VeskPrinter.h>

#include <tarrow/SubVersion.h>

#include <brume/CoreMain.h>

#include <gtest/gtest.h>

#include <cmath>
#include <regex>

namespace {

using inkra_test::PrintJobs;
using inkra_test::press;

std::string masterRecord(const std::string& target, const std::string& condition, const std::string& data,
                   const std::string& disp) {
    return "<masteritem><対象>" + target + "</対象><条件>" + condition + "</条件><データ>" + data + "</データ><表示>" +
           disp + "</表示></masteritem>\r\n";
}

std::string commonData(const std::string& records) {
    return "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<CommonData>\r\n"
           "<example><masteritem><対象/><条件/><データ/><表示/></masteritem></example>\r\n<items>\r\n" +
           records + "</items>\r\n</CommonData>\r\n";
}

// One finding row of a table kind.
std::string finding(const char* tag, int no, const std::string& file, const std::string& message) {
    return "<" + std::string(tag) + " No=\"" + std::to_string(no) + "\"><メディア番号>1</メディア番号><ファイル名>" + file +
           "</ファイル名><評価>エラー</評価><メッセージ>" + message + "</メッセージ></" + tag + ">";
}

struct Word {
    double xMin, yMin, xMax, yMax;
    std::string text;
};

class CheckReport : public PrintJobs {
protected:
    void SetUp() override {
        PrintJobs::SetUp();
        masterFolder = CoreMain::getMasterPath(product);
        ASSERT_TRUE(rz::createFolderTree(rz::join(masterFolder, "CONF")));
        rz::test::writeFile(rz::join(masterFolder, "CONF/Vesk_PRINTSCHEMA.XML"), commonData(""));
        rz::test::writeFile(commonPath,
                            commonData(masterRecord("印刷情報", "業務名", "PRINT_NAME", "業務名称") +
                                       masterRecord("印刷情報", "設計書コード", "PRINT_NO", "登録番号") +
                                       masterRecord("印刷情報", "請負者", "PRINT_GYOUSYA", "受注者名") +
                                       masterRecord("INDEX管理ファイル", "", "INDEX_D.XML", "")));
        ASSERT_TRUE(commonMasters->setMasterType(1, commonPath));
        resultPath = rz::join(folder, "KENSA.XML");
    }

    // A result file: two file-composition findings and `xmlRows` XML-composition findings, the
    // last of them outside the first group when `stray`.
    void writeResult(int xmlRows, bool stray = false) {
        std::string text = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<検査結果>"
                           "<基礎情報><基礎情報データ elementName=\"業務名\">県道改良工事</基礎情報データ>"
                           "<基礎情報データ elementName=\"受注者\">施工株式会社</基礎情報データ>"
                           "<基礎情報データ elementName=\"請負者\">旧称建設</基礎情報データ></基礎情報>"
                           "<ファイル構成チェック エラー数=\"7\" 注意数=\"3\">";
        text += finding("ファイル構成", 1, "INDEX_D.XML", "ファイル一番目の指摘です");
        text += finding("ファイル構成", 2, "DRAWINGS", "ファイル二番目の指摘です");
        text += "</ファイル構成チェック><XML構成チェック エラー数=\"5\" 注意数=\"0\">";
        for (int i = 1; i <= xmlRows - (stray ? 1 : 0); ++i)
            text += finding("XML構成", i, "F" + std::to_string(i) + ".XML", "XMLM" + std::to_string(i));
        text += "</XML構成チェック>";
        if (stray) text += "<その他>" + finding("XML構成", xmlRows, "LAST.XML", "STRAY") + "</その他>";
        text += "</検査結果>\r\n";
        rz::test::writeFile(resultPath, text);
    }

    int printReport() {
        CommandParameter parameter(COMMAND_TYPE{product, Command::PrintCheckResult, 0});
        parameter.setParameter("GeneralStr", new TParameter<std::string>(resultPath));
        parameter.setParameter("CWnd", new TParameter<CWnd*>(view));
        inkra_test::DialogDriver driver([](HWND d) { press(d, IDOK); });
        return request(Command::PrintCheckResult, parameter);
    }

    std::vector<std::pair<std::string, int>> plan() const {
        std::vector<std::pair<std::string, int>> out;
        for (const ReportPageEntry& e : controller->veskPrinter()->m_pageItems) out.emplace_back(e.code, e.page);
        return out;
    }

    // The words of a page as poppler places them, in millimetres from the top left.
    static std::vector<Word> words(const std::string& pdf, int page) {
        std::string out, err;
        rz::test::runProcess({onPath("pdftotext"), "-bbox", "-f", std::to_string(page), "-l", std::to_string(page),
                              utf8(pdf), "-"},
                             out, err);
        std::vector<Word> found;
        const std::regex word("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>");
        const double mm = 25.4 / 72.0;
        for (std::sregex_iterator at(out.begin(), out.end(), word), end; at != end; ++at)
            found.push_back(Word{std::stod((*at)[1]) * mm, std::stod((*at)[2]) * mm, std::stod((*at)[3]) * mm,
                                 std::stod((*at)[4]) * mm, (*at)[5]});
        return found;
    }

    // The images that poppler lists on a page.
    static int images(const std::string& pdf, int page) {
        std::string out, err;
        if (rz::test::runProcess({onPath("pdfimages"), "-list", "-f", std::to_string(page), "-l", std::to_string(page),
                                  utf8(pdf)},
                                 out, err) != 0)
            return -1;
        int lines = 0;
        for (char ch : out) lines += ch == '\n';
        return lines - 2;  // the heading and its rule
    }

    std::string masterFolder;
    std::string resultPath;
};

TEST_F(CheckReport, TablesArePlannedInBlocksOfThePapersRows) {
    struct Case {
        const char* name;
        int orientation;
        int xmlRows;
        bool stray;
        std::vector<std::pair<std::string, int>> pages;
        int pageRow;
    } cases[] = {
        {"portrait, 16 a page", DMORIENT_PORTRAIT, 21, false, {{"A", 1}, {"B", 1}, {"C", 1}, {"C", 2}}, 18},
        {"landscape, 10 a page", DMORIENT_LANDSCAPE, 21, false, {{"A", 1}, {"B", 1}, {"C", 1}, {"C", 2}, {"C", 3}}, 12},
        {"exactly one page", DMORIENT_PORTRAIT, 16, false, {{"A", 1}, {"B", 1}, {"C", 1}}, 18},
        {"a row outside its group is planned", DMORIENT_PORTRAIT, 17, true, {{"A", 1}, {"B", 1}, {"C", 1}, {"C", 2}}, 18},
    };
    for (const Case& c : cases) {
        writeResult(c.xmlRows, c.stray);
        usePaper(DMPAPER_A4, c.orientation);
        mainFrame->announced.clear();
        ASSERT_EQ(printReport(), 1) << c.name;
        EXPECT_EQ(plan(), c.pages) << c.name;
        EXPECT_EQ(controller->veskPrinter()->getPageRow(), c.pageRow) << c.name;
        EXPECT_EQ(mainFrame->announced, std::vector<unsigned int>{unsigned(c.pages.size())}) << c.name;
        const std::string pdf = lastPdf();
        ASSERT_EQ(pdfPages(pdf), int(c.pages.size())) << c.name;
        if (c.stray) {
            // the planned last page keeps its frame and labels, without rows
            const std::string last = pdfText(pdf, int(c.pages.size()));
            EXPECT_NE(last.find(utf8("■XML構成チェック")), std::string::npos) << last;
            EXPECT_EQ(last.find("STRAY"), std::string::npos) << last;
        }
    }
    EXPECT_EQ(appPrinter(), rz::print::kPdfPrinter);
}

TEST_F(CheckReport, TheHeaderPageAndTheTablesReadBack) {
    writeResult(17);
    ASSERT_EQ(printReport(), 1);
    const std::string pdf = lastPdf();
    ASSERT_EQ(pdfPages(pdf), 4);
    const std::string header = pdfText(pdf, 1);
    for (const char* expected : {"電子成果品チェック結果", "チェック日", "メッセージ件数", "エラー件数", "注意件数",
                                 "7件", "3件", "5件", "業務名称", "県道改良工事", "受注者名", "施工株式会社",
                                 "チェックシステムVersion", "1/4"})
        EXPECT_NE(header.find(utf8(expected)), std::string::npos) << expected << "\n" << header;

    // the emblem band: squares of the library's bitmap on the header page only, the bitmap
    // released after each page
    EXPECT_GE(images(pdf, 1), 1);
    EXPECT_EQ(images(pdf, 2), 0);
    EXPECT_EQ(controller->veskPrinter()->m_bmpLogo.GetSafeHandle(), nullptr);

    const std::string files = pdfText(pdf, 2);
    const size_t first = files.find(utf8("ファイル一番目の指摘です")), second = files.find(utf8("ファイル二番目の指摘です"));
    EXPECT_NE(files.find(utf8("■ファイル構成チェック")), std::string::npos) << files;
    ASSERT_NE(first, std::string::npos) << files;
    ASSERT_NE(second, std::string::npos) << files;
    EXPECT_LT(first, second) << "document order";
    EXPECT_NE(files.find("2/4"), std::string::npos) << files;

    // page 3: findings 1 to 16, their numbers right in the No column, rows 14 mm apart
    std::vector<Word> numbers;
    for (const Word& w : words(pdf, 3))
        if (std::regex_match(w.text, std::regex("[0-9]+")) && w.xMax < 26.0 && w.yMin > 40.0) numbers.push_back(w);
    ASSERT_EQ(numbers.size(), 16u);
    for (size_t i = 0; i < numbers.size(); ++i) {
        EXPECT_EQ(numbers[i].text, std::to_string(i + 1));
        EXPECT_GE(numbers[i].xMin, 14.5) << i;
        EXPECT_LE(numbers[i].xMax, 25.5) << i;
        if (i > 0) {
            EXPECT_NEAR(numbers[i].yMin - numbers[i - 1].yMin, 14.0, 0.5) << i;
        }
    }
    const std::string last = pdfText(pdf, 4);
    EXPECT_NE(last.find("XMLM17"), std::string::npos) << last;
    EXPECT_EQ(last.find("XMLM16"), std::string::npos) << last;
    EXPECT_NE(last.find("4/4"), std::string::npos) << last;
}

TEST_F(CheckReport, TheContractorRowFollowsTheGuidelinesWord) {
    struct Case {
        const char* specKey;
        const char* shown;
        const char* hidden;
    } cases[] = {
        {"H20_04", "旧称建設", "施工株式会社"},
        {"h20_04", "旧称建設", "施工株式会社"},
        {"H30_04", "施工株式会社", "旧称建設"},
        {"", "施工株式会社", "旧称建設"},
    };
    writeResult(1);
    for (const Case& c : cases) {
        rules->rule.text = c.specKey;
        ASSERT_EQ(printReport(), 1) << c.specKey;
        const std::string header = pdfText(lastPdf(), 1);
        EXPECT_NE(header.find(utf8(c.shown)), std::string::npos) << c.specKey << "\n" << header;
        EXPECT_EQ(header.find(utf8(c.hidden)), std::string::npos) << c.specKey << "\n" << header;
    }
}

TEST_F(CheckReport, TheHeaderPageKeepsItsMeasures) {
    writeResult(1);
    struct Case {
        int orientation;
        double titleMiddle;  // mm from the paper's top: the frame at 20 mm, then the band's gap and half its 15 mm
    } cases[] = {{DMORIENT_PORTRAIT, 20 + 15 + 7.5}, {DMORIENT_LANDSCAPE, 20 + 3 + 7.5}};
    for (const Case& c : cases) {
        usePaper(DMPAPER_A4, c.orientation);
        ASSERT_EQ(printReport(), 1);
        const std::vector<Word> page = words(lastPdf(), 1);
        const Word* title = nullptr;
        std::vector<const Word*> labels;
        for (const Word& w : page) {
            if (w.text == utf8("電子成果品チェック結果")) title = &w;
            for (const char* label : {"業務名称", "登録番号", "受注者名"})
                if (w.text == utf8(label)) labels.push_back(&w);
        }
        ASSERT_NE(title, nullptr) << c.orientation;
        EXPECT_NEAR((title->yMin + title->yMax) / 2, c.titleMiddle, 1.0) << c.orientation;
        // one 10 mm row per print record, the labels centred in the 34 mm column from 29 mm
        ASSERT_EQ(labels.size(), 3u) << c.orientation;
        for (size_t i = 1; i < labels.size(); ++i) EXPECT_NEAR(labels[i]->yMin - labels[i - 1]->yMin, 10.0, 0.3) << i;
        for (const Word* label : labels) EXPECT_NEAR((label->xMin + label->xMax) / 2, 15 + 14 + 17, 1.0) << label->text;
    }
}

TEST_F(CheckReport, TheVersionRowAddsTheSubVersionsOfTheGuideline) {
    rz::test::writeFile(commonPath,
                        commonData(masterRecord("サブバージョン番号", "H30_04", tarrow::scrambleSubVersion("a"), "") +
                                   masterRecord("サブバージョン番号", "h30_04", tarrow::scrambleSubVersion("b"), "") +
                                   masterRecord("サブバージョン番号", "H30_0", tarrow::scrambleSubVersion("y"), "") +
                                   masterRecord("サブバージョン番号", "H20_04", tarrow::scrambleSubVersion("z"), "")));
    ASSERT_TRUE(commonMasters->setMasterType(1, commonPath));
    rules->rule.text = "H30_04";
    writeResult(1);
    ASSERT_EQ(printReport(), 1);
    const std::string header = pdfText(lastPdf(), 1);
    const size_t label = header.find(utf8("チェックシステムVersion"));
    ASSERT_NE(label, std::string::npos) << header;
    const std::string row = header.substr(label, header.find('\n', label) - label);
    EXPECT_NE(row.find(".a.b"), std::string::npos) << row;
    EXPECT_EQ(row.find(".y"), std::string::npos) << "another length never matches: " << row;
    EXPECT_EQ(row.find(".z"), std::string::npos) << row;
}

TEST_F(CheckReport, AResultFileWrittenAgainIsReadAgain) {
    writeResult(17);
    ASSERT_EQ(printReport(), 1);
    EXPECT_NE(pdfText(lastPdf(), 4).find("XMLM17"), std::string::npos);
    // the same file, other findings: the next job prints them
    rz::test::writeFile(resultPath, "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<検査結果><XML構成チェック>" +
                                        finding("XML構成", 1, "NEW.XML", "RENEWED") + "</XML構成チェック></検査結果>\r\n");
    ASSERT_EQ(printReport(), 1);
    const std::string pdf = lastPdf();
    ASSERT_EQ(pdfPages(pdf), 2);
    const std::string table = pdfText(pdf, 2);
    EXPECT_NE(table.find("RENEWED"), std::string::npos) << table;
    EXPECT_EQ(table.find("XMLM1"), std::string::npos) << table;
}

TEST_F(CheckReport, TheAppliedGuidelinesNameEachKindOfManagementFile) {
    const std::string loadMap = rz::join(folder, "LOADMAP.XML");
    rz::test::writeFile(loadMap,
                        "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<loadmap>\r\n<example><loadmapitem>"
                        "<管理ファイル名/><DTDファイル名/><DTDバージョン/><フォルダ名/><XSLファイル名/><SPEC_CLASS/>"
                        "<SPEC_KEY/><CONTROL_NAME/><RULE_ID/><適用要領基準/><RELATION_ID/><RELATION_SPEC/>"
                        "</loadmapitem></example>\r\n</loadmap>\r\n");
    ASSERT_TRUE(commonMasters->setMasterType(3, loadMap));
    // kinds without a rule of their own: their rows stand, dated "----" while the delivery holds none
    const std::string product10 = std::to_string(product);
    rz::test::writeFile(rz::join(masterFolder, "CONF/Vesk_PRINTSCHEMA.XML"),
                        commonData(masterRecord(product10, "1", "図面[Vesk]", "999") +
                                   masterRecord(product10, "1", "図面", "999") +
                                   masterRecord(product10, "2", "図面", "999")));
    writeResult(1);
    ASSERT_EQ(printReport(), 1);
    const std::string header = pdfText(lastPdf(), 1);
    std::vector<std::string> rows;
    for (size_t at = 0; at < header.size();) {
        const size_t end = std::min(header.find('\n', at), header.size());
        const std::string line = header.substr(at, end - at);
        if (line.find(utf8("図面ファイル")) != std::string::npos) rows.push_back(line);
        at = end + 1;
    }
    ASSERT_EQ(rows.size(), 3u) << header;
    EXPECT_NE(rows[0].find(utf8("図面ファイル(Veskファイル)")), std::string::npos) << rows[0];
    EXPECT_EQ(rows[1].find("("), std::string::npos) << "flag 1: " << rows[1];
    EXPECT_NE(rows[2].find(utf8("図面ファイル(国交省ファイル)")), std::string::npos) << rows[2];
    for (const std::string& row : rows) EXPECT_NE(row.find("----"), std::string::npos) << row;
    EXPECT_NE(header.find(utf8("適用要領(案)")), std::string::npos) << header;
    // the version row follows the block's four rows (the guideline's row and three kinds)
    const std::vector<Word> page = words(lastPdf(), 1);
    double versionTop = 0, countsBottom = 0;
    for (const Word& w : page) {
        if (w.text == utf8("チェックシステムVersion")) versionTop = w.yMin;
        if (w.text == utf8("ファイル内容")) countsBottom = w.yMin;
    }
    EXPECT_NEAR(versionTop - countsBottom, 7.0 * 5, 1.0) << "four 7 mm rows, then the version row";
}

TEST_F(CheckReport, AResultFileThatDoesNotLoadPrintsAnEmptyHeaderPage) {
    rz::test::writeFile(resultPath, "<検査結果><ファイル構成チェック>");
    ASSERT_EQ(printReport(), 1);
    EXPECT_EQ(plan(), (std::vector<std::pair<std::string, int>>{{"A", 1}})) << "no message pages";
    const std::string pdf = lastPdf();
    ASSERT_EQ(pdfPages(pdf), 1);
    const std::string page = pdfText(pdf, 1);
    EXPECT_EQ(page.find("1/1"), std::string::npos) << "nothing drawn, not even the number: " << page;
    EXPECT_EQ(page.find(utf8("電子成果品チェック結果")), std::string::npos) << page;
}

}  // namespace

#endif
