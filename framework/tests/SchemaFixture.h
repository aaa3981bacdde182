// The object model of a product of its own per test, plus a test schema-master manager (4) that
// hands out one fixture schema master and counts how it was asked, and the control-XML manager
// (5). A management file INDEX_D.XML of each medium lies in the work folder's "WORK/DISKn".
#pragma once

#include "ObjectModelFixture.h"

#include <garnox/ControlXmlFile.h>
#include <garnox/ControlXmlManager.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SchemaMaster.h>
#include <garnox/SchemaMasterManager.h>

#include <quenta/XmlDOMDocument.h>
#include <quenta/XmlDocumentFactory.h>
#include <quenta/Xcs270XmlNodeList.h>

#include <memory>
#include <string>

namespace garnox_test {

// Section 1 holds the boundary items (specials 29 to 32).
inline const char* schemaMasterXml() {
    return R"(<?xml version="1.0" encoding="Shift_JIS"?>
<SCHEMAMST>
  <example><項目><項目名/><セクション/><スペシャル/></項目></example>
  <項目><項目名>工事件名等</項目名><セクション>1</セクション><最上位>1</最上位></項目>
  <項目><項目名>西側境界座標経度</項目名><セクション>1</セクション><スペシャル>29</スペシャル></項目>
  <項目><項目名>東側境界座標経度</項目名><セクション>1</セクション><スペシャル>30</スペシャル></項目>
  <項目><項目名>北側境界座標緯度</項目名><セクション>1</セクション><スペシャル>31</スペシャル></項目>
  <項目><項目名>南側境界座標緯度</項目名><セクション>1</セクション><スペシャル>32</スペシャル></項目>
  <項目><項目名>図面ファイル名</項目名><セクション>2</セクション><スペシャル>29</スペシャル></項目>
</SCHEMAMST>
)";
}

// A delivered management file; its 工事名称 carries a forged object mark.
inline const char* indexXml() {
    return R"(<?xml version="1.0" encoding="Shift_JIS"?>
<!DOCTYPE constdata SYSTEM "INDEX_D.DTD">
<constdata>
  <工事件名等>
    <工事名称 dennoobjectid="3">橋梁補修工事</工事名称>
    <境界座標情報>
      <西側境界座標経度>1393000</西側境界座標経度>
      <東側境界座標経度>1394500</東側境界座標経度>
      <北側境界座標緯度>354000</北側境界座標緯度>
      <南側境界座標緯度>353000</南側境界座標緯度>
    </境界座標情報>
  </工事件名等>
  <図面情報>
    <図面ファイル名>D0001.P21</図面ファイル名>
    <図面名 種別="平面図">全体平面図</図面名>
    <追加図面種類>一</追加図面種類><追加図面種類>二</追加図面種類>
  </図面情報>
  <図面情報>
    <図面ファイル名>D0002.P21</図面ファイル名>
    <図面名>詳細図</図面名>
  </図面情報>
</constdata>
)";
}

class TestSchemaMasterManager : public SchemaMasterManager {
public:
    explicit TestSchemaMasterManager(MANAGER_TYPE type) : SchemaMasterManager(type) {}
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

class SchemaFixture : public ObjectModelFixture {
protected:
    void SetUp() override {
        ObjectModelFixture::SetUp();
        schemas = add(new TestSchemaMasterManager(MANAGER_TYPE{product, 4}));
        controls = add(new ControlXmlManager(MANAGER_TYPE{product, 5}));
        const std::string masterDir = rz::test::makeTempDir("schemamst");
        rz::test::writeFile(masterDir + "/SCHEMAMST.XML", schemaMasterXml());
        schema = std::make_unique<SchemaMaster>(MASTER_TYPE{product, MASTER_SCHEMA});
        ASSERT_TRUE(schema->load(masterDir + "/SCHEMAMST.XML", true));
        schemas->answer = schema.get();
    }

    // The work folder with INDEX_D.XML (and its DTD) in WORK/DISK1 and WORK/DISK2.
    void setUpWorkFolder(const std::string& folder) {
        work = folder;
        Properties& settings = setUpWorkArea();
        settings.setProperty("WorkPath", MasterItem(work));
        for (const char* disk : {"DISK1", "DISK2"}) {
            const std::string dir = work + "/WORK/" + disk;
            ASSERT_TRUE(rz::createFolderTree(dir));
            if (!rz::test::fileExists(dir + "/INDEX_D.XML")) {
                rz::test::writeFile(dir + "/INDEX_D.XML", indexXml());
                rz::test::writeFile(dir + "/INDEX_D.DTD", "<!ELEMENT constdata ANY>");
            }
        }
    }

    std::string indexPath(unsigned int disk) const { return work + "/WORK/DISK" + std::to_string(disk) + "/INDEX_D.XML"; }

    static std::unique_ptr<XmlDOMDocument> loadDocument(const std::string& path) {
        std::unique_ptr<XmlDOMDocument> document(XmlDocumentFactory::createDocument());
        EXPECT_TRUE(document->load(path, false)) << path;
        return document;
    }

    static Xcs270XmlNode element(XmlDOMDocument& document, const std::string& name, int index = 0) {
        return document.getDocument().getElementsByTagName(name).item(index);
    }

    // A control file over the medium's INDEX_D.XML with the records the reader would register:
    // 12 the index record, 3 and 4 the two drawings.
    ControlXmlFile* readIndex(unsigned int disk) {
        auto* file = new ControlXmlFile();
        std::unique_ptr<XmlDOMDocument> document = loadDocument(indexPath(disk));
        XmlDOMDocument& d = *document;
        file->setDomData(document.release());
        file->setDataNode(12, element(d, "工事件名等"));
        file->setDataNode(3, element(d, "図面情報", 0));
        file->setDataNode(4, element(d, "図面情報", 1));
        return file;
    }

    TestSchemaMasterManager* schemas = nullptr;
    ControlXmlManager* controls = nullptr;
    std::unique_ptr<SchemaMaster> schema;
    std::string work;
};

}  // namespace garnox_test
