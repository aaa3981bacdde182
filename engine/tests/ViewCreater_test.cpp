// The view builders on the mini guideline: the inspection view from master 116, the image view
// from master 117 with the delivery's user folders, the three view filters and the path helpers.
#include "DeliveryTree.h"
#include "MiniGuideline.h"

#include <moldo/ImageViewCreaterImpl.h>
#include <moldo/InspectViewCreaterImpl.h>
#include <moldo/RuleImpl.h>
#include <moldo/ViewCreateFilter.h>
#include <moldo/ViewCreateFilterEx.h>
#include <moldo/ViewCreateFilterRorozObjectID.h>

#include <brume/IMaster.h>
#include <garnox/GarnoxException.h>
#include <garnox/OperatorRole.h>
#include <garnox/RorozNumbers.h>
#include <garnox/ViewDefMasterOperator.h>
#include <garnox/ViewHierarchyManager.h>

#include <win32/path.h>

#include <testkit/testkit.h>

#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

using moldo_test::DeliveryTree;
using moldo_test::EngineFixture;

namespace {

const unsigned int kUserFolder = 999000;
const unsigned int kUserFile = 999001;
const unsigned int kFolderRoles = ROLE_FOLDER;
const unsigned int kRegulationRoles = ROLE_FOLDER | ROLE_REGURATIONFOLDER;

class ViewRule : public RuleImpl {
public:
    HMODULE getModuleHandle() override { return nullptr; }
};

// Exposes the protected helpers of the base builder.
class OpenInspectBuilder : public InspectViewCreaterImpl {
public:
    using InspectViewCreaterImpl::InspectViewCreaterImpl;
    using ViewCreaterImpl::checkRepertTargetVal;
    using ViewCreaterImpl::createFilterFolderEx;
    using ViewCreaterImpl::getJoinPathName;
    using ViewCreaterImpl::recycleFilter;
};

class FilterEx : public ViewCreateFilterEx {
public:
    using ViewCreateFilterEx::renameFolderName;
    using ViewCreateFilterEx::ViewCreateFilterEx;
};

// Every node below the view as "path|kind" (file nodes carry their object's name).
void dump(const ViewNode* parent, const std::string& path, std::vector<std::string>& lines) {
    for (const ViewNode* node = parent->getFirstChild(); node != nullptr; node = node->getNextSibling()) {
        const std::string mine = path.empty() ? node->getName() : path + "/" + node->getName();
        lines.push_back(mine + "|" + std::to_string(node->getNodeKind()));
        dump(node, mine, lines);
    }
}

class ViewBuilders : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        views = add(new ViewHierarchyManager(MANAGER_TYPE{product, MANAGER_VIEW_HIERARCHY}));
        views->initialize();
        tree = std::make_unique<DeliveryTree>(product, *objects, *hierarchy);
        rule.setMaster(MASTER_STRUCT, load(MASTER_STRUCT, "MINI/STRUCT_T.XML"));
        rule.setMaster(116, load(116, "MINI/VIEW_I.XML"));
        rule.setMaster(117, load(117, "MINI/VIEW_M.XML"));
    }

    IMaster* load(unsigned int number, const std::string& relative) {
        auto* master = new IMaster(MASTER_TYPE{product, number});
        EXPECT_TRUE(master->load(rz::join(masterFolder, relative), true)) << relative;
        return master;
    }

    // root (0) / 小型試験 (spec) / INDEX_T.XML with three records, data (regulation) with two files
    // and the user folders USER1 (two user files) and "X/Y" (one user file).
    void buildMedium() {
        root = tree->add(nullptr, 0, 0, "ROOT");
        spec = tree->add(root, moldo_test::kRootFolder, ROLE_FOLDER | ROLE_ROOTFOLDER, "小型試験");
        TreeNode* index = tree->add(spec, moldo_test::kIndexFile, ROLE_REALFILE | ROLE_CONTROLFILE, "INDEX_T.XML");
        const std::map<std::string, std::string> a{{"区分", "A"}}, b{{"区分", "B"}}, c{{"区分", "C"}};
        tree->add(index, moldo_test::kDataRecord, ROLE_XMLDATA, "記録A", &a);
        tree->add(index, moldo_test::kDataRecord, ROLE_XMLDATA, "記録B", &b);
        tree->add(index, moldo_test::kDataRecord, ROLE_XMLDATA, "記録C", &c);
        TreeNode* data = tree->add(spec, moldo_test::kDataFolder, kRegulationRoles, "data");
        TreeNode* file1 = tree->add(data, moldo_test::kDataFile, ROLE_REALFILE, "F1.DAT");
        tree->add(data, moldo_test::kDataFile, ROLE_REALFILE, "F2.DAT");
        tree->link(data, file1->getReference());  // the same file met twice
        TreeNode* user = tree->add(data, kUserFolder, kFolderRoles, "USER1");
        tree->add(user, kUserFile, ROLE_REALFILE, "U1.TXT");
        tree->add(user, kUserFile, ROLE_REALFILE, "U2.TXT");
        TreeNode* slashed = tree->add(data, kUserFolder, kFolderRoles, "X/Y");
        tree->add(slashed, kUserFile, ROLE_REALFILE, "XY.TXT");
    }

    std::vector<std::string> view(ViewHierarchy::VIEW_TYPE type) {
        std::vector<std::string> lines;
        dump(views->getView(type), "", lines);
        return lines;
    }

    ViewHierarchyManager* views = nullptr;
    std::unique_ptr<DeliveryTree> tree;
    ViewRule rule;
    TreeNode* root = nullptr;
    TreeNode* spec = nullptr;
};

}  // namespace

