// The index file's reader: no items of its own, its guideline node the node of role 0x2000 (the node
// itself, else the first in the whole tree, else GarnoxException naming the guideline key type), the
// structure record that marks the guideline node, and the one element that may differ between the
// copies of the index file on several media.
#include "IndexPackFixture.h"

#include <ostraa/ImageReader.h>
#include <ostraa/IrregularImageReader.h>

#include <moldo/RuleImpl.h>

#include <garnox/GarnoxException.h>
#include <garnox/HierarchyManager.h>
#include <garnox/ObjectManager.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozNumbers.h>
#include <garnox/StructMasterOperator.h>

#include <brume/MasterData.h>

#include <list>
#include <string>

using namespace ostra_test;

namespace A = mlit_doboku_sekkei_inded_h13_08;

namespace {


struct ReaderAccess : A::ImageReader {
    using A::ImageReader::ImageReader;
    using A::ImageReader::isCompareReadXmlFile_getCheckAttr;
    using A::ImageReader::searchSpecNode;
    using A::ImageReader::setSpecNode;
};

class IndexReader : public IndexPackFixture {
protected:
    TreeNode* node(unsigned int roles, TreeNode* parent) {
        IRoroz* object = objects->create(ROROZ_TYPE{product, kIndexKind, roles}, 0);
        return hierarchy->appendChild(object, parent);
    }
};

}  // namespace

TEST_F(IndexReader, TheSpecNodeIsTheNodeOfRole2000) {
    RuleImpl* rule = loadIndexRule("H13_08");
    ASSERT_NE(rule, nullptr);
    ReaderAccess reader(rule);
    TreeNode* root = node(ROLE_FOLDER, nullptr);
    TreeNode* plain = node(ROLE_XMLDATA, root);
    try {
        reader.searchSpecNode(plain);
        ADD_FAILURE() << "no node of role 0x2000";
    } catch (const GarnoxException& e) {
        EXPECT_EQ(std::string(e.what()), "スペックノードの検索に失敗しました。H13_08_INDEX_D.XML_1");
    }
    TreeNode* first = node(ROLE_XMLDATA | ROLE_INDEXCONTROLFILE, plain);
    TreeNode* second = node(ROLE_XMLDATA | ROLE_INDEXCONTROLFILE, root);
    EXPECT_EQ(reader.searchSpecNode(second), second) << "the node itself";
    EXPECT_EQ(reader.searchSpecNode(plain), first) << "the first of the whole tree";
    EXPECT_EQ(reader.searchSpecNode(root), first);
}

TEST_F(IndexReader, TheStructureRecordOfRole2000MarksTheSpecNodeAndNoItemsAreMade) {
    RuleImpl* rule = loadIndexRule("H13_08");
    ASSERT_NE(rule, nullptr);
    StructMasterOperator structure(rule->getMaster(102), false);
    ASSERT_TRUE(structure.initData());
    ReaderAccess reader(rule);
    TreeNode* root = node(ROLE_FOLDER, nullptr);
    TreeNode* dtd = node(ROLE_REALFILE, root);
    TreeNode* file = node(ROLE_XMLDATA | ROLE_INDEXCONTROLFILE, root);
    EXPECT_TRUE(reader.setSpecNode(structure.indexOf(2), dtd));  // the DTD, roles 9
    EXPECT_EQ(reader.getSpecNode(), nullptr);
    EXPECT_TRUE(reader.setSpecNode(structure.indexOf(1), file));  // the index file, roles 73765
    EXPECT_EQ(reader.getSpecNode(), file);
    EXPECT_TRUE(reader.setSpecNode(structure.indexOf(2), dtd));
    EXPECT_EQ(reader.getSpecNode(), file);

    std::list<IImageReadItem*> items;
    EXPECT_EQ(reader.createChildren(nullptr, items), 0);
    EXPECT_TRUE(items.empty());
    EXPECT_EQ(reader.isCompareReadXmlFile_getCheckAttr(), std::list<std::string>{"メディア番号"});

    A::IrregularImageReader unlisted(rule);
    items.push_back(nullptr);
    EXPECT_EQ(unlisted.createChildren(nullptr, items), 1) << "nothing added to what the list holds";
    EXPECT_EQ(items.size(), 1u);
}
