// The soil-test views of December 2008 and October 2016 built after a reading of their samples:
// the browsing view's results node ahead of the data folders, its three sub-nodes with the result
// list files by their names, the data folders at the results record with their sheets, test and
// photo folders; the inspection view's results node below each data folder with the list files
// its record names. Both editions give the same trees, and a second build the same again.
#include "RulePackFixture.h"
#include "SoilFixture.h"

#include <axiomet/IViewCreater.h>
#include <brume/IMaster.h>
#include <brume/IRule.h>
#include <brume/ManagerAccess.h>
#include <garnox/IRoroz.h>
#include <garnox/NodeIterator.h>
#include <garnox/OperatorRole.h>
#include <garnox/RorozIDFilter.h>
#include <garnox/TreeNode.h>
#include <garnox/HierarchyManager.h>
#include <garnox/RorozNumbers.h>
#include <axiomet/RulesFactory.h>
#include <garnox/ViewHierarchy.h>
#include <garnox/ViewHierarchyManager.h>
#include <garnox/ViewNode.h>

#include <moldo/RuleStructure.h>

#include <testkit/testkit.h>
#include <win32/fileapi.h>
#include <win32/path.h>
#include <win32/text.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using rulepack_test::Finding;
using rulepack_test::kDesignClass;

// Holds the two steps the tests share: readSample() takes a sample table through the
// medium-reading job and hands back the edition's rule, build() runs one view builder of that rule
// and returns the view as text lines. readSample() has to come first, since the views show what
// the reading left in the tree.
class VersionViews : public rulepack_test::RulePackJob {
protected:
    // Reads the sample table `name`, edited by `edit`; the soil-test rule of `key` afterwards.
    IRule* readSample(const std::string& name, const std::string& key, const std::function<void(std::string&)>& edit) {
        std::vector<Finding> expected;
        std::string edition;
        const std::string table = soil_test::editedTable(std::string(PEDREL_SAMPLE_TABLES) + "/" + name + ".tsv", edit);
        const std::vector<std::string> media = writeMedia(table, rz::test::makeTempDir("media"), expected, edition);
        EXPECT_FALSE(media.empty());
        EXPECT_EQ(read(media, kDesignClass, edition, {0, 1002, 1003}, "INDEX_D.XML"), 2) << logTail();
        // The rule name is put together from the edition key, H20_08 giving H20_08_GRNDTST.XML_1;
        // callers test the result for null before they build.
        return brume::activeManager<RulesFactory>(MANAGER_RULES_FACTORY).getIRule(key + "_GRNDTST.XML_1");
    }
    // The view of the role, built alone.
    std::vector<std::string> build(IRule* rule, unsigned int role, ViewHierarchy::VIEW_TYPE type) {
        ViewHierarchyManager& views = brume::activeManager<ViewHierarchyManager>(MANAGER_VIEW_HIERARCHY);
        // A view left from an earlier build is emptied first, or its nodes would stand in the
        // lines next to the new ones.
        if (views.getView(type)->isCreate()) views.getView(type)->removeAll();
        std::unique_ptr<IRuleOperator> builder(rule->getOperator(role));
        auto* view = dynamic_cast<IViewCreater*>(builder.get());
        EXPECT_NE(view, nullptr);
        EXPECT_TRUE(view != nullptr && view->action()) << logTail();
        std::vector<std::string> lines;
        soil_test::describeView(views.getView(type), "", lines);
        return lines;
    }
};

}  // namespace

