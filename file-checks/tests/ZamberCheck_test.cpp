// The stand-in's program over small SXF drawings: the sheet size against the shipped settings, the
// layers, line widths and rasters of the sheet's elements, every other item group listed as not
// examined, and no result file for what it cannot read.
#include "ZamberDrawings.h"

#include <sentrel/CADCheckSteps.h>

#include <zamber/CZamberResult.h>
#include <zamber/CZamberTableResult.h>

#include <win32/fileapi.h>
#include <win32/registry.h>

#include <testkit/testkit.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using sentrel_test::sfcWithFindings;
using sentrel_test::sfcWithSheet;
using sentrel_test::writeLayerTemplate;

std::vector<std::string> reportsOf(const std::string& path) {
    std::vector<std::string> reports;
    sentrel::ResultWalk walk;
    CZamberResult* loaded = nullptr;
    walk.report = [&](const std::string& text, int) { reports.push_back(text); };
    EXPECT_TRUE(sentrel::readCheckResultFile(path, [&](const CZamberResult& result, int kind) {
        walk.tableOf = [&](uint32_t page, int k) { return sentrel::pageTableOf(result, page, k); };
        return sentrel::walkCADCheckResult(result, kind, walk);
    })) << path;
    (void)loaded;
    return reports;
}

TEST(ZamberCheck, TheSheetIsExaminedAndTheRestListed) {
    const std::string app = std::getenv("ROROZ_APP_DIR");
    RegDeleteKey(HKEY_CURRENT_USER, "SOFTWARE\\Orvane\\Quibo\\Rudkin");  // the shipped default key
    const std::string media = rz::test::makeTempDir("media") + "/";
    rz::test::writeFile(media + "A1.SFC", sfcWithSheet("\\'A1\\','1','1','0','0'"));
    rz::test::writeFile(media + "FREE.SFC", sfcWithSheet("\\'F\\','9','1','500','300'"));
    rz::test::writeFile(media + "C.DXF", "0\nEOF\n");
    rz::test::writeFile(media + "BROKEN.SFC", "not a drawing");
    const std::string results = rz::test::makeTempDir("results") + "/";
    const std::string request = results + "request.lst";
    rz::test::writeFile(request, "ENTRY 3\n" + media + "A1.SFC\n\n/t/A.LTC\nENTRY 2\n" + media + "FREE.SFC\n\nENTRY 2\n" +
                                     media + "C.DXF\n\nENTRY 2\n" + media + "BROKEN.SFC\n\n");
    EXPECT_EQ(rz::test::runProcess({app + "/Brastel/ZamberCheck", request, results}), 0);

    EXPECT_TRUE(reportsOf(results + "A1.SFC.rlt").empty()) << "an A1 sheet conforms";
    const std::vector<std::string> free = reportsOf(results + "FREE.SFC.rlt");
    ASSERT_EQ(free.size(), 1u);
    EXPECT_NE(free[0].find("500"), std::string::npos) << free[0];
    std::string items;
    ASSERT_TRUE(sentrel::notExaminedItems(results + "FREE.SFC.nex", items));
    EXPECT_EQ(items.find("用紙サイズ"), std::string::npos) << "the sheet was examined";
    EXPECT_NE(items.find("外枠、線種"), std::string::npos) << items;
    EXPECT_NE(items.find("、レイヤ、"), std::string::npos) << "no template loads: " << items;
    EXPECT_FALSE(rz::test::fileExists(results + "C.DXF.rlt"));
    EXPECT_FALSE(rz::test::fileExists(results + "BROKEN.SFC.rlt"));

    EXPECT_EQ(rz::test::runProcess({app + "/Brastel/ZamberCheck", request}), 2);
    rz::test::writeFile(request, "ENTRY 9\nx\n");
    EXPECT_EQ(rz::test::runProcess({app + "/Brastel/ZamberCheck", request, results}), 2) << "a cut request";
}

}  // namespace

namespace {

void rememberParties(const char* flags) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "SOFTWARE\\Orvane\\Quibo\\Rudkin\\前回保存項目", 0, nullptr, 0,
                             KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegSetValueEx(key, "責任主体1", 0, REG_SZ, reinterpret_cast<const BYTE*>(flags), static_cast<DWORD>(std::strlen(flags) + 1));
    RegCloseKey(key);
}

