// The June 2004 drawing views and catalogue on the findings sample: one node per sub-folder of the
// medium below the drawing folder's node, each file below the node of the folder holding it, the
// same tree on a second build with the shipped master untouched, and the catalogue's count of
// every drawing for a class at the top of the view.
#include "DrawingPackFixture.h"
#include "ViewLines.h"

#include <skizzob/ImageViewCreater.h>
#include <skizzob/InspectViewCreater.h>
#include <skizzob/MokurokuCreater.h>

#include <moldo/RuleImpl.h>
#include <moldo/RuleMaster.h>

#include <axiomet/IViewCreater.h>
#include <brume/IMaster.h>
#include <brume/ManagerAccess.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozNumbers.h>
#include <garnox/TreeNode.h>
#include <garnox/ViewHierarchy.h>
#include <garnox/ViewHierarchyManager.h>
#include <quenta/Xcs270XmlDocument.h>
#include <quenta/XmlDOMDocument.h>
#include <quenta/XmlDocumentFactory.h>

#include <testkit/testkit.h>
#include <win32/path.h>

#include <memory>
#include <string>
#include <vector>

using namespace skizzo_test;

namespace {

namespace B = mlit_doboku_sekkei_drawing_H16_06;

const std::string kSampleTables = std::string(ROROZ_TEST_SOURCE_DIR) + "/../../../samples/tables";

// The catalogue builder with its per-class step in reach.
class CatalogueProbe : public B::MokurokuCreater {
public:
    using MokurokuCreater::MokurokuCreater;
    using MokurokuCreater::createSeikaInfo;
};

class DrawingViews : public DrawingPackJob {
protected:
    void SetUp() override {
        DrawingPackJob::SetUp();
        std::vector<Finding> expected;
        std::string edition;
        const std::vector<std::string> media = writeMedia(kSampleTables + "/drawing_h16_06_findings.tsv",
                                                          rz::test::makeTempDir("media"), expected, edition);
        ASSERT_EQ(media.size(), 1u);
        ASSERT_EQ(read(media, kDesignClass, "H16_06", {0, 2, 3, 5}, "INDEX_D.XML"), 2) << logTail();
        rule = loadRule("H16_06", "DRAWING.XML", "2");
        ASSERT_NE(rule, nullptr);
    }
    // The view built by the rule's role: one line per node, "<indent><name> <node id> <kind>".
    std::vector<std::string> build(unsigned int role, ViewHierarchy::VIEW_TYPE type) {
        return rulepack_test::buildViewLines(rule, role, type, nodesOf(kTopKind).front(), logTail());
    }
    std::vector<rz::FolderEntry> masterFolder() {
        std::vector<rz::FolderEntry> entries;
        rz::listFolder(rz::parentPath(ruleMaster(rule, 117)->getPath()), entries);
        return entries;
    }

    RuleImpl* rule = nullptr;
};

// The tree of the sample below the drawing folder's node named `top`.
std::vector<std::string> expectedTree(const std::string& top) {
    return {"図面管理ファイル 2999 1", top + " 3000 2", "  D0PL001Z.P21 0 16", "  SUB1 3002 2", "    D0PL002Z.P21 0 16",
            "  SUB2 3003 2",       "  SUB3 3004 2",  "    D0PL003Z.P21 0 16", "その他データ 3300 2"};
}

}  // namespace

// SUB2 is declared but not on the medium (a node, no files); SUB3 holds a drawing without being
// declared. The management file's XML node goes first.
TEST_F(DrawingViews, EachSubFolderGetsItsNodeAndEachFileStaysWithItsFolder) {
    const std::vector<rz::FolderEntry> before = masterFolder();
    const std::vector<std::string> image = build(4, ViewHierarchy::IMAGE_VIEW);
    EXPECT_EQ(image, expectedTree("図面フォルダ"));
    // built again from a fresh working copy: the same nodes, nothing written beside the master
    EXPECT_EQ(build(4, ViewHierarchy::IMAGE_VIEW), image);
    EXPECT_EQ(masterFolder().size(), before.size());

    const std::vector<std::string> inspection = build(3, ViewHierarchy::INSPECTION_VIEW);
    EXPECT_EQ(inspection, expectedTree("図面"));
    EXPECT_EQ(build(3, ViewHierarchy::INSPECTION_VIEW), inspection);
}

