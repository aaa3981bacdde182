// Ordering-documents objects for the XML-editing commands: a small index schema of section 1 (free
// text, list choices from the schema's own choice file and from master 9, a field never edited, a
// repeating keyword, a repeating group whose members carry the group mark, a base item and a date), answered by
// manager 19, objects of manager 16 whose XML data is laid out from it, and a rules factory whose
// one rule hands out the engine's choice lists.
#pragma once

#include "../TarrowFixture.h"
#include "OneRule.h"

#include <axiomet/IDmFileRegister.h>
#include <axiomet/RulesFactory.h>

#include <moldo/ComboSelectDataCreaterImpl.h>
#include <moldo/DmFileRegisterImpl.h>

#include <garnox/CommonMasterManager.h>
#include <garnox/OperatorRole.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/SchemaMaster.h>
#include <garnox/SchemaMasterManager.h>

#include <tholm/DmObjectManager.h>
#include <tholm/DmRorozXmlData.h>
#include <tholm/DmSchemaMasterManager.h>

#include <win32/path.h>

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace tarrow_test {

inline const char* indexSchemaXml() {
    return R"(<?xml version="1.0" encoding="Shift_JIS"?>
<SCHEMAMST>
  <VERSIONDATA>第1.0版</VERSIONDATA>
  <example><項目><項目名/><親項目名/><セクション/><データ型/><属性/><基準項目/><入力必須/><データ長/><表現/><出現回数/><入力方式/><記入例/><スペシャル/><デフォルト値/></項目></example>
  <項目><項目名>工事</項目名><セクション>1</セクション><データ型>0</データ型></項目>
  <項目><項目名>工事名称</項目名><親項目名>工事</親項目名><セクション>1</セクション><データ型>1</データ型><入力必須>1</入力必須><データ長>127</データ長><表現>4</表現><入力方式>0</入力方式><記入例>○○川護岸工事</記入例></項目>
  <項目><項目名>発注年度</項目名><親項目名>工事</親項目名><セクション>1</セクション><データ型>1</データ型><入力必須>2</入力必須><表現>1</表現><入力方式>1</入力方式><スペシャル>nendo</スペシャル><デフォルト値>0000</デフォルト値></項目>
  <項目><項目名>工種</項目名><親項目名>工事</親項目名><セクション>1</セクション><データ型>1</データ型><入力方式>3</入力方式><スペシャル>koshu</スペシャル><スペシャル>26</スペシャル></項目>
  <項目><項目名>備考</項目名><親項目名>工事</親項目名><セクション>1</セクション><データ型>1</データ型><表現>7</表現><入力方式>2</入力方式></項目>
  <項目><項目名>キーワード</項目名><親項目名>工事</親項目名><セクション>1</セクション><データ型>1</データ型><表現>2</表現><出現回数>2</出現回数></項目>
  <項目><項目名>施工箇所</項目名><親項目名>工事</親項目名><セクション>1</セクション><データ型>0</データ型><出現回数>3</出現回数><スペシャル>23</スペシャル></項目>
  <項目><項目名>住所</項目名><親項目名>施工箇所</親項目名><セクション>1</セクション><データ型>1</データ型><表現>5</表現><スペシャル>23</スペシャル></項目>
  <項目><項目名>測点</項目名><親項目名>施工箇所</親項目名><セクション>1</セクション><データ型>1</データ型><出現回数>2</出現回数><スペシャル>23</スペシャル></項目>
  <項目><項目名>基準</項目名><親項目名>工事</親項目名><セクション>1</セクション><データ型>1</データ型><基準項目>1</基準項目><入力方式>2</入力方式></項目>
  <項目><項目名>工期開始日</項目名><親項目名>工事</親項目名><セクション>1</セクション><データ型>1</データ型><入力必須>3</入力必須><表現>8</表現><デフォルト値>0000-00-00</デフォルト値></項目>
</SCHEMAMST>
)";
}

// Choices beside the schema: the year list only.
inline const char* indexComboXml() {
    return R"(<?xml version="1.0" encoding="Shift_JIS"?>
<CommonData>
  <example><masteritem><対象/><条件/><データ/><表示/></masteritem></example>
  <items>
    <masteritem><対象>nendo</対象><条件/><データ>2025</データ><表示>令和7年度</表示></masteritem>
    <masteritem><対象>nendo</対象><条件/><データ>2026</データ><表示>令和8年度</表示></masteritem>
  </items>
</CommonData>
)";
}

