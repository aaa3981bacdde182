// Soil-test media read whole by the medium-reading job on the shipped master: the list files and
// the data folders of GRNDTST.XML in BORING/TEST, the DTDs of a data folder, what no guideline
// names; data folders whose names make no folder; a second medium repeating the printed list; and
// a medium whose boring logs were never read.
#include "RulePackFixture.h"
#include "SoilFixture.h"

#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/NodeIterator.h>
#include <garnox/RorozIDFilter.h>
#include <garnox/TreeNode.h>
#include <garnox/WorkAreaManager.h>

#include <testkit/testkit.h>
#include <win32/path.h>
#include <win32/text.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using rulepack_test::Finding;
using rulepack_test::kDesignClass;

const std::string kSoilTable = std::string(PEDREL_SAMPLE_TABLES) + "/soil_h15_07_read.tsv";
const char* const kNoBoringFolder =
    "地質データフォルダ(BORING)が読み込まれていないため、土質試験及び地盤調査管理ファイルを読み込みません。";

// The children of a node as (name, kind), in tree order.
typedef std::vector<std::pair<std::string, unsigned int>> Children;

class SoilJob : public rulepack_test::RulePackJob {
protected:
    // The media of the soil table after `edit`, read with the geology checks on; the job's exit code.
    int readTable(const std::function<void(std::string&)>& edit, std::vector<Finding>& expected) {
        std::string edition;
        media = writeMedia(soil_test::editedTable(kSoilTable, edit), rz::test::makeTempDir("media"), expected, edition);
        if (media.empty()) return -1;
        return read(media, kDesignClass, edition, {0, 3, 4, 5, 7, 1001}, "INDEX_D.XML");
    }
    // The first object of the kind, main nodes only.
    TreeNode* first(unsigned int kind) {
        RorozIDFilter filter(kind, true);
        NodeIterator walk(hierarchy->getRoot(), true, &filter);
        return hierarchy->getRoot() == nullptr ? nullptr : walk.getNext();
    }
    Children childrenOf(TreeNode* node) {
        Children found;
        for (TreeNode* child = node == nullptr ? nullptr : node->getFirstChild(); child != nullptr; child = child->getNextSibling()) {
            found.emplace_back(child->getReference()->getName(), child->getReference()->getType().rorozID);
        }
        return found;
    }
    std::vector<std::string> media;

    std::vector<std::string> namesOf(unsigned int kind) {
        std::vector<std::string> names;
        RorozIDFilter filter(kind, true);
        NodeIterator walk(hierarchy->getRoot(), true, &filter);
        for (TreeNode* node = hierarchy->getRoot() == nullptr ? nullptr : walk.getNext(); node != nullptr; node = walk.getNext()) {
            names.push_back(node->getReference()->getName());
        }
        return names;
    }
};

// In the table's text (UTF-8), `from` (program text) becomes `to`.
void replace(std::string& text, const std::string& from, const std::string& to) {
    const size_t at = text.find(rz::toUtf8(from));
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, rz::toUtf8(from).size(), rz::toUtf8(to));
}

}  // namespace

TEST_F(SoilJob, TheSampleMediumRegistersTheListFilesFirstThenEachDataFolderWithItsContents) {
    std::vector<Finding> expected;
    ASSERT_EQ(readTable([](std::string&) {}, expected), 2) << logTail();
    EXPECT_EQ(records(), expected);
    EXPECT_EQ(childrenOf(first(5012)), (Children{{"GRNDTST.XML", 5013},
                                                 {"GTST0100.DTD", 5015},
                                                 {"ST0200.DTD", 5017},
                                                 {"STLIST.PDF", 5016},
                                                 {"STLIST.XML", 5016},
                                                 {"BRG0001", 5018},
                                                 {"BRG0002A", 5018},
                                                 {"SIT0001", 5018},
                                                 {"BRG0003B", 5018}}));
    EXPECT_EQ(childrenOf(first(5018)), (Children{{"A1234567.DTD", 5040},
                                                 {"B_______.DTD", 5040},
                                                 {"T_GRP_01.DTD", 5031},
                                                 {"T_IND_01.DTD", 5030},
                                                 {"TESTPIC", 5038},
                                                 {"TS001001.PDF", 5019},
                                                 {"TS001001.XML", 5032},
                                                 {"TS001001", 5033},
                                                 {"A123456.DTD", 999001}}));
    EXPECT_EQ(childrenOf(first(5033)), (Children{{"GR0001.JPG", 5035}}));
}

TEST_F(SoilJob, AFolderNameThatMakesNoFolderAddsNoDataFolderAndALine) {
    std::vector<Finding> expected;
    const int status = readTable(
        [](std::string& text) {
            replace(text, "試験情報[2]/フォルダ名\tBRG0002A", "試験情報[2]/フォルダ名\t..");
            replace(text, "試験情報[3]/フォルダ名\tSIT0001", "試験情報[3]/フォルダ名");
        },
        expected);
    ASSERT_EQ(status, 2) << logTail();
    EXPECT_EQ(namesOf(5018), (std::vector<std::string>{"BRG0001", "BRG0003B"}));
    EXPECT_EQ(logLinesWith("試験情報のフォルダ名[..]はフォルダの名前ではないため").size(), 1u);
    EXPECT_EQ(logLinesWith("試験情報のフォルダ名[]はフォルダの名前ではないため").size(), 1u);
    // the DTDs of BORING/TEST itself stay no data folder's
    EXPECT_EQ(namesOf(5040), (std::vector<std::string>{"A1234567.DTD", "B_______.DTD"}));
}

TEST_F(SoilJob, ASecondMediumRepeatingThePrintedListAddsNoSecondListFile) {
    std::vector<Finding> expected;
    const int status = readTable(
        [](std::string& text) {
            replace(text, "element\t基礎情報/メディア総枚数\t1", "element\t基礎情報/メディア総枚数\t2");
            text += rz::toUtf8("medium\t2\nelement\t基礎情報/メディア番号\t2\nfile\tBORING/TEST/STLIST.PDF\t2048\n");
        },
        expected);
    ASSERT_EQ(status, 2) << logTail();
    EXPECT_EQ(namesOf(5016), (std::vector<std::string>{"STLIST.PDF", "STLIST.XML"}));
    // the second medium's copy is the first medium's object
    ASSERT_EQ(media.size(), 2u);
    std::string second = rz::join(media[1], "BORING/TEST/STLIST.PDF");
    EXPECT_EQ(workArea->getObjectID(2, second), first(5016)->getReference()->getID());
    // the engine's finding on a file that repeats an earlier medium's
    expected.push_back(Finding{"", "", "エラー", rulepack_test::messageOf("重複データチェック", "6")});
    EXPECT_EQ(records(), expected);
}

TEST_F(SoilJob, WithoutTheBoringLogsNothingOfTheSoilTestsIsReadAndALineSaysWhy) {
    std::vector<Finding> expected;
    const int status = readTable(
        [](std::string& text) {
            const size_t begin = text.find("manage\tBORING/BORING.XML");
            const size_t end = text.find("manage\tBORING/TEST/GRNDTST.XML");
            ASSERT_NE(begin, std::string::npos);
            ASSERT_NE(end, std::string::npos);
            text.erase(begin, end - begin);
        },
        expected);
    ASSERT_EQ(status, 2) << logTail();
    for (unsigned int kind : {5012u, 5013u, 5016u, 5018u, 5030u, 5040u}) EXPECT_TRUE(namesOf(kind).empty()) << kind;
    EXPECT_EQ(logLinesWith(kNoBoringFolder).size(), 1u);
}
