// The soil samples of June 2004, December 2008 and October 2016 read whole by the medium-reading
// job: each raises its table's findings, registers the sketches its edition names (four-character
// sketches up to June 2004, six-character grouped ones from December 2008), puts the result list
// files a data folder's record names ahead of the data folder, and from December 2008 logs a sheet
// that does not load once, with its path.
#include "RulePackFixture.h"
#include "SoilFixture.h"

#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/NodeIterator.h>
#include <garnox/RorozIDFilter.h>
#include <garnox/TreeNode.h>

#include <testkit/testkit.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using rulepack_test::Finding;
using rulepack_test::kDesignClass;

class VersionTables : public rulepack_test::RulePackJob {
protected:
    int readTable(const std::string& name, std::vector<Finding>& expected) {
        std::string edition;
        const std::vector<std::string> media =
            writeMedia(std::string(PEDREL_SAMPLE_TABLES) + "/" + name + ".tsv", rz::test::makeTempDir("media"), expected, edition);
        if (media.empty()) return -1;
        return read(media, kDesignClass, edition, {0, 1, 2, 3, 4, 5, 7, 8, 1001, 1002, 1003}, "INDEX_D.XML");
    }
    // The children of the first object of the kind, each as "kind name".
    std::vector<std::string> children(unsigned int kind) {
        RorozIDFilter filter(kind, true);
        NodeIterator walk(hierarchy->getRoot(), true, &filter);
        TreeNode* top = walk.getNext();
        std::vector<std::string> found;
        for (TreeNode* child = top == nullptr ? nullptr : top->getFirstChild(); child != nullptr; child = child->getNextSibling()) {
            found.push_back(std::to_string(child->getReference()->getType().rorozID) + " " + child->getReference()->getName());
        }
        return found;
    }
};

const char* const kNotLoaded = "ファイルの読込に失敗しました。";

}  // namespace

TEST_F(VersionTables, EachEditionsSampleRaisesItsFindingsAndRegistersItsSketches) {
    const struct {
        const char* table;
        std::vector<std::string> sketchFolder;
        std::vector<std::string> testFolderHead;  // the first children of TEST
        size_t loadLines;
    } cases[] = {
        {"soil_h16_06", {"5035 GR0101.JPG", "5037 SH01.JPG", "5037 SK01.JPG", "999001 SH0101.JPG", "999001 SH0103.JPG"},
         {"5013 GRNDTST.XML", "5015 GTST0100.DTD", "5017 ST0210.DTD", "5016 STLIST.PDF", "5016 STLIST.XML", "5018 BRG0001"},
         0},
        {"soil_h20_08", {"5035 GR0101.JPG", "5037 SH0101.JPG", "5037 SK01.JPG", "999001 SH01.JPG", "999001 SH0103.JPG"},
         {"5013 GRNDTST.XML", "5015 GTST0200.DTD", "5017 ST0300.DTD", "5101 STB0001.PDF", "5101 STB0001.XML", "5018 BRG0001"},
         1},
        {"soil_h28_10", {"5035 GR0101.JPG", "5037 SH0101.JPG", "5037 SK01.JPG", "999001 SH01.JPG", "999001 SH0103.JPG"},
         {"5013 GRNDTST.XML", "5015 GTST0300.DTD", "5017 ST0400.DTD", "5101 STB0001.PDF", "5101 STB0001.XML", "5018 BRG0001"},
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        std::vector<Finding> expected;
        ASSERT_EQ(readTable(c.table, expected), 2) << logTail();
        std::vector<Finding> found = records();
        const auto order = [](const Finding& a, const Finding& b) { return a.message < b.message; };
        std::sort(found.begin(), found.end(), order);
        std::sort(expected.begin(), expected.end(), order);
        EXPECT_EQ(found, expected);
        // the sketches the edition names, then the others as files of no regulation
        EXPECT_EQ(children(5033), c.sketchFolder);
        std::vector<std::string> test = children(5003);
        test.resize(std::min(test.size(), c.testFolderHead.size()));
        EXPECT_EQ(test, c.testFolderHead);
        const std::vector<std::string> lines = logLinesWith(kNotLoaded);
        size_t sheetLines = 0;
        for (const std::string& line : lines) sheetLines += line.find("T0003.XML:") != std::string::npos ? 1 : 0;
        EXPECT_EQ(sheetLines, c.loadLines);
        TearDown();
        SetUp();
    }
}