// Master 9: the work kinds.
inline const char* commonMaster9Xml() {
    return R"(<?xml version="1.0" encoding="Shift_JIS"?>
<CommonData>
  <example><masteritem><対象/><条件/><データ/><表示/></masteritem></example>
  <items>
    <masteritem><対象>koshu</対象><条件/><データ>02</データ><表示>舗装工</表示></masteritem>
    <masteritem><対象>koshu</対象><条件/><データ>01</データ><表示>河川土工</表示></masteritem>
    <masteritem><対象>nendo</対象><条件/><データ>1999</データ><表示>master 9 の年度</表示></masteritem>
  </items>
</CommonData>
)";
}

// 特記仕様書 folders hold those documents; a schema file kind stands between them and is
// never the kind of a registered file.
inline const char* orderStructXml() {
    return "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<StructMaster>\r\n"
           "<example><roroz_object><rorozID/><typename/><roletype/><schemaSectionID/></roroz_object></example>\r\n"
           "<roroz_object><rorozID>2001</rorozID><typename>INDEX</typename><roletype>36</roletype>"
           "<schemaSectionID>1</schemaSectionID></roroz_object>\r\n"
           "<roroz_object><rorozID>2000</rorozID><typename>SPEC</typename><roletype>128</roletype></roroz_object>\r\n"
           "<roroz_object><rorozID>2009</rorozID><typename>スキーマ</typename><roletype>9</roletype></roroz_object>\r\n"
           "<roroz_object><rorozID>2005</rorozID><typename>特記仕様書</typename><roletype>33</roletype>"
           "<schemaSectionID>1</schemaSectionID></roroz_object>\r\n"
           "</StructMaster>\r\n";
}

// Manager 19 answering one schema master for every question.
class OneDmSchemaManager : public DmSchemaMasterManager {
public:
    explicit OneDmSchemaManager(MANAGER_TYPE type) : DmSchemaMasterManager(type) {}
    void initialize() override {}
    void reInitialize() override {}
    SchemaMaster* getMaster(unsigned int) override { return master; }
    SchemaMaster* getMaster(const std::string&) override { return master; }
    SchemaMaster* master = nullptr;
};

// Manager 4, which the XML data asks when manager 19 knows no schema: it knows none either.
class NoDeliveredSchemas : public SchemaMasterManager {
public:
    explicit NoDeliveredSchemas(MANAGER_TYPE type) : SchemaMasterManager(type) {}
    void initialize() override {}
    void reInitialize() override {}
    SchemaMaster* getMaster(unsigned int) override { return nullptr; }
    SchemaMaster* getMaster(const std::string&) override { return nullptr; }
};

// XML data that records the occurrences it is asked to write.
class RecordingXmlData : public DmRorozXmlData {
public:
    explicit RecordingXmlData(ROROZ_TYPE type) : DmRorozXmlData(type) {}
    bool setRepeatData(const std::string& name, int position, const std::string& value) override {
        positions.push_back(position);
        return DmRorozXmlData::setRepeatData(name, position, value);
    }
    std::string getRepeatData(const std::string& name, int position) override {
        positions.push_back(position);
        return DmRorozXmlData::getRepeatData(name, position);
    }
    using DmRorozXmlData::getRepeatData;
    using DmRorozXmlData::setRepeatData;
    std::vector<int> positions;
};

// The registration hook of a rule that refuses every new file before it is announced.
class RefusingRegister : public DmFileRegisterImpl {
public:
    using DmFileRegisterImpl::DmFileRegisterImpl;
    bool action(IRoroz*, IRoroz*) override { return false; }
};

// The registration hook of a pack that derives from the role's interface alone and keeps its steps.
class InterfaceRegister : public IDmFileRegister {
public:
    explicit InterfaceRegister(IRule* rule) : IDmFileRegister(rule) {}
};

