// May 2008 drawing media read whole by the medium-reading job: the attribute and raster files the
// drawing management file names as objects of their own, and the findings of the drawing file
// data check (Draftlink from the application folder) beside those of the standard check.
#include "DrawingPackFixture.h"

#include <moldo/RoleAccess.h>

#include <brume/StringUtil.h>
#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>
#include <garnox/TreeNode.h>

#include <win32/path.h>
#include <win32/text.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

using namespace skizzo_test;

namespace {

const unsigned int kSafKind = 3011;
const unsigned int kRasterFileKind = 3013;

class DrawingDataJob : public DrawingPackJob {
protected:
    // The medium of tables/drawing_h20_05.tsv read with the standard and drawing file data checks.
    int readMedium(std::vector<Finding>& expected) {
        std::string edition;
        const std::vector<std::string> media = writeMedia(std::string(ROROZ_TEST_SOURCE_DIR) + "/tables/drawing_h20_05.tsv",
                                                          rz::test::makeTempDir("media"), expected, edition);
        EXPECT_EQ(media.size(), 1u);
        return read(media, kDesignClass, "H20_05", {0, 109}, "INDEX_D.XML");
    }
    // The objects of the kind by name, each with the name of its parent object.
    std::map<std::string, std::string> placesOf(unsigned int kind) const {
        std::map<std::string, std::string> places;
        for (TreeNode* node : nodesOf(kind)) {
            TreeNode* parent = node->getParentNode();
            places[node->getReference()->getName()] =
                parent == nullptr || parent->getReference() == nullptr ? "" : parent->getReference()->getName();
        }
        return places;
    }
};

}  // namespace

TEST_F(DrawingDataJob, AttachedFilesLieWithTheirDrawingAndEachDrawingRaisesItsFinding) {
    std::vector<Finding> expected;
    ASSERT_EQ(readMedium(expected), 2) << logTail();
    EXPECT_EQ(placesOf(kDrawingKind)["D0PL001Z.P21"], "SUB1");
    EXPECT_EQ(placesOf(kSafKind), (std::map<std::string, std::string>{
                                      {"D0PL001Z.SAF", "SUB1"}, {"D0PL995Z.SAF", "DRAWING"}, {"D0PL006Z.SAF", "DRAWING"}}));
    const std::map<std::string, std::string> rasters = placesOf(kRasterFileKind);
    EXPECT_EQ(rasters.at("D0PL0011.TIF"), "SUB1");
    EXPECT_EQ(rasters.at("D0PL0012.TIF"), "SUB1");
    EXPECT_EQ(rasters.count("D0PL001Z.TIF"), 0u);
    // a file named like a drawing is no raster of it in this edition
    EXPECT_TRUE(nodesOf(kRasterKind).empty());
    // the truncated drawing: that it could not be read, and its record checked as written
    EXPECT_EQ(records(), expected);
}

TEST_F(DrawingDataJob, ARasterCountOverTheLimitIsSaidAndTheNamesAreStillChecked) {
    ASSERT_TRUE(alterMaster("H20_05", "CHECK.XML", MASTER_DATACHECK, [](const std::string& shipped) {
        return replaceAll(shipped, "<その他>9</その他>", "<その他>2</その他>");
    }));
    std::vector<Finding> expected;
    ASSERT_EQ(readMedium(expected), 2) << logTail();
    const std::vector<Finding> found = records();
    const Finding over{"ラスタファイル数", "3", Evaluation::Error, messageOf("図面ファイルチェック", "7", "2")};
    EXPECT_EQ(std::count(found.begin(), found.end(), over), 1) << testing::PrintToString(found);
    // the one drawing with three rasters, whose order is still judged
    for (const Finding& finding : expected) {
        EXPECT_EQ(std::count(found.begin(), found.end(), finding), std::count(expected.begin(), expected.end(), finding));
    }
    EXPECT_EQ(found.size(), expected.size() + 1);
}

// An application folder without Draftlink: the drawings would pass unread, which the run says
// once, in the system log and as one caution without file, and checks nothing else of them.
TEST_F(DrawingDataJob, WithoutDraftlinkTheRunSaysSoOnceAndChecksNoDrawing) {
    const std::string app = rz::test::makeTempDir("app");
    const std::string installed = rz::parentPath(SKIZZO_RULES_DIR);
    for (const auto& entry : std::filesystem::directory_iterator(installed)) {
        if (entry.path().filename() == "EXTENSION") continue;
        std::filesystem::create_symlink(entry.path(), std::filesystem::path(app) / entry.path().filename());
    }
    struct AppFolder {
        explicit AppFolder(const std::string& folder) { setenv("ROROZ_APP_DIR", folder.c_str(), 1); }
        ~AppFolder() { unsetenv("ROROZ_APP_DIR"); }
    } using_(app);
    const size_t before = logLinesWith("Draftlink").size();
    std::vector<Finding> expected;
    ASSERT_EQ(readMedium(expected), 2) << logTail();
    EXPECT_EQ(logLinesWith("Draftlink").size() - before, 1u);
    std::vector<Finding> drawingChecks;
    for (const Finding& finding : records()) {
        if (finding.item != "ラスタファイル名" || finding.message.find("半角英数字") == std::string::npos) {
            drawingChecks.push_back(finding);
        }
    }
    EXPECT_EQ(drawingChecks, (std::vector<Finding>{{"", "", Evaluation::Warning, messageOf("図面ファイルチェック", "12")}}));
}