// A class right below the view's top counts every drawing of the rule; one further down the files
// shown below it.
TEST_F(DrawingViews, TheCatalogueCountsEveryDrawingAtTheTopAndTheShownFilesBelow) {
    build(3, ViewHierarchy::INSPECTION_VIEW);
    ViewHierarchy* view =
        brume::activeManager<ViewHierarchyManager>(MANAGER_VIEW_HIERARCHY).getView(ViewHierarchy::INSPECTION_VIEW);
    ViewNode* top = view->getNode("図面", nullptr);
    ViewNode* sub = view->getNode("図面/SUB1", nullptr);
    ASSERT_NE(top, nullptr);
    ASSERT_NE(sub, nullptr);
    const std::string path = rz::join(rz::test::makeTempDir("catalogue"), "MOKUROKU.XML");
    rz::test::writeFile(path, "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><目録><成果物情報 cols=\"1\"/></目録>");
    std::unique_ptr<XmlDOMDocument> document(XmlDocumentFactory::createDocument());
    ASSERT_TRUE(document->load(path, false));
    Xcs270XmlNode seika = document->getDocument().getDocumentElement().getElementsByTagName("成果物情報").item(0);
    CatalogueProbe catalogue(rule);
    unsigned int cols = 1;
    ASSERT_TRUE(catalogue.createSeikaInfo(top, seika, cols));
    ASSERT_TRUE(catalogue.createSeikaInfo(sub, seika, cols));
    EXPECT_EQ(cols, 2u);
    const Xcs270XmlNodeList rows = seika.getElementsByTagName("成果物");
    ASSERT_EQ(rows.getLength(), 2);
    EXPECT_EQ(rows.item(0).getElementsByTagName("数量").item(0).getFirstChild().getValue(), "3");
    EXPECT_EQ(rows.item(1).getElementsByTagName("数量").item(0).getFirstChild().getValue(), "1");
    EXPECT_EQ(rows.item(1).getElementsByTagName("成果種類").getLength(), 2);
}

// A folder's files interrupted in the walk by another folder's (a folder inside it named as another
// sub-folder, then a further drawing of the outer folder): each node takes its own folders' files,
// all of them, in the order the walk meets them.
TEST_F(DrawingViews, FilesOfFoldersThatInterleaveInTheWalkKeepTheirOrder) {
    TreeNode* sub1 = nullptr;
    for (TreeNode* node : nodesOf(3004)) {
        if (node->getReference()->getName() == "SUB1") sub1 = node;
    }
    ASSERT_NE(sub1, nullptr);
    auto& objects = brume::activeManager<ObjectManager>(MANAGER_OBJECT);
    auto& hierarchy = brume::activeManager<HierarchyManager>(MANAGER_HIERARCHY);
    const auto add = [&](TreeNode* parent, unsigned int kind, unsigned int roles, const std::string& name) {
        IRoroz* object = objects.create(ROROZ_TYPE{rule->getProductID(), kind, roles}, 0);
        object->setName(name);
        return hierarchy.appendChild(object, parent);
    };
    // folders of a kind of no record of its own, the second inside the first and of its name
    TreeNode* inner = add(sub1, 3099, ROLE_FOLDER, "SUB3");
    ASSERT_NE(add(inner, 3003, ROLE_REALFILE, "X.P21"), nullptr);
    TreeNode* innermost = add(inner, 3099, ROLE_FOLDER, "SUB3");
    ASSERT_NE(add(innermost, 3003, ROLE_REALFILE, "Z.P21"), nullptr);
    ASSERT_NE(add(inner, 3003, ROLE_REALFILE, "W.P21"), nullptr);
    ASSERT_NE(add(sub1, 3003, ROLE_REALFILE, "Y.P21"), nullptr);

    const std::vector<std::string> expected = {
        "図面管理ファイル 2999 1", "図面フォルダ 3000 2",   "  D0PL001Z.P21 0 16", "  SUB1 3002 2",
        "    D0PL002Z.P21 0 16",   "    Y.P21 0 16",       "  SUB2 3003 2",       "  SUB3 3004 2",
        "    X.P21 0 16",          "    Z.P21 0 16",        "    W.P21 0 16",       "    D0PL003Z.P21 0 16",
        "その他データ 3300 2"};
    EXPECT_EQ(build(4, ViewHierarchy::IMAGE_VIEW), expected);
}