namespace {

// One data folder to add: its point name, its folder name and the name that its PDF and XML list
// files share, without extension.
struct AddedFolder {
    const char* place;
    const char* folder;
    const char* list;
};

// More data folders in the sample, each with its list files.
void addFolders(std::string& table, const std::vector<AddedFolder>& folders) {
    std::string rows;
    int n = 1;
    for (const auto& f : folders) {
        // The counter is raised before use, so the first added record is 試験情報[2]; index 1 is left
        // to the sample's own record.
        const std::string p = "element\t試験情報[" + std::to_string(++n) + "]/";
        rows += p + "地点名\t" + f.place + "\n" + p + "フォルダ名\t" + f.folder + "\n" + p + "電子土質試験結果一覧表ファイル名\t" +
                f.list + ".PDF\n" + p + "土質試験結果一覧表データファイル名\t" + f.list + ".XML\n";
        for (const char* value : {"位置情報/経度/経度_度\t139", "位置情報/経度/経度_分\t45", "位置情報/経度/経度_秒\t0",
                                  "位置情報/緯度/緯度_度\t35", "位置情報/緯度/緯度_分\t30", "位置情報/緯度/緯度_秒\t0",
                                  "位置情報/測地系\t0", "位置情報/標高\t12.30"}) {
            rows += p + value + "\n";
        }
    }
    // Record lines go in ahead of the first line with this marker, while folder and file lines are
    // appended at the end. The marker is turned into UTF-8 as the rows are, because the search
    // compares bytes. Inserting at npos would throw, hence the assertion that follows.
    const std::string marker = rz::toUtf8("finding\tデータシート交換用データファイルチェック");
    const size_t at = table.find(marker);
    ASSERT_NE(at, std::string::npos);
    table.insert(at, rz::toUtf8(rows));
    for (const auto& f : folders) {
        table += rz::toUtf8(std::string("folder\tBORING/TEST/") + f.folder + "\n");
        for (const char* ext : {".PDF", ".XML"}) table += rz::toUtf8(std::string("file\tBORING/TEST/") + f.list + ext + "\t2048\n");
    }
}

// An existing borehole and a site.
void addTwoFolders(std::string& table) {
    // In the browsing view their list files end below 既設孔 and サイト, while the sample's own STB0001
    // files stand below 当該調査, so with the three together each sub-node has something to show.
    addFolders(table, {{"既設孔No.2", "BRG0002A", "STA0002"}, {"サイト1", "SIT0001", "STS0001"}});
}

// The lines of the tree below `path` (the node's own line first).
std::vector<std::string> below(const std::vector<std::string>& tree, const std::string& path) {
    std::vector<std::string> lines;
    for (const std::string& line : tree) {
        // The character after the path has to be a bar or a slash, so /BOR-1 does not also take a
        // node named /BOR-10. A line exactly as long as the path is allowed for: indexing at
        // size() yields a null character, which matches neither.
        if (line.compare(0, path.size(), path) == 0 && (line[path.size()] == '|' || line[path.size()] == '/')) lines.push_back(line);
    }
    return lines;
}

// Names alone are returned, so comparing two results shows files added to or removed from the
// folder, not a change in their contents.
std::vector<std::string> entriesOf(const std::string& folder) {
    std::vector<rz::FolderEntry> entries;
    rz::listFolder(folder, entries);
    std::vector<std::string> names;
    for (const rz::FolderEntry& entry : entries) names.push_back(entry.name);
    return names;
}

// The tree without October 2016's extra data sheet, T0004.
std::vector<std::string> withoutOwnSheet(std::vector<std::string> tree) {
    // The text is looked for in the whole line, so whatever lies below a T0004 folder would go
    // along with the sheet. Both editions pass through the same filter, which lets their trees be
    // compared.
    tree.erase(std::remove_if(tree.begin(), tree.end(), [](const std::string& line) { return line.find("T0004") != std::string::npos; }),
               tree.end());
    return tree;
}

struct Edition {
    const char* table;
    const char* key;
};

}  // namespace

