// Data sheets read whole by the medium-reading job: a data folder holding several tests, each
// sheet compared with its own test's entry of the soil-test list and related to it alone; the
// sheets table's data folder with its DTDs, pictures, entries, sheets and test folder.
#include "RulePackFixture.h"
#include "SoilFixture.h"

#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/NodeIterator.h>
#include <garnox/RorozIDFilter.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRelate.h>
#include <garnox/TreeNode.h>

#include <moldo/RoleAccess.h>

#include <testkit/testkit.h>
#include <win32/path.h>
#include <win32/text.h>

#include <algorithm>
#include <functional>
#include <list>
#include <map>
#include <string>
#include <vector>

namespace {

using rulepack_test::Finding;
using rulepack_test::kDesignClass;

const std::string kSoilTable = std::string(PEDREL_SAMPLE_TABLES) + "/soil_h15_07_read.tsv";

// In the table's text (UTF-8), `text` (program text) goes in after `after`.
void insertAfter(std::string& table, const std::string& after, const std::string& text) {
    const size_t at = table.find(rz::toUtf8(after));
    ASSERT_NE(at, std::string::npos) << after;
    table.insert(at + rz::toUtf8(after).size(), rz::toUtf8(text));
}

// The individual-test sheet of the sample table's test, with its sample, depths, dates and tester.
std::string individualSheet(const std::string& sample, const std::string& top, const std::string& bottom,
                            const std::string& start, const std::string& end, const std::string& tester) {
    return "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><!DOCTYPE 個別試験データシート SYSTEM \"T_IND_01.DTD\">"
           "<個別試験データシート><基礎情報><試験コード>0111</試験コード><試験名称>土粒子の密度試験</試験名称>"
           "<調査件名>A 地区地質調査</調査件名><試験開始年月日>" + start + "</試験開始年月日><試験終了年月日>" + end +
           "</試験終了年月日><試験者>" + tester + "</試験者><調査業者名>B 地質</調査業者名><発注機関名称>C 事務所</発注機関名称>"
           "<地点名>BOR-1</地点名><フォルダ名>BRG0001</フォルダ名><経度_度>139</経度_度><経度_分>45</経度_分><経度_秒>0</経度_秒>"
           "<緯度_度>35</緯度_度><緯度_分>30</緯度_分><緯度_秒>0</緯度_秒><経緯度取得方法>01</経緯度取得方法>"
           "<経緯度読取精度>1</経緯度読取精度><測地系>1</測地系><標高>12.30</標高></基礎情報><試料情報><試料番号>" + sample +
           "</試料番号><試料連番>1</試料連番><試料採取情報>1</試料採取情報><上端深度>" + top + "</上端深度><下端深度>" + bottom +
           "</下端深度></試料情報></個別試験データシート>";
}

class SoilSheets : public rulepack_test::RulePackJob {
protected:
    // The media of the table, read with the geology checks and the sheet check on; the job's exit code.
    int readTable(const std::string& table, std::vector<Finding>& expected) {
        std::string edition;
        const std::vector<std::string> media = writeMedia(table, rz::test::makeTempDir("media"), expected, edition);
        if (media.empty()) return -1;
        return read(media, kDesignClass, edition, {0, 3, 4, 5, 7, 1001, 1003}, "INDEX_D.XML");
    }
    // The subtree below the first object of the kind: each node as "kind name", children indented.
    std::string tree(unsigned int kind) {
        RorozIDFilter filter(kind, true);
        NodeIterator walk(hierarchy->getRoot(), true, &filter);
        TreeNode* top = walk.getNext();
        std::string text;
        std::function<void(TreeNode*, const std::string&)> add = [&](TreeNode* node, const std::string& indent) {
            for (TreeNode* child = node->getFirstChild(); child != nullptr; child = child->getNextSibling()) {
                text += indent + std::to_string(child->getReference()->getType().rorozID) + " " + child->getReference()->getName() + "\n";
                add(child, indent + "  ");
            }
        };
        if (top != nullptr) add(top, "");
        return text;
    }
    // Each object of the kind by name, with the names of the objects of `related` it relates to.
    std::map<std::string, std::vector<std::string>> relations(unsigned int kind, unsigned int related) {
        std::map<std::string, std::vector<std::string>> found;
        RorozIDFilter filter(kind, true);
        NodeIterator walk(hierarchy->getRoot(), true, &filter);
        for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) {
            IRoroz* object = node->getReference();
            std::vector<std::string>& names = found[object->getName()];
            auto* relate = getRole<RorozRelate>(object, ROLE_RELATE);
            if (relate == nullptr) continue;
            std::list<IRoroz*> others;
            relate->getRelateByRorozID(related, others);
            for (IRoroz* other : others) names.push_back(other->getName());
        }
        return found;
    }
};

}  // namespace

