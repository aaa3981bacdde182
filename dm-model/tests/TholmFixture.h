// A product of its own per test with the ordering-documents managers registered directly with
// the core (logging 9, Dm hierarchy 15, Dm objects 16) and two test schema-master managers
// (4 and 19) that hand out fixture schema masters and count how they were asked. The fixture
// schema master is written in code page 932 by the test itself.
#pragma once

#include <ManagerRegistryFixture.h>

#include <tholm/DmHierarchyManager.h>
#include <tholm/DmObjectManager.h>
#include <tholm/DmSchemaMasterManager.h>

#include <garnox/LoggingManager.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SchemaMaster.h>
#include <garnox/SchemaMasterManager.h>
#include <garnox/StructMasterOperator.h>

#include <brume/CoreMain.h>

#include <quenta/XmlDOMDocument.h>
#include <quenta/XmlDocumentFactory.h>

#include <win32/fileapi.h>

#include <testkit/testkit.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tholm_test {

// Section 1: a drawing register with a repeated drawing group (its children: a path item of
// special 11, a name with an attribute, a repeated kind, a nested revision group) and a second
// path item. Section 2: a record whose first item is a data item. Section 3: a group whose
// child group's parent items lead back to that child, in two branches.
inline const char* schemaMasterXml() {
    return R"(<?xml version="1.0" encoding="Shift_JIS"?>
<SCHEMAMST>
  <VERSIONDATA>第2.0版</VERSIONDATA>
  <example><項目><項目名/><親項目名/><セクション/><属性/><データ型/><データ長/><表現/><出現回数/><基準項目/><スペシャル/><デフォルト値/></項目></example>
  <項目><項目名>図面管理</項目名><セクション>1</セクション><データ型>0</データ型></項目>
  <項目><項目名>適用要領基準</項目名><親項目名>図面管理</親項目名><セクション>1</セクション><データ型>1</データ型><デフォルト値>土木202303-01</デフォルト値></項目>
  <項目><項目名>DTD_version</項目名><親項目名>図面管理</親項目名><セクション>1</セクション><属性>1</属性><スペシャル>4</スペシャル></項目>
  <項目><項目名>図面情報</項目名><親項目名>図面管理</親項目名><セクション>1</セクション><データ型>0</データ型><データ長>0</データ長><表現>0</表現><出現回数>3</出現回数><基準項目>1</基準項目></項目>
  <項目><項目名>図面ファイル名</項目名><親項目名>図面情報</親項目名><セクション>1</セクション><データ型>1</データ型><スペシャル>11</スペシャル><スペシャル>5</スペシャル></項目>
  <項目><項目名>図面名</項目名><親項目名>図面情報</親項目名><セクション>1</セクション><データ型>1</データ型><出現回数>1</出現回数><デフォルト値>平面図</デフォルト値><スペシャル>1220</スペシャル></項目>
  <項目><項目名>種別</項目名><親項目名>図面名</親項目名><セクション>1</セクション><属性>1</属性><デフォルト値>一般図</デフォルト値></項目>
  <項目><項目名>追加図面種類</項目名><親項目名>図面情報</親項目名><セクション>1</セクション><データ型>1</データ型><データ長>20</データ長><出現回数>2</出現回数><基準項目>1</基準項目></項目>
  <項目><項目名>Layer</項目名><親項目名>図面情報</親項目名><セクション>1</セクション><データ型>1</データ型><データ長>10</データ長><出現回数>2</出現回数></項目>
  <項目><項目名>関連図面</項目名><親項目名>図面情報</親項目名><セクション>1</セクション><データ型>0</データ型><出現回数>3</出現回数><基準項目>0</基準項目></項目>
  <項目><項目名>改訂履歴</項目名><親項目名>図面情報</親項目名><セクション>1</セクション><データ型>0</データ型><出現回数>2</出現回数><基準項目>1</基準項目></項目>
  <項目><項目名>改訂日</項目名><親項目名>改訂履歴</親項目名><セクション>1</セクション><データ型>1</データ型></項目>
  <項目><項目名>備考ファイル名</項目名><親項目名>図面管理</親項目名><セクション>1</セクション><データ型>1</データ型><スペシャル>11</スペシャル></項目>
  <項目><項目名>工事件名</項目名><親項目名>発注図書</親項目名><セクション>2</セクション><データ型>1</データ型><デフォルト値>未定</デフォルト値></項目>
  <項目><項目名>発注者名</項目名><親項目名>発注図書</親項目名><セクション>2</セクション><データ型>1</データ型></項目>
  <項目><項目名>循環</項目名><セクション>3</セクション><データ型>0</データ型></項目>
  <項目><項目名>甲</項目名><親項目名>循環</親項目名><セクション>3</セクション><データ型>0</データ型><出現回数>2</出現回数><基準項目>1</基準項目></項目>
  <項目><項目名>乙</項目名><親項目名>甲</親項目名><セクション>3</セクション><データ型>0</データ型></項目>
  <項目><項目名>丙</項目名><親項目名>乙</親項目名><セクション>3</セクション><データ型>0</データ型></項目>
  <項目><項目名>丁</項目名><親項目名>乙</親項目名><セクション>3</セクション><データ型>0</データ型></項目>
  <項目><項目名>乙</項目名><親項目名>丙</親項目名><セクション>3</セクション><データ型>0</データ型></項目>
  <項目><項目名>乙</項目名><親項目名>丁</親項目名><セクション>3</セクション><データ型>0</データ型></項目>
</SCHEMAMST>
)";
}