// Each pass reads one edition's sample, builds both views, checks them against fixed trees and
// then builds them again. The trees are kept beyond the loop so that the editions can be compared
// with each other at the end.
TEST_F(VersionViews, TheResultsNodesListTheDataFoldersAndTheirListFilesInBothEditions) {
    std::vector<std::vector<std::string>> images, inspections;
    for (const Edition& edition : {Edition{"soil_h20_08", "H20_08"}, Edition{"soil_h28_10", "H28_10"}}) {
        SCOPED_TRACE(edition.key);
        IRule* rule = readSample(edition.table, edition.key, addTwoFolders);
        ASSERT_NE(rule, nullptr);
        const std::string masters = rz::parentPath(moldo::ruleMaster(rule, 117)->getPath());
        // Taken before the first build, so that the comparison after the repeated builds covers
        // all four.
        const std::vector<std::string> before = entriesOf(masters);
        const std::vector<std::string> image = withoutOwnSheet(build(rule, 4, ViewHierarchy::IMAGE_VIEW));
        // A line holds the node's path, a number and a name that may be empty. The data folders
        // come first under the results node, then the three sub-nodes, and comparing vectors makes
        // that order part of the check.
        EXPECT_EQ(below(image, "/土質試験結果"),
                  (std::vector<std::string>{
                      "/土質試験結果|2|", "/土質試験結果/BRG0001|64|BRG0001", "/土質試験結果/BRG0002A|64|BRG0002A",
                      "/土質試験結果/SIT0001|64|SIT0001", "/土質試験結果/当該調査|2|", "/土質試験結果/当該調査/STB0001.PDF|16|STB0001.PDF",
                      "/土質試験結果/当該調査/STB0001.XML|16|STB0001.XML", "/土質試験結果/既設孔|2|",
                      "/土質試験結果/既設孔/STA0002.PDF|16|STA0002.PDF", "/土質試験結果/既設孔/STA0002.XML|16|STA0002.XML",
                      "/土質試験結果/サイト|2|", "/土質試験結果/サイト/STS0001.PDF|16|STS0001.PDF",
                      "/土質試験結果/サイト/STS0001.XML|16|STS0001.XML"}));
        // Sheets come first, then the test folders with their graphs and sketches, then the photo
        // folder. T0003.PDF has no folder node to go with it, so sheets and test folders need not
        // come in pairs.
        EXPECT_EQ(below(image, "/BOR-1"),
                  (std::vector<std::string>{"/BOR-1|2|", "/BOR-1/T0001.PDF|16|T0001.PDF", "/BOR-1/T0002.PDF|16|T0002.PDF",
                                            "/BOR-1/T0003.PDF|16|T0003.PDF", "/BOR-1/T01000AB.PDF|16|T01000AB.PDF",
                                            "/BOR-1/T0002|2|", "/BOR-1/T0002/GR0101.JPG|16|GR0101.JPG",
                                            "/BOR-1/T0002/SH0101.JPG|16|SH0101.JPG", "/BOR-1/T0002/SK01.JPG|16|SK01.JPG",
                                            "/BOR-1/T01000AB|2|", "/BOR-1/T01000AB/GR0001.JPG|16|GR0001.JPG",
                                            "/BOR-1/TESTPIC|2|", "/BOR-1/TESTPIC/P01.JPG|16|P01.JPG"}));
        // a data folder without sheets: its photo folder node, which the reading gives every data folder
        EXPECT_EQ(below(image, "/既設孔No.2(既設孔)"),
                  (std::vector<std::string>{"/既設孔No.2(既設孔)|2|", "/既設孔No.2(既設孔)/TESTPIC|2|"}));
        EXPECT_EQ(below(image, "/サイト1(サイト)"), (std::vector<std::string>{"/サイト1(サイト)|2|", "/サイト1(サイト)/TESTPIC|2|"}));
        // no list file through the engine's walk
        for (const std::string& line : image) EXPECT_EQ(line.find("/STB0001.XML|16|STB0001.XML") == std::string::npos ||
                                                            line.find("当該調査") != std::string::npos, true) << line;

        const std::vector<std::string> inspection = withoutOwnSheet(build(rule, 3, ViewHierarchy::INSPECTION_VIEW));
        // The inspection view gives the same sheets but no test or photo folders; in their place
        // stands a results node with just the list files this data folder's own record names.
        EXPECT_EQ(below(inspection, "/BOR-1"),
                  (std::vector<std::string>{"/BOR-1|2|", "/BOR-1/T0001.PDF|16|T0001.PDF", "/BOR-1/T0002.PDF|16|T0002.PDF",
                                                        "/BOR-1/T0003.PDF|16|T0003.PDF", "/BOR-1/T01000AB.PDF|16|T01000AB.PDF",
                                                        "/BOR-1/土質試験結果|2|", "/BOR-1/土質試験結果/STB0001.PDF|16|STB0001.PDF",
                                                        "/BOR-1/土質試験結果/STB0001.XML|16|STB0001.XML"}));
        EXPECT_EQ(below(inspection, "/既設孔No.2(既設孔)"),
                  (std::vector<std::string>{"/既設孔No.2(既設孔)|2|", "/既設孔No.2(既設孔)/土質試験結果|2|",
                                                        "/既設孔No.2(既設孔)/土質試験結果/STA0002.PDF|16|STA0002.PDF",
                                                        "/既設孔No.2(既設孔)/土質試験結果/STA0002.XML|16|STA0002.XML"}));
        EXPECT_EQ(below(inspection, "/サイト1(サイト)"),
                  (std::vector<std::string>{"/サイト1(サイト)|2|", "/サイト1(サイト)/土質試験結果|2|",
                                                        "/サイト1(サイト)/土質試験結果/STS0001.PDF|16|STS0001.PDF",
                                                        "/サイト1(サイト)/土質試験結果/STS0001.XML|16|STS0001.XML"}));
        EXPECT_TRUE(below(inspection, "/土質試験結果").empty()) << "no results node of the browsing view's";
        // built again: the same trees, and nothing written beside the masters
        EXPECT_EQ(withoutOwnSheet(build(rule, 4, ViewHierarchy::IMAGE_VIEW)), image);
        EXPECT_EQ(withoutOwnSheet(build(rule, 3, ViewHierarchy::INSPECTION_VIEW)), inspection);
        EXPECT_EQ(entriesOf(masters), before);
        images.push_back(image);
        inspections.push_back(inspection);
        // The second edition has to start from a fresh fixture. SetUp() closes the pass because
        // the framework runs its own TearDown() after the test.
        TearDown();
        SetUp();
    }
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0], images[1]);
    EXPECT_EQ(inspections[0], inspections[1]);
}

