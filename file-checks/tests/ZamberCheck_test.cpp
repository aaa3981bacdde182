// The stand-in's program over small SXF drawings: the sheet size is examined against the shipped
// settings, every other item group is listed as not examined, and what it cannot read gets no
// result file.
#include <sentrel/CADCheckSteps.h>

#include <zamber/CZamberResult.h>
#include <zamber/CZamberTableResult.h>

#include <win32/fileapi.h>
#include <win32/registry.h>

#include <testkit/testkit.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::string sfcWithSheet(const std::string& sheet) {
    return "ISO-10303-21;\r\nHEADER;\r\nFILE_DESCRIPTION(('SCADEC level2 feature_mode'),'2;1');\r\n"
           "FILE_NAME('d','2024-05-01T10:00:00',('A'),('Org'),'SCADEC_API_Ver3.30$$3.1','CADX','');\r\n"
           "FILE_SCHEMA(('ASSOCIATIVE_DRAUGHTING'));\r\nENDSEC;\r\nDATA;\r\n"
           "/*SXF\r\n#10 = layer_feature(\\'D-BMK\\','1')\r\nSXF*/\r\n"
           "/*SXF\r\n#20 = drawing_sheet_feature(" + sheet + ")\r\nSXF*/\r\n"
           "ENDSEC;\r\nEND-ISO-10303-21;\r\n";
}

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
    EXPECT_NE(items.find("レイヤ、線種"), std::string::npos) << items;
    EXPECT_FALSE(rz::test::fileExists(results + "C.DXF.rlt"));
    EXPECT_FALSE(rz::test::fileExists(results + "BROKEN.SFC.rlt"));

    EXPECT_EQ(rz::test::runProcess({app + "/Brastel/ZamberCheck", request}), 2);
    rz::test::writeFile(request, "ENTRY 9\nx\n");
    EXPECT_EQ(rz::test::runProcess({app + "/Brastel/ZamberCheck", request, results}), 2) << "a cut request";
}

}  // namespace