// Answers by key and by RorozID with the masters the test gives it, counting the questions.
template <class Base>
class TestSchemaManager : public Base {
public:
    explicit TestSchemaManager(MANAGER_TYPE type) : Base(type) {}
    SchemaMaster* getMaster(const std::string& specKey) override {
        lastKey = specKey;
        ++byKey;
        return answer;
    }
    SchemaMaster* getMaster(unsigned int rorozID) override {
        lastRorozID = rorozID;
        ++byID;
        return answer;
    }

    SchemaMaster* answer = nullptr;
    std::string lastKey;
    unsigned int lastRorozID = 0;
    int byKey = 0;
    int byID = 0;
};

typedef TestSchemaManager<DmSchemaMasterManager> TestDmSchemaManager;
typedef TestSchemaManager<SchemaMasterManager> TestDeliveredSchemaManager;

class TholmFixture : public brume_test::ManagerRegistryFixture {
protected:
    TholmFixture() : ManagerRegistryFixture(8300) {}

    void SetUp() override {
        ManagerRegistryFixture::SetUp();
        logging = add(new LoggingManager(MANAGER_TYPE{product, 9}));
        hierarchy = add(new DmHierarchyManager(MANAGER_TYPE{product, 15}));
        objects = add(new DmObjectManager(MANAGER_TYPE{product, 16}));
        delivered = add(new TestDeliveredSchemaManager(MANAGER_TYPE{product, 4}));
        dm = add(new TestDmSchemaManager(MANAGER_TYPE{product, 19}));
        logging->initialize();
        schema = loadSchema(schemaMasterXml());
        dm->answer = schema.get();
    }

    std::unique_ptr<SchemaMaster> loadSchema(const std::string& xml) {
        const std::string dir = rz::test::makeTempDir("schemamst");
        rz::test::writeFile(dir + "/SCHEMAMST.XML", xml);
        auto master = std::make_unique<SchemaMaster>(MASTER_TYPE{product, MASTER_SCHEMA});
        EXPECT_TRUE(master->load(dir + "/SCHEMAMST.XML", true));
        return master;
    }

    // The structure-master record that the reader sets before it creates an object.
    static MasterData structRecord(const std::string& sectionID, const std::string& schemaID) {
        auto* document = XmlDocumentFactory::createDocument();
        holdDocument(document);
        document->createDocument("STRUCTMST");
        Xcs270XmlDocument& dom = document->getDocument();
        Xcs270XmlNode record = dom.createElement("item");
        dom.getDocumentElement().appendChild(record);
        for (auto& field : {std::make_pair(StructMasterOperator::DRT_SCHEMASECTIONID, sectionID),
                            std::make_pair(StructMasterOperator::DRT_SCHEMAID, schemaID)}) {
            Xcs270XmlNode element = dom.createElement(field.first);
            element.appendChild(dom.createTextNode(field.second));
            record.appendChild(element);
        }
        return MasterData(false, record, nullptr);
    }

    // An object of the Dm object manager whose XML data holds the section.
    IRoroz* make(unsigned int rorozID, unsigned int roles, unsigned int section = 1, unsigned int id = 0) {
        objects->setMasterData(structRecord(std::to_string(section), "7"));
        return objects->create(ROROZ_TYPE{product, rorozID, roles}, id);
    }

    std::vector<std::string> logLinesWith(const std::string& text) const { return logLinesHolding(text, false); }

    static void holdDocument(XmlDOMDocument* document) {
        static std::vector<std::unique_ptr<XmlDOMDocument>> held;
        held.emplace_back(document);
    }

    LoggingManager* logging = nullptr;
    DmHierarchyManager* hierarchy = nullptr;
    DmObjectManager* objects = nullptr;
    TestDeliveredSchemaManager* delivered = nullptr;
    TestDmSchemaManager* dm = nullptr;
    std::unique_ptr<SchemaMaster> schema;
};

}  // namespace tholm_test