class ChoiceRule : public OneRule {
public:
    enum Hook { NoHook, EngineHook, RefusingHook, InterfaceHook };
    IRuleOperator* getOperator(unsigned int role) override {
        if (role == OPERATOR_REPEAT_PARENT_ELEMENT && repeatRole) return repeatRole(this);
        if (role == OPERATOR_DM_RULE_CHECKER && checkerRole) return checkerRole(this);
        if (role == OPERATOR_COMBO_SELECT_DATA_CREATER && offersChoices) return new ComboSelectDataCreaterImpl(this);
        if (role == OPERATOR_DM_FILE_REGISTER && hook == EngineHook) return new DmFileRegisterImpl(this);
        if (role == OPERATOR_DM_FILE_REGISTER && hook == RefusingHook) return new RefusingRegister(this);
        if (role == OPERATOR_DM_FILE_REGISTER && hook == InterfaceHook) return new InterfaceRegister(this);
        return nullptr;
    }
    bool offersChoices = true;
    Hook hook = EngineHook;
    // role 13 of a test; none without it
    std::function<IRuleOperator*(IRule*)> repeatRole;
    // role 19 of a test; none without it
    std::function<IRuleOperator*(IRule*)> checkerRole;
};

class ChoiceRuleFactory : public RulesFactory {
public:
    using RulesFactory::RulesFactory;
    IRule* getIRuleByRorozID(unsigned int) override { return nullptr; }
    IRule* getDmIRuleByRorozID(unsigned int) override { return &rule; }
    IRule* getIRuleByRorozIDTypeSchema(unsigned int) override { return nullptr; }
    bool serialize() override { return true; }
    bool deserialize() override { return true; }
    ChoiceRule rule;
};

class XmlEditingFixture : public TarrowFixture {
protected:
    static const unsigned int kIndexKind = 2001;

    void SetUp() override {
        TarrowFixture::SetUp();
        dmObjects = new DmObjectManager(MANAGER_TYPE{product, MANAGER_DM_OBJECT});
        add(MANAGER_DM_OBJECT, dmObjects);
        schemas = new OneDmSchemaManager(MANAGER_TYPE{product, MANAGER_DM_SCHEMA_MASTER});
        add(MANAGER_DM_SCHEMA_MASTER, schemas);
        add(MANAGER_SCHEMA_MASTER, new NoDeliveredSchemas(MANAGER_TYPE{product, MANAGER_SCHEMA_MASTER}));
        rules = new ChoiceRuleFactory(MANAGER_TYPE{product, MANAGER_RULES_FACTORY});
        add(MANAGER_RULES_FACTORY, rules);
        commons = new CommonMasterManager(MANAGER_TYPE{product, MANAGER_COMMON_MASTER});
        add(MANAGER_COMMON_MASTER, commons);

        const std::string dir = rz::test::makeTempDir("indexschema");
        rz::test::writeFile(rz::join(dir, "SCHEMA_C.XML"), schemaXml());
        rz::test::writeFile(rz::join(dir, "COMMBO.XML"), indexComboXml());
        rz::test::writeFile(rz::join(dir, "COMMON9.XML"), commonMaster9Xml());
        ASSERT_TRUE(commons->setMasterType(MASTER_CAD_COMMON, rz::join(dir, "COMMON9.XML")));
        schema = std::make_unique<SchemaMaster>(MASTER_TYPE{product, MASTER_SCHEMA});
        ASSERT_TRUE(schema->load(rz::join(dir, "SCHEMA_C.XML"), true));
        schemas->master = schema.get();
        index = makeIndex(&indexData);
    }

    void TearDown() override {
        drop(MANAGER_DM_OBJECT);
        TarrowFixture::TearDown();
    }

    // The index schema the objects are laid out from.
    virtual const char* schemaXml() const { return indexSchemaXml(); }

    // An index object whose XML data is laid out from the schema.
    IRoroz* makeIndex(RecordingXmlData** data) {
        IRoroz* object = dmObjects->create(ROROZ_TYPE{product, kIndexKind, 0}, 0);
        auto* xml = new RecordingXmlData(ROROZ_TYPE{product, kIndexKind, ROLE_XMLDATA});
        object->addRole(xml);
        xml->setSectionType(1);
        EXPECT_TRUE(xml->initData());
        if (data != nullptr) *data = xml;
        return object;
    }

    DmObjectManager* dmObjects = nullptr;
    OneDmSchemaManager* schemas = nullptr;
    ChoiceRuleFactory* rules = nullptr;
    CommonMasterManager* commons = nullptr;
    std::unique_ptr<SchemaMaster> schema;
    IRoroz* index = nullptr;
    RecordingXmlData* indexData = nullptr;
};

}  // namespace tarrow_test