TEST_F(ViewBuilders, InspectionViewFollowsMaster116AndLeavesTheImageViewAlone) {
    buildMedium();
    std::unique_ptr<IRuleOperator> op(rule.getOperator(OPERATOR_INSPECT_VIEW_CREATER));
    auto* builder = dynamic_cast<InspectViewCreaterImpl*>(op.get());
    ASSERT_NE(builder, nullptr);
    ASSERT_TRUE(builder->action());
    const std::vector<std::string> expected = {
        "検査|2",      "検査/小型試験|16", "検査/区分A|2", "検査/区分A/記録A|16",
        "検査/その他|4", "検査/その他/記録C|16", "検査/管理|1",
    };
    EXPECT_EQ(view(ViewHierarchy::INSPECTION_VIEW), expected);
    EXPECT_EQ(views->getView(ViewHierarchy::INSPECTION_VIEW)->getNode("検査/区分A", nullptr)->getSelfRorozID(),
              1204u);
    EXPECT_EQ(views->getView(ViewHierarchy::INSPECTION_VIEW)->getNode("検査/管理", nullptr)->getReference(),
              spec->getFirstChild()->getReference());
    EXPECT_TRUE(view(ViewHierarchy::IMAGE_VIEW).empty());
}

TEST_F(ViewBuilders, ImageViewOrdersSiblingsSkipsRepeatsAndOrphansAndListsUserFolders) {
    buildMedium();
    for (int build = 0; build < 2; ++build) {
        if (views->getView(ViewHierarchy::IMAGE_VIEW)->isCreate()) views->getView(ViewHierarchy::IMAGE_VIEW)->removeAll();
        std::unique_ptr<IRuleOperator> op(rule.getOperator(OPERATOR_IMAGE_VIEW_CREATER));
        auto* builder = dynamic_cast<ImageViewCreaterImpl*>(op.get());
        ASSERT_NE(builder, nullptr);
        ASSERT_TRUE(builder->action()) << build;
        // siblings by node ID, the later of two equal IDs first; user folders numbered 4 and 5
        // after the last record's 3, under the regulation name of their folder; the file met
        // twice in the walk is listed once
        const std::vector<std::string> expected = {
            "小型試験|2",
            "小型試験/小型試験|16",
            "小型試験/管理|2",
            "小型試験/管理/INDEX_T.XML|16",
            "小型試験/同番|2",
            "小型試験/同番/INDEX_T.XML|16",
            "小型試験/DATA|2",
            "小型試験/DATA/F1.DAT|16",
            "小型試験/DATA/F2.DAT|16",
            "小型試験/DATA/USER1|8",
            "小型試験/DATA/USER1/U1.TXT|16",
            "小型試験/DATA/USER1/U2.TXT|16",
            "小型試験/DATA/X/Y|8",
            "小型試験/DATA/X/Y/XY.TXT|16",
            "小型試験/記録|2",
            "小型試験/記録/記録A|16",
            "小型試験/記録/記録B|16",
            "小型試験/記録/記録C|16",
        };
        EXPECT_EQ(view(ViewHierarchy::IMAGE_VIEW), expected) << build;
        EXPECT_EQ(views->getView(ViewHierarchy::IMAGE_VIEW)->getNode("小型試験/DATA", nullptr)->getLastChild()->getNodeID(),
                  5u);
        // the appended user-folder records are gone again
        ViewDefMasterOperator op117(rule.getMaster(117), false);
        ASSERT_TRUE(op117.initData());
        EXPECT_EQ(op117.getCount(), 7u) << build;
    }
    EXPECT_TRUE(view(ViewHierarchy::INSPECTION_VIEW).empty());
}

