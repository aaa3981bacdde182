// The boring logs' catalogue counts, July 2003 and August 2008 (whose soil list is kind 5101): a
// top row counts the rule's delivered files, a row over the test data folder its soil files, a row
// over a soil list the lists beside it, any other row the files it shows.
#include "BoringFixture.h"

#include <lithona/MokurokuCreater.h>
#include <lithonc/MokurokuCreater.h>

#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/RorozNumbers.h>
#include <garnox/TreeNode.h>
#include <garnox/ViewHierarchy.h>
#include <garnox/ViewHierarchyManager.h>
#include <moldo/RuleImpl.h>
#include <quenta/Xcs270XmlDocument.h>
#include <quenta/XmlDOMDocument.h>
#include <quenta/XmlDocumentFactory.h>

#include <testkit/testkit.h>
#include <win32/path.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The catalogue on the test's own tree.
template <class Catalogue>
class CatalogueProbe : public Catalogue {
public:
    CatalogueProbe(IRule* rule, TreeNode* root) : Catalogue(rule), m_root(root) {}
    using Catalogue::createSeikaClass;
    using Catalogue::createSeikaInfo;

protected:
    TreeNode* getRuleRootNode() override { return m_root; }

private:
    TreeNode* m_root;
};

class BoringCatalogue : public boring_test::BoringFixture {
protected:
    void SetUp() override {
        BoringFixture::SetUp();
        rule = loadBoringRule();
        ASSERT_NE(rule, nullptr);
        views.reset(new ViewHierarchyManager(MANAGER_TYPE{product, MANAGER_VIEW_HIERARCHY}));
        views->initialize();
        view = views->getView(ViewHierarchy::INSPECTION_VIEW);
        const std::string path = rz::join(rz::test::makeTempDir("catalogue"), "MOKUROKU.XML");
        rz::test::writeFile(path, "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><目録><成果物情報/></目録>");
        document.reset(XmlDocumentFactory::createDocument());
        ASSERT_TRUE(document->load(path, false));
        seika = document->getDocument().getDocumentElement().getElementsByTagName("成果物情報").item(0);
    }
    IRoroz* add(unsigned int kind, uint32_t roles, TreeNode* parent) {
        IRoroz* object = objects->create(ROROZ_TYPE{product, kind, roles}, 0);
        hierarchy->appendChild(object, parent);
        return object;
    }
    ViewNode* row(ViewNode* parent, const std::string& name, IRoroz* first) {
        ViewNode* node = view->appendChild(parent, view->createViewNode(1, ViewNode::KIND_FOLDER, name, nullptr));
        if (first != nullptr) view->appendChild(node, view->createFileViewNode(first, ViewNode::KIND_FILE));
        return node;
    }
    // The 数量 of each row in order, and the column count, for the catalogue class `Catalogue`.
    template <class Catalogue>
    std::vector<std::string> counts(unsigned int& cols) {
        TreeNode* top = root();
        add(5005, ROLE_REALFILE, top);
        IRoroz* log = add(5005, ROLE_REALFILE, top);
        add(5011, ROLE_REALFILE, top);
        add(5025, ROLE_REALFILE, top);
        add(5025, 0, top);
        add(9999, ROLE_REALFILE, top);
        TreeNode* lists = hierarchy->appendChild(objects->create(ROROZ_TYPE{product, 9000, ROLE_FOLDER}, 0), top);
        IRoroz* oldList = add(5016, ROLE_REALFILE, lists);
        add(5016, ROLE_REALFILE, lists);
        IRoroz* newList = add(5101, ROLE_REALFILE, lists);
        IRoroz* tests = add(5018, ROLE_FOLDER, top);
        add(5019, ROLE_REALFILE, tests->getTreeMainRef());
        add(5019, ROLE_REALFILE, tests->getTreeMainRef());

        ViewNode* boring = row(view, "ボーリング", nullptr);
        ViewNode* plain = row(boring, "柱状図", log);
        row(boring, "土質試験", tests);
        row(boring, "一覧表", oldList);
        row(boring, "一覧表2", newList);
        view->appendChild(plain, view->createFileViewNode(log, ViewNode::KIND_FILE));
        CatalogueProbe<Catalogue> catalogue(rule, top);
        std::vector<std::string> found;
        std::vector<ViewNode*> order = {boring};
        for (ViewNode* node = boring->getFirstChild(); node != nullptr; node = node->getNextSibling()) order.push_back(node);
        for (ViewNode* node : order) {
            EXPECT_TRUE(catalogue.createSeikaInfo(node, seika, cols));
            const Xcs270XmlNodeList rows = seika.getElementsByTagName("数量");
            found.push_back(rows.item(rows.getLength() - 1).getFirstChild().getValue());
        }
        return found;
    }

