// Soil-test media read whole by the medium-reading job on the shipped master: the list files and
// the data folders of GRNDTST.XML in BORING/TEST, the DTDs of a data folder, what no guideline
// names; data folders whose names make no folder; a second medium repeating the printed list; and
// a medium whose boring logs were never read.
#include "RulePackFixture.h"
#include "SoilFixture.h"

#include <pedrela/ImageViewCreater.h>

#include <moldo/RuleStructure.h>

#include <axiomet/IViewCreater.h>
#include <axiomet/RulesFactory.h>
#include <brume/IMaster.h>
#include <brume/IRule.h>
#include <brume/ManagerAccess.h>
#include <garnox/Evaluation.h>
#include <garnox/OperatorRole.h>
#include <garnox/RorozNumbers.h>
#include <garnox/ViewDefMasterOperator.h>
#include <garnox/ViewHierarchy.h>
#include <garnox/ViewHierarchyManager.h>

#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/NodeIterator.h>
#include <garnox/RorozIDFilter.h>
#include <garnox/TreeNode.h>
#include <garnox/WorkAreaManager.h>

#include <testkit/testkit.h>
#include <win32/fileapi.h>
#include <win32/path.h>
#include <win32/text.h>

#include <algorithm>
#include <functional>
#include <memory>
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

    // Each file as it was before the test edited it, put back when the test ends: the pack and
    // its masters stay loaded for the tests that follow in the same process.
    struct KeptFiles {
        std::vector<std::pair<std::string, std::string>> texts;
        std::string read(const std::string& path) {
            std::string text = rz::test::readFile(path);
            texts.emplace_back(path, text);
            return text;
        }
        ~KeptFiles() {
            for (auto it = texts.rbegin(); it != texts.rend(); ++it) rz::test::writeFile(it->first, it->second);
        }
    };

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
    EXPECT_EQ(childrenOf(first(5003)), (Children{{"GRNDTST.XML", 5013},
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
    expected.push_back(Finding{"", "", Evaluation::Error, rulepack_test::messageOf("重複データチェック", "6")});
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
    for (unsigned int kind : {5003u, 5013u, 5016u, 5018u, 5030u, 5040u}) EXPECT_TRUE(namesOf(kind).empty()) << kind;
    EXPECT_EQ(logLinesWith(kNoBoringFolder).size(), 1u);
}

namespace {

// The names of a view node's children, in order.
std::vector<std::string> viewNames(ViewNode* node) {
    std::vector<std::string> names;
    for (ViewNode* child = node == nullptr ? nullptr : node->getFirstChild(); child != nullptr; child = child->getNextSibling()) {
        names.push_back(child->getName());
    }
    return names;
}

// The browsing view's builder, with its edited master to look at.
class ImageViewProbe : public mlit_doboku_kouji_BORING_TEST_H15_07::ImageViewCreater {
public:
    using ImageViewCreater::ImageViewCreater;
    using ImageViewCreater::setFolderKindName;
    // The node kind and window type of the record named `name` in the edited master.
    std::pair<std::string, std::string> record(const std::string& name) {
        IMaster* master = getViewDefMasterExtend();
        if (master == nullptr) return {};
        ViewDefMasterOperator op(master, false);
        if (!op.initData()) return {};
        for (unsigned int i = 1; i <= op.getCount(); ++i) {
            const MasterData r = op.indexOf(i);
            if (r.getParam(ViewDefMasterOperator::VDM_NAME).toString() != name) continue;
            return {r.getParam(ViewDefMasterOperator::VDM_NODE_KIND).toString(),
                    r.getParam(ViewDefMasterOperator::VDM_WNDTYPE).toString()};
        }
        return {};
    }
};

std::vector<std::string> masterFolderEntries(IRule* rule) {
    std::vector<rz::FolderEntry> entries;
    rz::listFolder(rz::parentPath(moldo::ruleMaster(rule, 117)->getPath()), entries);
    std::vector<std::string> names;
    for (const rz::FolderEntry& entry : entries) names.push_back(entry.name);
    return names;
}

}  // namespace

TEST_F(SoilJob, TheViewsShowThePrintedListAndAFolderPerDataFolder) {
    std::vector<Finding> expected;
    ASSERT_EQ(readTable([](std::string&) {}, expected), 2) << logTail();
    IRule* rule = brume::activeManager<RulesFactory>(MANAGER_RULES_FACTORY).getIRule("H15_07_GRNDTST.XML_1");
    ASSERT_NE(rule, nullptr);
    const std::vector<std::string> before = masterFolderEntries(rule);
    ViewHierarchyManager& views = brume::activeManager<ViewHierarchyManager>(MANAGER_VIEW_HIERARCHY);
    // the soil tests' view alone: what the reading built for every guideline goes first
    const auto build = [&](unsigned int role, ViewHierarchy::VIEW_TYPE type) {
        if (views.getView(type)->isCreate()) views.getView(type)->removeAll();
        std::unique_ptr<IRuleOperator> builder(rule->getOperator(role));
        auto* view = dynamic_cast<IViewCreater*>(builder.get());
        EXPECT_NE(view, nullptr);
        EXPECT_TRUE(view != nullptr && view->action()) << logTail();
        std::vector<std::string> lines;
        soil_test::describeView(views.getView(type), "", lines);
        return lines;
    };

    const std::vector<std::string> image = build(4, ViewHierarchy::IMAGE_VIEW);
    ViewHierarchy* browsing = views.getView(ViewHierarchy::IMAGE_VIEW);
    const std::vector<std::string> top = viewNames(browsing);
    for (const char* name : {"土質試験結果一覧表", "BOR-1", "既設孔No.2(既設孔)", "サイト1(サイト)", "BOR-3"}) {
        EXPECT_NE(std::find(top.begin(), top.end(), name), top.end()) << name;
    }
    // of the two lists only the printed one, as a file list
    ViewNode* list = browsing->getNode("土質試験結果一覧表", nullptr);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->getReference(), nullptr);
    EXPECT_EQ(list->getReference()->getName(), "STLIST.PDF");
    EXPECT_EQ(list->getNodeKind(), 48u);
    ImageViewProbe probe(rule);
    probe.setSpecNode(first(5003));
    EXPECT_EQ(probe.record("土質試験結果一覧表"), (std::pair<std::string, std::string>{"48", "30"}));
    // the data folder's data sheets, its test folder and its photo folder
    EXPECT_EQ(viewNames(browsing->getNode("BOR-1", nullptr)), (std::vector<std::string>{"TS001001.PDF", "TS001001", "TESTPIC"}));
    // built again: the same tree, and nothing written beside the master
    EXPECT_EQ(build(4, ViewHierarchy::IMAGE_VIEW), image);
    EXPECT_EQ(masterFolderEntries(rule), before);

    // the inspection view has no test or photo folders
    build(3, ViewHierarchy::INSPECTION_VIEW);
    EXPECT_EQ(viewNames(views.getView(ViewHierarchy::INSPECTION_VIEW)->getNode("BOR-1", nullptr)),
              std::vector<std::string>{"TS001001.PDF"});
}

TEST_F(SoilJob, ADataFolderIsMarkedAsASiteOrAnExistingBoreholeByItsCode) {
    std::vector<Finding> expected;
    ASSERT_EQ(readTable([](std::string&) {}, expected), 2) << logTail();
    IRule* rule = brume::activeManager<RulesFactory>(MANAGER_RULES_FACTORY).getIRule("H15_07_GRNDTST.XML_1");
    ASSERT_NE(rule, nullptr);
    ImageViewProbe probe(rule);
    const struct {
        const char* code;
        bool named;
        const char* name;
    } cases[] = {
        {"SIT0001", true, "P(サイト)"},
        {"sit0001", true, "P(サイト)"},
        {"SITA", true, "P(サイト)"},
        {"BRG0002A", true, "P(既設孔)"},
        {"brg0002a", true, "P(既設孔)"},
        {"A", true, "P(既設孔)"},
        {"SI", true, "P"},
        {"BRG0003", true, "P"},
        // a double-byte last character whose second byte is the letter A counts as the letter
        {"BRGア", true, "P(既設孔)"},
        {"Ｓ", true, "P"},
        {"", false, "P"},
    };
    for (const auto& c : cases) {
        std::string name = "P";
        EXPECT_EQ(probe.setFolderKindName(name, c.code), c.named) << c.code;
        EXPECT_EQ(name, c.name) << c.code;
    }
}

TEST_F(SoilJob, AViewMasterWithoutItsPhotoFolderOrListRecordGivesNoView) {
    std::vector<Finding> expected;
    ASSERT_EQ(readTable([](std::string&) {}, expected), 2) << logTail();
    IRule* rule = brume::activeManager<RulesFactory>(MANAGER_RULES_FACTORY).getIRule("H15_07_GRNDTST.XML_1");
    ASSERT_NE(rule, nullptr);
    KeptFiles kept;
    // the view masters of the test product lose the record that names the photo folder
    for (unsigned int number : {116u, 117u}) {
        const std::string path = moldo::ruleMaster(rule, number)->getPath();
        std::string text = kept.read(path);
        const size_t begin = text.find("<nodedata><nodeid>99999</nodeid>");
        ASSERT_NE(begin, std::string::npos);
        text.erase(begin, text.find("</nodedata>", begin) + 11 - begin);
        rz::test::writeFile(path, text);
    }
    const std::vector<std::string> lines = {"デジタル試料供試体写真フォルダ名称の取得に失敗しました。", "マスタに不備があります。",
                                            "デジタル試料供試体写真フォルダの登録に失敗しました。",
                                            "電子データシートフォルダの登録に失敗しました。"};
    const size_t before = logLinesWith("").size();
    std::unique_ptr<IRuleOperator> browsing(rule->getOperator(OPERATOR_IMAGE_VIEW_CREATER));
    EXPECT_FALSE(dynamic_cast<IViewCreater&>(*browsing).action());
    std::vector<std::string> logged;
    const std::vector<std::string> all = logLinesWith("");
    for (size_t i = before; i < all.size(); ++i) {
        for (const std::string& line : lines) {
            if (all[i].find(line) != std::string::npos) logged.push_back(line);
        }
    }
    EXPECT_EQ(logged, lines);
    std::unique_ptr<IRuleOperator> inspection(rule->getOperator(OPERATOR_INSPECT_VIEW_CREATER));
    EXPECT_TRUE(dynamic_cast<IViewCreater&>(*inspection).action()) << logTail();

    // nor any view without the list file's record
    const std::string path = moldo::ruleMaster(rule, 116)->getPath();
    std::string text = kept.read(path);
    const size_t begin = text.find("<nodedata><nodeid>5202</nodeid>");
    ASSERT_NE(begin, std::string::npos);
    text.erase(begin, text.find("</nodedata>", begin) + 11 - begin);
    rz::test::writeFile(path, text);
    const size_t faults = logLinesWith("マスタに不備があります。").size();
    std::unique_ptr<IRuleOperator> again(rule->getOperator(OPERATOR_INSPECT_VIEW_CREATER));
    EXPECT_FALSE(dynamic_cast<IViewCreater&>(*again).action());
    EXPECT_EQ(logLinesWith("マスタに不備があります。").size(), faults + 1);
    EXPECT_EQ(logLinesWith("土質試験一覧表ファイルの登録に失敗しました。").size(), 1u);
}