std::vector<std::string> linesOf(const std::string& path) {
    std::vector<std::string> lines;
    const std::string text = rz::test::readFile(path);
    for (size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

bool holds(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace

TEST(ZamberCheck, LayersWidthsAndRastersOfTheSheetsElements) {
    const std::string app = std::getenv("ROROZ_APP_DIR");
    RegDeleteKey(HKEY_CURRENT_USER, "SOFTWARE\\Orvane\\Quibo\\Rudkin\\前回保存項目");
    const std::string media = rz::test::makeTempDir("media") + "/";
    rz::test::writeFile(media + "D.SFC", sfcWithFindings());
    rz::test::writeFile(media + "HERE.TIF", "II*\0");
    const std::string templates = rz::test::makeTempDir("templates") + "/";
    ASSERT_TRUE(writeLayerTemplate(templates + "PL.LTC", {"$-PL"}));
    ASSERT_TRUE(writeLayerTemplate(templates + "BMK.LTC", {"D-BMK"}));
    const std::string results = rz::test::makeTempDir("results") + "/";
    const std::string request = results + "request.lst";
    const auto check = [&](const std::string& entry) {
        rz::test::writeFile(request, entry);
        EXPECT_EQ(rz::test::runProcess({app + "/Brastel/ZamberCheck", request, results}), 0);
        return reportsOf(results + "D.SFC.rlt");
    };
    const std::string outside = "基準外のレイヤ[X-ZZZ]に要素が含まれています。";
    const std::string width = "線幅[0.30]mmは基準に適合していません。";
    const std::string raster = "図面内に指定しているラスターファイル[" + media + "GONE.TIF]が存在しません。";

    // Parties S and C remembered: "$-PL" permits S-PL and C-PL, so the circle on D-PL is outside.
    rememberParties("1,0,1,0");
    const std::string withTemplates = "ENTRY 4\n" + media + "D.SFC\n\n" + templates + "PL.LTC\n" + templates + "BMK.LTC\n";
    EXPECT_EQ(check(withTemplates),
              (std::vector<std::string>{outside, "基準外のレイヤ[D-PL]に要素が含まれています。", width, raster}));
    std::vector<std::string> skipped = linesOf(results + "D.SFC.nex");
    EXPECT_TRUE(holds(skipped, "レイヤの色と線種"));
    EXPECT_TRUE(holds(skipped, "線幅の種類数と比率"));
    for (const char* examined : {"レイヤ", "線幅", "ラスター", "用紙サイズ"}) EXPECT_FALSE(holds(skipped, examined)) << examined;

    // Every party: D-PL is permitted too.
    rememberParties("1,1,1,1");
    EXPECT_EQ(check(withTemplates), (std::vector<std::string>{outside, width, raster}));

    // No template that loads: layer names are not examined and not reported.
    rz::test::writeFile(templates + "BAD.LTC", "not a template");
    EXPECT_EQ(check("ENTRY 3\n" + media + "D.SFC\n\n" + templates + "BAD.LTC\n"), (std::vector<std::string>{width, raster}));
    skipped = linesOf(results + "D.SFC.nex");
    EXPECT_TRUE(holds(skipped, "レイヤ"));
    EXPECT_FALSE(holds(skipped, "レイヤの色と線種"));

    // A drawing whose only element places a figure it does not have: the placement is listed.
    rz::test::writeFile(media + "D.SFC", sfcWithSheet("\\'A1\\','1','1','0','0'",
                                                      sentrel_test::sfcFeature(30, "sfig_locate_feature('1',\\'NONE\\','0','0','0','1','1')")));
    EXPECT_TRUE(check(withTemplates).empty());
    EXPECT_TRUE(holds(linesOf(results + "D.SFC.nex"), "配置できなかった複合図形"));
    EXPECT_FALSE(holds(linesOf(results + "D.SFC.nex"), "複合曲線"));

    // Segments of a composite curve: listed as not examined.
    rz::test::writeFile(media + "D.SFC", sfcWithSheet("\\'A1\\','1','1','0','0'",
                                                      sentrel_test::sfcFeature(30, "line_feature('1','1','1','3','0','0','1','1')") +
                                                          sentrel_test::sfcFeature(31, "composite_curve_org_feature('1','1','3','0')")));
    EXPECT_TRUE(check(withTemplates).empty());
    EXPECT_TRUE(holds(linesOf(results + "D.SFC.nex"), "複合曲線"));
    RegDeleteKey(HKEY_CURRENT_USER, "SOFTWARE\\Orvane\\Quibo\\Rudkin\\前回保存項目");
}

TEST(ZamberCheck, TheAp202FormGivesItsRasterFiguresOnly) {
    const std::string app = std::getenv("ROROZ_APP_DIR");
    const std::string media = rz::test::makeTempDir("media") + "/";
    rz::test::writeFile(media + "HERE.TIF", "II*");
    rz::test::writeFile(media + "D.P21",
                        "ISO-10303-21;\r\nHEADER;\r\nFILE_DESCRIPTION(('SCADEC level2 AP202_mode'),'2;1');\r\n"
                        "FILE_NAME('d','2024-05-01T10:00:00',('A'),('Org'),'SCADEC_API_Ver3.30$$3.1','CADX','');\r\n"
                        "FILE_SCHEMA(('ASSOCIATIVE_DRAUGHTING'));\r\nENDSEC;\r\nDATA;\r\n"
                        "#40=DRAUGHTING_SUBFIGURE_REPRESENTATION('$$SXF_G_$$RASTER$$GONE.TIF',(),#4);\r\n"
                        "#41=DRAUGHTING_SUBFIGURE_REPRESENTATION('$$SXF_G_$$RASTER$$HERE.TIF',(),#4);\r\n"
                        "#74=DRAWING_SHEET_REVISION('A1_horizontal',(),#4,'01');\r\n"
                        "ENDSEC;\r\nEND-ISO-10303-21;\r\n");
    const std::string results = rz::test::makeTempDir("results") + "/";
    rz::test::writeFile(results + "request.lst", "ENTRY 2\n" + media + "D.P21\n\n");
    EXPECT_EQ(rz::test::runProcess({app + "/Brastel/ZamberCheck", results + "request.lst", results}), 0);
    EXPECT_EQ(reportsOf(results + "D.P21.rlt"),
              (std::vector<std::string>{"図面内に指定しているラスターファイル[" + media + "GONE.TIF]が存在しません。"}));
    const std::vector<std::string> skipped = linesOf(results + "D.P21.nex");
    EXPECT_TRUE(holds(skipped, "レイヤ"));
    EXPECT_TRUE(holds(skipped, "線幅"));
    EXPECT_FALSE(holds(skipped, "ラスター"));
}