TEST_F(ViewBuilders, OrgFolderOfATopRegulationFolderGetsNoNodeButElsewhereDoes) {
    root = tree->add(nullptr, 0, 0, "ROOT");
    TreeNode* data = tree->add(root, moldo_test::kDataFolder, kRegulationRoles, "DATA");
    TreeNode* org = tree->add(data, kUserFolder, kFolderRoles, "org");
    tree->add(org, kUserFile, ROLE_REALFILE, "O.TXT");
    TreeNode* other = tree->add(data, kUserFolder, kFolderRoles, "OTHER");
    TreeNode* deeper = tree->add(other, kUserFolder, kFolderRoles, "ORG");
    tree->add(deeper, kUserFile, ROLE_REALFILE, "D.TXT");
    // a master whose only node is the regulation folder's own
    const std::string file = rz::join(masterFolder, "MINI/VIEW_ORG.XML");
    rz::test::writeFile(file, std::string(R"(<?xml version="1.0" encoding="Shift_JIS"?>
<viewdef><example><nodedata><nodeid/><パス/><名称/><Node種類/><WndType/><RorozID/></nodedata></example>
<nodedata><nodeid>7</nodeid><パス/><名称>DATA</名称><Node種類>2</Node種類><RorozID>1</RorozID></nodedata></viewdef>
)"));
    rule.setMaster(117, load(117, "MINI/VIEW_ORG.XML"));
    ImageViewCreaterImpl builder(&rule);
    builder.setSpecNode(data);
    ASSERT_TRUE(builder.action());
    const std::vector<std::string> expected = {"DATA|2", "DATA/OTHER|8", "DATA/OTHER/ORG|8", "DATA/OTHER/ORG/D.TXT|16"};
    EXPECT_EQ(view(ViewHierarchy::IMAGE_VIEW), expected);
}

TEST_F(ViewBuilders, EmptyImageMasterNumbersUserFoldersFromOne) {
    buildMedium();
    const std::string file = rz::join(masterFolder, "MINI/VIEW_EMPTY.XML");
    rz::test::writeFile(file, std::string(R"(<?xml version="1.0" encoding="Shift_JIS"?>
<viewdef><example><nodedata><nodeid/><パス/><名称/><Node種類/><WndType/><RorozID/></nodedata></example></viewdef>
)"));
    rule.setMaster(117, load(117, "MINI/VIEW_EMPTY.XML"));
    ImageViewCreaterImpl builder(&rule);
    // the user folders' records name a path that the empty master never builds
    EXPECT_TRUE(builder.action());
    EXPECT_TRUE(view(ViewHierarchy::IMAGE_VIEW).empty());
}

TEST_F(ViewBuilders, BadMastersAndRecordsAreRefused) {
    buildMedium();
    {
        // no master 116: logged, nothing touched
        ViewRule bare;
        bare.setMaster(MASTER_STRUCT, load(MASTER_STRUCT, "MINI/STRUCT_T.XML"));
        InspectViewCreaterImpl builder(&bare);
        EXPECT_FALSE(builder.action());
        EXPECT_EQ(logLinesWith("ViewHierarchyの生成に失敗しました。").size(), 1u);
        EXPECT_TRUE(view(ViewHierarchy::INSPECTION_VIEW).empty());
    }
    {
        // no guideline node: the structure master's first kind is nowhere in the tree
        ViewRule bare;
        InspectViewCreaterImpl builder(&bare);
        EXPECT_FALSE(builder.action());
        EXPECT_EQ(logLinesWith("ViewHierarchyの生成に失敗しました。").size(), 2u);
    }
    struct Case {
        const char* name;
        const char* record;
    };
    const Case cases[] = {
        {"no kind bit at all", "<Node種類>128</Node種類><RorozID>1201</RorozID>"},
        {"management record without its object", "<Node種類>1</Node種類><RorozID>4242</RorozID>"},
    };
    for (const Case& c : cases) {
        const std::string file = rz::join(masterFolder, "MINI/VIEW_BAD.XML");
        rz::test::writeFile(file, std::string(R"(<?xml version="1.0" encoding="Shift_JIS"?>
<viewdef><example><nodedata><nodeid/><パス/><名称/><Node種類/><RorozID/></nodedata></example>
<nodedata><nodeid>1</nodeid><パス/><名称>N</名称>)") + c.record + "</nodedata></viewdef>\n");
        rule.setMaster(116, load(116, "MINI/VIEW_BAD.XML"));
        InspectViewCreaterImpl builder(&rule);
        try {
            builder.action();
            ADD_FAILURE() << c.name;
        } catch (const GarnoxException& e) {
            EXPECT_STREQ(e.what(), "パラメータが不正です。") << c.name;
        }
    }
}

// A class record of kind 32 alone is a node that lists nothing itself; the records below it do.
TEST_F(ViewBuilders, AClassRecordAloneHoldsTheNodesOfTheRecordsBelowIt) {
    buildMedium();
    const std::string file = rz::join(masterFolder, "MINI/VIEW_CLASS.XML");
    rz::test::writeFile(file, std::string(R"(<?xml version="1.0" encoding="Shift_JIS"?>
<viewdef><example><nodedata><nodeid/><パス/><名称/><Node種類/><RorozID/></nodedata></example>
<nodedata><nodeid>1</nodeid><パス/><名称>成果</名称><Node種類>32</Node種類><RorozID>1201</RorozID></nodedata>
<nodedata><nodeid>2</nodeid><パス>成果</パス><名称>データ</名称><Node種類>2</Node種類><RorozID>)") +
                                     std::to_string(moldo_test::kDataFile) + "</RorozID></nodedata></viewdef>\n");
    rule.setMaster(116, load(116, "MINI/VIEW_CLASS.XML"));
    InspectViewCreaterImpl builder(&rule);
    ASSERT_TRUE(builder.action());
    const std::vector<std::string> expected = {"成果|32", "成果/データ|2", "成果/データ/F1.DAT|16",
                                               "成果/データ/F2.DAT|16"};
    EXPECT_EQ(view(ViewHierarchy::INSPECTION_VIEW), expected);
}

// More kinds than the build's first table of kinds holds, interleaved through two folders: every
// folder node still lists exactly the files of its own kind, in walk order, each once, and a
// kind the tree lacks lists nothing.
TEST_F(ViewBuilders, EveryKindOfAManyKindTreeListsItsOwnFilesInWalkOrder) {
    const unsigned int kinds = 80;
    const unsigned int firstKind = 5001;
    std::string master = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<viewdef><example><nodedata><nodeid/>"
                         "<パス/><名称/><Node種類/><RorozID/></nodedata></example>\n";
    // one kind more than the tree holds
    for (unsigned int k = 0; k <= kinds; ++k) {
        master += "<nodedata><nodeid>" + std::to_string(k + 1) + "</nodeid><パス/><名称>K" + std::to_string(k) +
                  "</名称><Node種類>2</Node種類><RorozID>" + std::to_string(firstKind + k) + "</RorozID></nodedata>\n";
    }
    master += "</viewdef>\n";
    const std::string path = rz::join(rz::test::makeTempDir("kinds"), "VIEW_K.XML");
    rz::test::writeFile(path, master);
    auto* many = new IMaster(MASTER_TYPE{product, MASTER_INSPECT_VIEW_DEF});
    ASSERT_TRUE(many->load(path, true));
    rule.setMaster(116, many);

    root = tree->add(nullptr, 0, 0, "ROOT");
    spec = tree->add(root, moldo_test::kRootFolder, ROLE_FOLDER | ROLE_ROOTFOLDER, "多種");
    TreeNode* folders[2] = {tree->add(spec, moldo_test::kDataFolder, kFolderRoles, "A"),
                            tree->add(spec, moldo_test::kDataFolder, kFolderRoles, "B")};
    std::map<std::string, std::vector<std::string>> expected;
    for (unsigned int i = 0; i < 3 * kinds; ++i) {
        // A first holds every kind once, then the kinds go round again through B, backwards
        const unsigned int k = i < kinds ? i : (7 * i) % kinds;
        const std::string name = "F" + std::to_string(i);
        tree->add(folders[i < kinds ? 0 : 1], firstKind + k, ROLE_REALFILE, name);
        expected["K" + std::to_string(k)].push_back(name);
    }
    InspectViewCreaterImpl builder(&rule);
    builder.setSpecNode(spec);
    ASSERT_TRUE(builder.action());
    std::map<std::string, std::vector<std::string>> listed;
    const ViewHierarchy* view = views->getView(ViewHierarchy::INSPECTION_VIEW);
    for (const ViewNode* folder = view->getFirstChild(); folder != nullptr; folder = folder->getNextSibling()) {
        std::vector<std::string>& files = listed[folder->getName()];
        for (const ViewNode* file = folder->getFirstChild(); file != nullptr; file = file->getNextSibling()) {
            files.push_back(file->getName());
        }
    }
    EXPECT_EQ(listed.size(), kinds + 1);
    EXPECT_TRUE(listed["K" + std::to_string(kinds)].empty());
    listed.erase("K" + std::to_string(kinds));
    EXPECT_EQ(listed, expected);
}

// Many records, each given twice: the repeat of a record (the same node ID, path and name) gets
// no node, wherever it stands; a record that differs in its node ID alone gets one.
TEST_F(ViewBuilders, RepeatedRecordsOfALargeMasterGetOneNodeEach) {
    const unsigned int distinct = 60;
    std::string master = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<viewdef><example><nodedata><nodeid/>"
                         "<パス/><名称/><Node種類/><RorozID/></nodedata></example>\n";
    const auto record = [&](unsigned int id, const std::string& name) {
        master += "<nodedata><nodeid>" + std::to_string(id) + "</nodeid><パス/><名称>" + name +
                  "</名称><Node種類>2</Node種類><RorozID>4999</RorozID></nodedata>\n";
    };
    std::vector<std::string> expected;
    for (unsigned int i = 0; i < distinct; ++i) {
        record(i + 1, "K" + std::to_string(i));
        expected.push_back("K" + std::to_string(i));
    }
    for (unsigned int i = distinct; i-- > 0;) record(i + 1, "K" + std::to_string(i));
    record(1000, "K0");
    expected.push_back("K0");
    master += "</viewdef>\n";
    const std::string path = rz::join(rz::test::makeTempDir("repeats"), "VIEW_R.XML");
    rz::test::writeFile(path, master);
    auto* repeats = new IMaster(MASTER_TYPE{product, MASTER_INSPECT_VIEW_DEF});
    ASSERT_TRUE(repeats->load(path, true));
    rule.setMaster(116, repeats);
    root = tree->add(nullptr, 0, 0, "ROOT");
    spec = tree->add(root, moldo_test::kRootFolder, ROLE_FOLDER | ROLE_ROOTFOLDER, "重複");
    tree->add(spec, moldo_test::kDataFolder, kFolderRoles, "A");
    InspectViewCreaterImpl builder(&rule);
    builder.setSpecNode(spec);
    ASSERT_TRUE(builder.action());
    std::vector<std::string> names;
    const ViewHierarchy* view = views->getView(ViewHierarchy::INSPECTION_VIEW);
    for (const ViewNode* node = view->getFirstChild(); node != nullptr; node = node->getNextSibling()) {
        names.push_back(node->getName());
    }
    EXPECT_EQ(names, expected);
}

TEST(ViewCreaterImpl, JoinsPathsAndRemembersRepeatedValues) {
    ViewRule rule;
    OpenInspectBuilder builder(&rule);
    struct Case {
        const char* first;
        const char* second;
        ViewCreaterImpl::PATHINFO mode;
        const char* joined;
    };
    const Case cases[] = {
        {"A/B", "C/D", ViewCreaterImpl::PATH_PARENT, "A_B/C/D"},
        {"A/B", "C/D", ViewCreaterImpl::PATH_CHILD, "A/B/C_D"},
        {"", "C/D", ViewCreaterImpl::PATH_PARENT, "C/D"},
        {"", "C/D", ViewCreaterImpl::PATH_CHILD, "C/D"},
        {"A/B", "", ViewCreaterImpl::PATH_PARENT, "A/B"},
        {"", "", ViewCreaterImpl::PATH_CHILD, ""},
        {"表/示", "ソ/ト", ViewCreaterImpl::PATH_CHILD, "表/示/ソ_ト"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(builder.getJoinPathName(c.first, c.second, c.mode), c.joined) << c.first << " + " << c.second;
    }
    std::string joined;
    EXPECT_TRUE(builder.checkRepertTargetVal("v/1", "k", joined));
    EXPECT_EQ(joined, "k/v_1");
    EXPECT_FALSE(builder.checkRepertTargetVal("v/1", "k", joined));
    EXPECT_TRUE(builder.checkRepertTargetVal("v/1", "other", joined));
    EXPECT_TRUE(builder.checkRepertTargetVal("v/2", "k", joined));
}

class ViewFilters : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        tree = std::make_unique<DeliveryTree>(product, *objects, *hierarchy);
        top = tree->add(nullptr, 0, 0, "ROOT");
    }
    TreeNode* record(unsigned int rorozID, const std::map<std::string, std::string>& values) {
        return tree->add(top, rorozID, ROLE_XMLDATA, "R", &values);
    }
    TreeNode* plain(unsigned int rorozID) { return tree->add(top, rorozID, ROLE_REALFILE, "P"); }

    std::unique_ptr<DeliveryTree> tree;
    TreeNode* top = nullptr;
};

TEST_F(ViewFilters, DecideByKindElementValueExclusionAndObjectID) {
    TreeNode* a = record(10, {{"区分", "A"}});
    TreeNode* empty = record(10, {});
    TreeNode* other = record(11, {{"区分", "A"}});
    TreeNode* bare = plain(10);
    TreeNode* photo = record(10, {{"写真区分", "その他(公害、環境、補償等)"}, {"区分", "A"}});
    using List = std::list<std::string>;
    struct Case {
        const char* name;
        std::unique_ptr<Filter> filter;
        std::vector<bool> expected;  // a, empty, other, bare, photo
    };
    std::vector<Case> cases;
    cases.push_back({"kind only", std::make_unique<ViewCreateFilter>(10, "", "", nullptr), {true, true, false, true, true}});
    cases.push_back({"kind and value", std::make_unique<ViewCreateFilter>(10, "区分", "A", nullptr),
                     {true, false, false, false, true}});
    cases.push_back({"exclusions", std::make_unique<ViewCreateFilter>(10, "区分", "", new List{"A"}),
                     {false, true, false, false, false}});
    cases.push_back({"exclusion of the empty value", std::make_unique<ViewCreateFilter>(10, "区分", "", new List{""}),
                     {true, false, false, false, true}});
    cases.push_back({"empty exclusion list", std::make_unique<ViewCreateFilter>(10, "", "", new List{}),
                     {true, true, false, true, true}});
    cases.push_back({"several kinds, no criteria",
                     std::make_unique<ViewCreateFilterEx>(std::list<MasterItem>{"11", "10"}, std::list<ViewCreateFilterEx::BaseInfo>{}),
                     {true, true, true, true, true}});
    cases.push_back({"no kinds", std::make_unique<ViewCreateFilterEx>(std::list<MasterItem>{}, std::list<ViewCreateFilterEx::BaseInfo>{}),
                     {false, false, false, false, false}});
    cases.push_back({"criterion, bare object passes",
                     std::make_unique<ViewCreateFilterEx>(std::list<MasterItem>{"10"},
                                                          std::list<ViewCreateFilterEx::BaseInfo>{{"区分", "A", ""}}),
                     {true, false, false, true, true}});
    cases.push_back({"alternative value",
                     std::make_unique<ViewCreateFilterEx>(
                         std::list<MasterItem>{"10"},
                         std::list<ViewCreateFilterEx::BaseInfo>{{"写真区分", "その他", "その他(公害、環境、補償等)"}}),
                     {false, false, false, true, true}});
    cases.push_back({"object IDs",
                     std::make_unique<ViewCreateFilterRorozObjectID>(
                         std::list<unsigned int>{a->getReference()->getID(), bare->getReference()->getID()}),
                     {true, false, false, true, false}});
    cases.push_back({"no object IDs", std::make_unique<ViewCreateFilterRorozObjectID>(std::list<unsigned int>{}),
                     {false, false, false, false, false}});
    const TreeNode* nodes[] = {a, empty, other, bare, photo};
    for (Case& c : cases) {
        for (size_t i = 0; i < 5; ++i) EXPECT_EQ(c.filter->isMatch(*nodes[i]), c.expected[i]) << c.name << " #" << i;
    }
}

TEST(ViewCreateFilterEx, RenamesOnlyThePlainOthersFolder) {
    FilterEx filter({}, {});
    struct Case {
        const char* element;
        const char* folder;
        const char* renamed;
    };
    const Case cases[] = {
        {"写真区分", "その他", "その他(公害、環境、補償等)"},
        {"工種", "その他", "その他(工種)"},
        {"写真区分", "その他(公害、環境、補償等)", "その他(公害、環境、補償等)"},
        {"写真区分", "着手前", "着手前"},
    };
    for (const Case& c : cases) {
        std::string folder = c.folder;
        EXPECT_TRUE(filter.renameFolderName(c.element, folder));
        EXPECT_EQ(folder, c.renamed) << c.folder;
    }
}

TEST_F(ViewFilters, FolderExFilterTakesItsCriteriaByAttribute) {
    TreeNode* pollution = record(10, {{"写真区分", "その他(公害、環境、補償等)"}, {"工種", "土工"}});
    TreeNode* plainOther = record(10, {{"写真区分", "その他"}, {"工種", "土工"}});
    TreeNode* wrongWork = record(10, {{"写真区分", "その他"}, {"工種", "舗装"}});
    TreeNode* otherKind = record(12, {{"写真区分", "その他"}, {"工種", "土工"}});
    const std::string file = rz::join(masterFolder, "MINI/VIEW_EX.XML");
    rz::test::writeFile(file, std::string(R"(<?xml version="1.0" encoding="Shift_JIS"?>
<viewdef><example><nodedata><nodeid/><RorozID/><基準項目名/><基準データ/></nodedata></example>
<nodedata><nodeid>1</nodeid><RorozID>10</RorozID><RorozID>11</RorozID>
  <基準項目名 no="2">写真区分</基準項目名><基準データ no="2">その他</基準データ>
  <基準項目名 no="3">工種</基準項目名><基準データ no="3">土工</基準データ></nodedata>
<nodedata><nodeid>2</nodeid><RorozID>10</RorozID>
  <基準項目名 no="1">写真区分</基準項目名><基準データ no="1">その他</基準データ></nodedata></viewdef>
)"));
    IMaster master(MASTER_TYPE{product, MASTER_IMAGE_VIEW_DEF});
    ASSERT_TRUE(master.load(file, true));
    ViewDefMasterOperator op(&master, false);
    ASSERT_TRUE(op.initData());
    ViewRule rule;
    OpenInspectBuilder builder(&rule);
    MasterData first = op.indexOf(1);
    std::unique_ptr<Filter> byAttribute(builder.createFilterFolderEx(first, "no"));
    EXPECT_TRUE(byAttribute->isMatch(*pollution));
    EXPECT_TRUE(byAttribute->isMatch(*plainOther));
    EXPECT_FALSE(byAttribute->isMatch(*wrongWork));
    EXPECT_FALSE(byAttribute->isMatch(*otherKind));
    // the alternative belongs to attribute value "2" only
    MasterData second = op.indexOf(2);
    std::unique_ptr<Filter> otherAttribute(builder.createFilterFolderEx(second, "no"));
    EXPECT_FALSE(otherAttribute->isMatch(*pollution));
    EXPECT_TRUE(otherAttribute->isMatch(*plainOther));
    // without an attribute: the first element and value, no alternative
    std::unique_ptr<Filter> plainFilter(builder.createFilterFolderEx(first, ""));
    EXPECT_FALSE(plainFilter->isMatch(*pollution));
    EXPECT_TRUE(plainFilter->isMatch(*wrongWork));
}

TEST_F(ViewFilters, AHandedBackFolderExFilterAnswersForItsNextRecordAsANewOneWould) {
    const std::vector<TreeNode*> nodes = {
        record(10, {{"写真区分", "その他(公害、環境、補償等)"}, {"工種", "土工"}}),
        record(10, {{"写真区分", "その他"}, {"工種", "舗装"}}),
        record(11, {{"写真区分", "その他"}, {"工種", "土工"}}),
        record(12, {{"写真区分", "着手前"}}),
        plain(12),
    };
    const std::string file = rz::join(masterFolder, "MINI/VIEW_REUSE.XML");
    rz::test::writeFile(file, std::string(R"(<?xml version="1.0" encoding="Shift_JIS"?>
<viewdef><example><nodedata><nodeid/><RorozID/><基準項目名/><基準データ/></nodedata></example>
<nodedata><nodeid>1</nodeid><RorozID>10</RorozID><RorozID>11</RorozID>
  <基準項目名 no="2">写真区分</基準項目名><基準データ no="2">その他</基準データ>
  <基準項目名 no="3">工種</基準項目名><基準データ no="3">土工</基準データ></nodedata>
<nodedata><nodeid>2</nodeid><RorozID>10</RorozID>
  <基準項目名 no="1">写真区分</基準項目名><基準データ no="1">その他</基準データ></nodedata>
<nodedata><nodeid>3</nodeid><RorozID>12</RorozID></nodedata></viewdef>
)"));
    IMaster master(MASTER_TYPE{product, MASTER_IMAGE_VIEW_DEF});
    ASSERT_TRUE(master.load(file, true));
    ViewDefMasterOperator op(&master, false);
    ASSERT_TRUE(op.initData());
    ViewRule rule;
    // each record after the first: the filter the builder fills again against a new builder's
    OpenInspectBuilder reusing(&rule);
    const struct {
        unsigned int record;
        const char* attribute;
    } order[] = {{1, "no"}, {2, "no"}, {1, "no"}, {3, ""}, {1, ""}, {2, ""}};
    Filter* previous = nullptr;
    for (const auto& step : order) {
        MasterData data = op.indexOf(step.record);
        std::unique_ptr<Filter> filled(reusing.createFilterFolderEx(data, step.attribute));
        std::unique_ptr<Filter> made(OpenInspectBuilder(&rule).createFilterFolderEx(data, step.attribute));
        if (previous != nullptr) {
            EXPECT_EQ(filled.get(), previous) << "record " << step.record << " made a new filter";
        }
        for (size_t i = 0; i < nodes.size(); ++i) {
            EXPECT_EQ(filled->isMatch(*nodes[i]), made->isMatch(*nodes[i]))
                << "record " << step.record << " attribute '" << step.attribute << "' node " << i;
        }
        previous = filled.get();
        reusing.recycleFilter(std::move(filled));
    }
    // a filter of another kind handed back is deleted; the listing filter kept stays
    reusing.recycleFilter(std::make_unique<ViewCreateFilter>(10, "", "", nullptr));
    MasterData data = op.indexOf(3);
    std::unique_ptr<Filter> next(reusing.createFilterFolderEx(data, ""));
    EXPECT_EQ(next.get(), previous);
}
