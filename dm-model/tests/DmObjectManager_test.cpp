// The Dm object manager (16): ids, the role table with the ordering-documents XML data and
// cancelled-drawing roles, the schema type of the record set last; the Dm tree (15).
#include "TholmFixture.h"

#include <tholm/DmRorozCancelDrawingFile.h>
#include <tholm/DmRorozXmlData.h>

#include <garnox/RorozRealFile.h>
#include <garnox/RorozSchema.h>
#include <garnox/TreeNode.h>

#include <gtest/gtest.h>

using namespace tholm_test;

namespace {

class TholmObjectManager : public TholmFixture {};

TEST_F(TholmObjectManager, HandsOutIdsAsTheDeliveredSideDoes) {
    EXPECT_EQ(1u, make(5, 0)->getID());
    EXPECT_EQ(2u, make(5, 0)->getID());
    IRoroz* ten = make(5, ROLE_REALFILE, 1, 10);
    EXPECT_EQ(10u, ten->getID());
    EXPECT_EQ(11u, make(5, 0)->getID());
    // a live id answers the object as it is, whatever type is asked for
    EXPECT_EQ(ten, make(6, ROLE_XMLDATA, 1, 10));
    EXPECT_FALSE(ten->hasRole(ROLE_XMLDATA));
    EXPECT_EQ(ten, objects->getIRoroz(10));

    objects->reInitialize();
    EXPECT_EQ(nullptr, objects->getIRoroz(10));
    EXPECT_EQ(1u, make(5, 0)->getID());
}

TEST_F(TholmObjectManager, MakesTheRoleOfEachBit) {
    IRoroz* object = make(5, ROLE_REALFILE | 0x800 | ROLE_SCHEMA | ROLE_DM_CANCELDRAWINGFILE | ROLE_XMLDATA, 2);
    ASSERT_NE(nullptr, object);
    EXPECT_NE(nullptr, dynamic_cast<RorozRealFile*>(&object->getRole(ROLE_REALFILE)));
    EXPECT_NE(nullptr, dynamic_cast<RorozSchema*>(&object->getRole(ROLE_SCHEMA)));
    auto* cancel = dynamic_cast<DmRorozCancelDrawingFile*>(&object->getRole(ROLE_DM_CANCELDRAWINGFILE));
    ASSERT_NE(nullptr, cancel);
    EXPECT_EQ(nullptr, cancel->getMotoRoroz());
    auto* data = dynamic_cast<DmRorozXmlData*>(&object->getRole(ROLE_XMLDATA));
    ASSERT_NE(nullptr, data);
    EXPECT_EQ(2u, data->getSectionType());
    ASSERT_NE(nullptr, data->getXmlDataDocument());
    EXPECT_EQ("発注図書", data->getXmlDataDocument()->getDocument().getDocumentElement().getValue());

    // 0x800 names no role here: no role object, the bit is dropped and nothing is logged
    EXPECT_FALSE(object->hasRole(0x800));
    EXPECT_EQ(0u, object->getType().roleType & 0x800);
    EXPECT_TRUE(logLinesWith("マスタファイルに不備があります。").empty());
}

TEST_F(TholmObjectManager, WarnsOfABitWithoutRoleClass) {
    IRoroz* object = make(5, ROLE_REALFILE | 0x200000, 1, 4);
    ASSERT_NE(nullptr, object);
    EXPECT_TRUE(object->hasRole(ROLE_REALFILE));
    EXPECT_EQ(0u, object->getType().roleType & 0x200000);
    const auto lines = logLinesWith("マスタファイルに不備があります。");
    ASSERT_EQ(1u, lines.size());
    EXPECT_NE(std::string::npos, lines[0].find("2097152")) << lines[0];
}

TEST_F(TholmObjectManager, SchemaTypeIsTheLastRecordsWhateverTheKind) {
    EXPECT_EQ(0u, objects->getSchemaTypeByRorozID(5));
    objects->setMasterData(structRecord("1", "42"));
    EXPECT_EQ(42u, objects->getSchemaTypeByRorozID(5));
    EXPECT_EQ(42u, objects->getSchemaTypeByRorozID(999));
}

TEST_F(TholmObjectManager, XmlDataOfAnUnreadableSchemaLeavesTheObjectWithoutIt) {
    // records without the template: the operator finds none
    std::unique_ptr<SchemaMaster> empty = loadSchema(
        "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n"
        "<SCHEMAMST><項目><項目名>図面管理</項目名></項目></SCHEMAMST>\n");
    dm->answer = empty.get();
    IRoroz* object = make(5, ROLE_REALFILE | ROLE_XMLDATA);
    ASSERT_NE(nullptr, object);
    EXPECT_FALSE(object->hasRole(ROLE_XMLDATA));
    EXPECT_EQ(ROLE_REALFILE, object->getType().roleType);
}

TEST_F(TholmObjectManager, XmlDataWithoutAnySchemaMasterFailsTheObject) {
    dm->answer = nullptr;
    delivered->answer = nullptr;
    EXPECT_EQ(nullptr, make(5, ROLE_XMLDATA, 1, 3));
    EXPECT_EQ(nullptr, objects->getIRoroz(3));
    EXPECT_EQ(1u, logLinesWith("IRorozオブジェクトの生成に失敗しました。").size());
}

TEST_F(TholmObjectManager, TreeOfItsOwn) {
    IRoroz* root = make(1, 0);
    IRoroz* drawing = make(5, ROLE_REALFILE);
    TreeNode* top = hierarchy->appendChild(root, nullptr);
    TreeNode* leaf = hierarchy->appendChild(drawing, top);
    EXPECT_EQ(top, hierarchy->getRoot());
    EXPECT_EQ(leaf, drawing->getTreeMainRef());
    EXPECT_EQ(top, leaf->getParentNode());
    EXPECT_EQ(hierarchy, dynamic_cast<DmHierarchyManager*>(
                             CoreMain::getInstance()->getManager(MANAGER_TYPE{product, 15})));
}

}  // namespace