    RuleImpl* rule = nullptr;
    std::unique_ptr<ViewHierarchyManager> views;
    ViewHierarchy* view = nullptr;
    std::unique_ptr<XmlDOMDocument> document;
    Xcs270XmlNode seika;
};

}  // namespace

// Rows: the top, a plain one (the same log shown twice), the test data folder, a list of each kind.
TEST_F(BoringCatalogue, TheJuly2003CountsNameTheSoilListAs5016) {
    unsigned int cols = 1;
    EXPECT_EQ(counts<mlit_doboku_sekkei_BORING_H15_07::MokurokuCreater>(cols),
              (std::vector<std::string>{"8", "2", "4", "2", "1"}));
    EXPECT_EQ(cols, 2u);
}

TEST_F(BoringCatalogue, TheAugust2008CountsNameTheSoilListAs5101AndNever5016) {
    unsigned int cols = 1;
    EXPECT_EQ(counts<mlit_doboku_sekkei_BORING_H20_08::MokurokuCreater>(cols),
              (std::vector<std::string>{"7", "2", "3", "1", "1"}));
}

// A class of kind 0x20 has two titled columns, file name before medium number; a class over a
// first child of kind 0x40 an empty title and no column count; any other the engine's class.
TEST_F(BoringCatalogue, ClassesOfKind0x20AndOver0x40) {
    const auto kind = [](unsigned int bits) { return static_cast<ViewNode::NodeKind>(bits); };
    ViewNode* top = view->appendChild(view, view->createViewNode(1, ViewNode::KIND_FOLDER, "地質", nullptr));
    ViewNode* twoColumns = view->appendChild(top, view->createViewNode(2, kind(0x21), "管理", nullptr));
    ViewNode* soil = view->appendChild(top, view->createViewNode(3, ViewNode::KIND_FOLDER, "土質", nullptr));
    view->appendChild(soil, view->createViewNode(4, kind(0x42), "データフォルダ", nullptr));
    ViewNode* plain = view->appendChild(top, view->createViewNode(5, ViewNode::KIND_FOLDER, "その他", nullptr));
    CatalogueProbe<mlit_doboku_sekkei_BORING_H20_08::MokurokuCreater> catalogue(rule, root());
    std::vector<std::string> names;
    Xcs270XmlNode cls = catalogue.createSeikaClass(twoColumns, seika, names);
    EXPECT_EQ(cls.getAttribute("name"), "地質/管理");
    EXPECT_EQ(cls.getAttribute("cols"), "2");
    const Xcs270XmlNodeList items = cls.getElementsByTagName("項目");
    ASSERT_EQ(items.getLength(), 2);
    EXPECT_EQ(items.item(0).getFirstChild().getValue(), "ファイル名");
    EXPECT_EQ(items.item(1).getFirstChild().getValue(), "メディア番号");

    cls = catalogue.createSeikaClass(soil, seika, names);
    EXPECT_EQ(cls.getAttribute("name"), "地質/土質");
    EXPECT_EQ(cls.getAttribute("cols"), "");
    ASSERT_EQ(cls.getElementsByTagName("タイトル").getLength(), 1);
    EXPECT_TRUE(cls.getElementsByTagName("タイトル").item(0).getFirstChild().isNull());

    // no file below it: the engine's class without a title
    cls = catalogue.createSeikaClass(plain, seika, names);
    EXPECT_EQ(cls.getAttribute("name"), "地質/その他");
    EXPECT_EQ(cls.getElementsByTagName("タイトル").getLength(), 0);
}