// Two data folders of one point name: the first results node of that name takes the list files of
// both; the second, placed by its path below the first folder node of that name too, none.
TEST_F(VersionViews, TwoDataFoldersOfOnePointNameShareTheFirstResultsNode) {
    // The added folder takes the point name BOR-1, which the sample's own data folder already has,
    // so in the inspection lines their list files are what tells the two apart.
    IRule* rule = readSample("soil_h20_08", "H20_08",
                             [](std::string& table) { addFolders(table, {{"BOR-1", "BRG0002", "STB0002"}}); });
    ASSERT_NE(rule, nullptr);
    const std::vector<std::string> inspection = withoutOwnSheet(build(rule, 3, ViewHierarchy::INSPECTION_VIEW));
    std::vector<std::string> results;
    for (const std::string& line : below(inspection, "/BOR-1")) {
        if (line.find("土質試験結果") != std::string::npos || line == "/BOR-1|2|") results.push_back(line);
    }
    // Two folder nodes named BOR-1 exist, and the lines follow the tree's order. The first holds a
    // results node with the files of both records, STB0001 and STB0002, and after it the second,
    // empty results node; the second BOR-1 comes last with no results node below it.
    EXPECT_EQ(results, (std::vector<std::string>{"/BOR-1|2|", "/BOR-1/土質試験結果|2|",
                                                 "/BOR-1/土質試験結果/STB0001.PDF|16|STB0001.PDF",
                                                 "/BOR-1/土質試験結果/STB0001.XML|16|STB0001.XML",
                                                 "/BOR-1/土質試験結果/STB0002.PDF|16|STB0002.PDF",
                                                 "/BOR-1/土質試験結果/STB0002.XML|16|STB0002.XML",
                                                 "/BOR-1/土質試験結果|2|", "/BOR-1|2|"}));
}