// March 2017 drawing names past 8.3, read with the May 2008 index by a load-map row of the test.
TEST_F(DrawingDataJob, TheMarch2017NamesMayRunPastEightCharacters) {
    std::vector<Finding> expected;
    std::string edition;
    const std::vector<std::string> media = writeMedia(std::string(ROROZ_TEST_SOURCE_DIR) + "/tables/drawing_h29_03_names.tsv",
                                                      rz::test::makeTempDir("media"), expected, edition);
    ASSERT_EQ(media.size(), 1u);
    ASSERT_EQ(read(media, kDesignClass, "H20_05", {3, 102}, "INDEX_D.XML"), 2) << logTail();
    EXPECT_EQ(records(), expected);
    EXPECT_EQ(namesOf(kDrawingKind).size(), 5u);
}

// Bad input of the attached files: names that are no plain file names, double-byte names, a
// drawing that is no SXF, and ten thousand raster elements in one drawing. Nothing reaches
// outside the medium, and the run ends normally.
TEST_F(DrawingDataJob, AttachedFileNamesThatAreNoPlainNamesAndManyRasters) {
    const std::string outside = rz::test::makeTempDir("outside");
    rz::test::writeFile(rz::join(outside, "D0PL0011.TIF"), "II*");
    const std::string table = rz::test::readFile(std::string(ROROZ_TEST_SOURCE_DIR) + "/tables/drawing_h20_05.tsv");
    // the table is UTF-8, this program's text CP932
    const std::string index = table.substr(0, table.find("manage\t"));
    std::string text;
    text += "manage\tDRAWING/DRAWING.XML\tDOBOKU/DRAWING/H20_05\n"
            "element\t共通情報/適用要領基準\t土木200805-01\nelement\t共通情報/対象工種-数値\t1\n";
    const auto drawing = [&](int n, const std::string& saf, const std::vector<std::string>& rasters) {
        const std::string p = "element\t図面情報[" + std::to_string(n) + "]/";
        text += p + "図面名\t平面図\n" + p + "図面ファイル名\tD0PL00" + std::to_string(n) + "Z." + (n == 2 ? "SFC" : "P21") +
                "\n" + p + "作成者名\tA\n" + p + "図面番号\t" + std::to_string(n) + "\n" + p + "図面種類\t平面図\n" + p +
                "尺度\t1:500\n" + p + "対象工種-数値\t1\n" + p + "SAFファイル名\t" + saf + "\n" + p + "ラスタファイル数\t" +
                std::to_string(rasters.size()) + "\n";
        for (size_t i = 0; i < rasters.size(); ++i) {
            text += p + "ラスタファイル名[" + std::to_string(i + 1) + "]\t" + rasters[i] + "\n";
        }
    };
    drawing(1, "../" + rz::fileName(outside) + "/D0PL001Z.SAF",
            {"../" + rz::fileName(outside) + "/D0PL0011.TIF", "SUB/D0PL0012.TIF", "a\\D0PL0013.TIF", "表図.TIF"});
    drawing(2, "0", {});
    std::vector<std::string> many;
    for (int i = 0; i < 10000; ++i) many.push_back("D0PL003" + std::to_string(i % 10) + ".TIF");
    drawing(3, "0", many);
    text += "sxf\tDRAWING/D0PL001Z.P21\t3.0\tlayer\tD-BMK\ntext\tDRAWING/表図.TIF\tx\n"
            "text\tDRAWING/D0PL002Z.SFC\tno drawing\nsxf\tDRAWING/D0PL003Z.P21\t3.0\tlayer\tD-BMK\n";
    const std::string path = rz::join(rz::test::makeTempDir("table"), "bad.tsv");
    rz::test::writeFile(path, index + rz::toUtf8(text));
    std::vector<Finding> expected;
    std::string edition;
    const std::vector<std::string> media = writeMedia(path, rz::test::makeTempDir("media"), expected, edition);
    ASSERT_EQ(media.size(), 1u);
    ASSERT_EQ(read(media, kDesignClass, "H20_05", {0, 2, 109}, "INDEX_D.XML"), 2) << logTail();
    const std::map<std::string, std::string> rasters = placesOf(kRasterFileKind);
    EXPECT_EQ(rasters.count("表図.TIF"), 1u);
    for (unsigned int kind : {kSafKind, kRasterFileKind}) {
        for (TreeNode* node : nodesOf(kind)) {
            auto* real = getRole<RorozRealFile>(node->getReference(), ROLE_REALFILE);
            if (real == nullptr) continue;
            EXPECT_EQ(real->getPath().find(outside), std::string::npos) << real->getPath();
            EXPECT_EQ(real->getPath().find(rz::upperPath(outside)), std::string::npos) << real->getPath();
        }
    }
    // the file that is no SXF drawing is a drawing that cannot be read, once
    const std::vector<Finding> found = records();
    EXPECT_EQ(std::count_if(found.begin(), found.end(),
                            [&](const Finding& f) { return f.message == messageOf("図面ファイルチェック", "11"); }),
              1);
    // the many rasters: their count over the limit once, the first serial out of order once
    EXPECT_EQ(std::count(found.begin(), found.end(),
                         Finding{"ラスタファイル数", "10000", Evaluation::Error, messageOf("図面ファイルチェック", "7", "9")}),
              1);
}