TEST_F(SoilSheets, EachSheetOfADataFolderIsComparedWithItsOwnTest) {
    const std::string table = soil_test::editedTable(kSoilTable, [](std::string& text) {
        insertAfter(text, "試験情報[1]/各種試験情報[1]/試験者\t高橋五郎\n",
                    "element\t試験情報[1]/各種試験情報[2]/電子データシートファイル名\tTS001002.PDF\n"
                    "element\t試験情報[1]/各種試験情報[2]/データシート交換用データファイル名\tTS001002.XML\n"
                    "element\t試験情報[1]/各種試験情報[2]/試験コード\t0111\n"
                    "element\t試験情報[1]/各種試験情報[2]/規格番号\tJIS A 1202\n"
                    "element\t試験情報[1]/各種試験情報[2]/基準番号\tJGS 0111\n"
                    "element\t試験情報[1]/各種試験情報[2]/試験名称\t土粒子の密度試験\n"
                    "element\t試験情報[1]/各種試験情報[2]/試料番号\tS-2\n"
                    "element\t試験情報[1]/各種試験情報[2]/試料採取情報\t乱した試料\n"
                    "element\t試験情報[1]/各種試験情報[2]/試験上端深度\t2.00\n"
                    "element\t試験情報[1]/各種試験情報[2]/試験下端深度\t2.50\n"
                    "element\t試験情報[1]/各種試験情報[2]/試験開始年月日\t2003-08-13\n"
                    "element\t試験情報[1]/各種試験情報[2]/試験終了年月日\t2003-08-14\n"
                    "element\t試験情報[1]/各種試験情報[2]/試験者\t高橋七郎\n");
        text += rz::toUtf8("file\tBORING/TEST/BRG0001/TS001002.PDF\t4096\ntext\tBORING/TEST/BRG0001/TS001002.XML\t" +
                           individualSheet("S-2", "2.00", "2.50", "2003-08-13", "2003-08-14", "高橋七郎") + "\n");
    });
    std::vector<Finding> expected;
    ASSERT_EQ(readTable(table, expected), 2) << logTail();
    // the two findings of the table, none of a sheet
    EXPECT_EQ(records(), expected);
    EXPECT_EQ(relations(5032, 5019), (std::map<std::string, std::vector<std::string>>{
                                         {"TS001001.XML", {"TS001001.PDF"}}, {"TS001002.XML", {"TS001002.PDF"}}}));
    EXPECT_EQ(relations(5033, 5019), (std::map<std::string, std::vector<std::string>>{{"TS001001", {"TS001001.PDF"}}}));
}

TEST_F(SoilSheets, TheSheetsTableRegistersEachTestsFilesBelowItsDataFolder) {
    std::vector<Finding> expected;
    ASSERT_EQ(readTable(std::string(PEDREL_SAMPLE_TABLES) + "/soil_h15_07_sheets.tsv", expected), 2) << logTail();
    // the findings of the sheets, in the order of the checks
    std::vector<Finding> found = records();
    const auto order = [](const Finding& a, const Finding& b) { return a.message < b.message; };
    std::sort(found.begin(), found.end(), order);
    std::sort(expected.begin(), expected.end(), order);
    EXPECT_EQ(found, expected);
    // BOR-1's record, which its boring exchange data file names
    EXPECT_EQ(relations(5018, 5005), (std::map<std::string, std::vector<std::string>>{{"BRG0001", {"BED0001.XML"}}}));
    EXPECT_EQ(relations(5032, 5019), (std::map<std::string, std::vector<std::string>>{
                                         {"T0001.XML", {"T0001.PDF"}}, {"T0002.XML", {"T0002.PDF"}}, {"T0003.XML", {"T0003.PDF"}}}));
    EXPECT_EQ(relations(5033, 5019), (std::map<std::string, std::vector<std::string>>{{"T0002", {"T0002.PDF"}}}));
    EXPECT_EQ(tree(5018), "5040 A1234567.DTD\n"
                          "5031 T_GRP_01.DTD\n"
                          "5030 T_IND_01.DTD\n"
                          "5038 TESTPIC\n"
                          "  5039 P01.JPG\n"
                          "5019 T0001.PDF\n"
                          "5032 T0001.XML\n"
                          "5019 T0002.PDF\n"
                          "5032 T0002.XML\n"
                          "5033 T0002\n"
                          "  5035 GR0101.JPG\n"
                          "  5037 SK01.JPG\n"
                          "5019 T0003.PDF\n"
                          "5032 T0003.XML\n"
                          "999001 README.TXT\n");
}