// One inspection builder run twice gives the same tree: what it read of the delivery and attached
// in the first build is read again in the second.
TEST_F(VersionViews, OneInspectionBuilderRunTwiceGivesTheSameTree) {
    IRule* rule = readSample("soil_h20_08", "H20_08", addTwoFolders);
    ASSERT_NE(rule, nullptr);
    ViewHierarchy* view = brume::activeManager<ViewHierarchyManager>(MANAGER_VIEW_HIERARCHY).getView(ViewHierarchy::INSPECTION_VIEW);
    // Unlike build(), which asks for an operator on each call, this test keeps one builder through
    // both runs, so whatever it holds in its members is carried into the second. Between the runs
    // the view alone is emptied.
    std::unique_ptr<IRuleOperator> builder(rule->getOperator(OPERATOR_INSPECT_VIEW_CREATER));
    auto* creater = dynamic_cast<IViewCreater*>(builder.get());
    ASSERT_NE(creater, nullptr);
    std::vector<std::vector<std::string>> trees;
    for (int run = 0; run < 2; ++run) {
        if (view->isCreate()) view->removeAll();
        EXPECT_TRUE(creater->action()) << logTail();
        std::vector<std::string> lines;
        soil_test::describeView(view, "", lines);
        trees.push_back(withoutOwnSheet(lines));
    }
    // Without this, two trees equally lacking the list files would pass the comparison.
    EXPECT_NE(std::find(trees[0].begin(), trees[0].end(), "/BOR-1/土質試験結果/STB0001.PDF|16|STB0001.PDF"), trees[0].end());
    EXPECT_EQ(trees[1], trees[0]);
}

TEST_F(VersionViews, WithoutTheResultsRecordTheDataFoldersGoToTheTopAndWithoutItsMasterNoViewIsBuilt) {
    IRule* rule = readSample("soil_h20_08", "H20_08", [](std::string&) {});
    ASSERT_NE(rule, nullptr);
    // The masters are changed after the reading and before the builds, so the expectations below
    // rest on the builder loading its master when it runs.
    for (unsigned int number : {116u, 117u}) {
        const std::string path = moldo::ruleMaster(rule, number)->getPath();
        std::string text = rz::test::readFile(path);
        const std::string mark = "<RorozID>5014</RorozID>";
        ASSERT_NE(text.find(mark), std::string::npos);
        text.erase(text.find(mark), mark.size());
        rz::test::writeFile(path, text);
    }
    const std::vector<std::string> image = build(rule, 4, ViewHierarchy::IMAGE_VIEW);
    EXPECT_NE(std::find(image.begin(), image.end(), "/土質試験結果|2|"), image.end());
    EXPECT_NE(std::find(image.begin(), image.end(), "/BOR-1|2|"), image.end());
    const std::vector<std::string> inspection = build(rule, 3, ViewHierarchy::INSPECTION_VIEW);
    EXPECT_NE(std::find(inspection.begin(), inspection.end(), "/BOR-1/土質試験結果|2|"), inspection.end());

    // a view master that cannot be read: no view, and the line that names it
    const struct {
        unsigned int role, master;
        // Opens the log line looked for below, so its spelling has to be the one the builder logs.
        const char* key;
    } views[] = {{4, 117, "MST_IMAGE_VIEWDEF"}, {3, 116, "MST_INSPCET_VIEWDEF"}};
    for (const auto& v : views) {
        SCOPED_TRACE(v.key);
        // The rule still gives out a builder once the master file is gone; the failure shows in
        // the result of action().
        std::remove(moldo::ruleMaster(rule, v.master)->getPath().c_str());
        std::unique_ptr<IRuleOperator> builder(rule->getOperator(v.role));
        // The cast to a reference throws when the operator is no view creater, so a wrong role
        // cannot pass for the expected false.
        EXPECT_FALSE(dynamic_cast<IViewCreater&>(*builder).action());
        EXPECT_FALSE(logLinesWith(std::string(v.key) + "のロードに失敗しました。").empty());
    }
}
