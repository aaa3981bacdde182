// What the file-list tests share: an object manager, the view hierarchies and a rules factory whose
// one rule answers a structure master (relations and role bits), an inspection-element master
// (A and B sorted, T shown) and a schema master (A and B numeric, T text) written by the test.
#pragma once

#include "../TarrowFixture.h"
#include "../../../engine/tests/support/DeliveryTree.h"

#include <axiomet/AbstractIRule.h>
#include <axiomet/RulesFactory.h>

#include <brume/IMaster.h>

#include <garnox/IRoroz.h>
#include <garnox/IRorozCoreRole.h>
#include <garnox/ObjectManager.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozRelate.h>
#include <garnox/SchemaMaster.h>
#include <garnox/ViewHierarchy.h>
#include <garnox/ViewHierarchyManager.h>

#include <win32/path.h>

#include <map>
#include <memory>
#include <string>

namespace tarrow_test {

// The kinds of the structure master: a record (XML data with relations and inspection
// information), a sub-record it owns, a real file, a folder.
enum : unsigned int { kRecord = 1204, kSubRecord = 1206, kFile = 1205, kFolder = 1203 };

class OneRule : public AbstractIRule {
public:
    ~OneRule() override {
        for (auto& entry : masters) delete entry.second;
    }
    IMaster* getMaster(unsigned int masterID) override {
        auto found = masters.find(masterID);
        return found == masters.end() ? nullptr : found->second;
    }
    const std::string& getSpecClass() const override { return text; }
    const std::string& getSpecKey() const override { return text; }
    const std::string& getControlName() const override { return text; }
    const std::string& getRuleID() const override { return text; }
    bool serialize(void*) override { return true; }
    bool deserialize(void*) override { return true; }
    HMODULE getModuleHandle() override { return nullptr; }
    IRuleOperator* getOperator(unsigned int) override { return nullptr; }

    std::map<unsigned int, IMaster*> masters;
    std::string text;
};

class OneRuleFactory : public RulesFactory {
public:
    using RulesFactory::RulesFactory;
    IRule* getIRuleByRorozID(unsigned int rorozID) override { return rorozID != 0 && rorozID != 999 ? &rule : nullptr; }
    IRule* getDmIRuleByRorozID(unsigned int) override { return nullptr; }
    IRule* getIRuleByRorozIDTypeSchema(unsigned int rorozID) override { return getIRuleByRorozID(rorozID); }
    bool serialize() override { return true; }
    bool deserialize() override { return true; }
    OneRule rule;
};

const char* const kStructMaster =
    "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<StructMaster>\r\n"
    "<example><roroz_object><rorozID/><typename/><roletype/><relateID/></roroz_object></example>\r\n"
    "<roroz_object><rorozID>1203</rorozID><typename>DATA</typename><roletype>384</roletype></roroz_object>\r\n"
    "<roroz_object><rorozID>1204</rorozID><typename>記録</typename><roletype>65632</roletype><relateID>1206</relateID><relateID>1205</relateID></roroz_object>\r\n"
    "<roroz_object><rorozID>1205</rorozID><typename>ファイル</typename><roletype>65537</roletype></roroz_object>\r\n"
    "<roroz_object><rorozID>1206</rorozID><typename>副記録</typename><roletype>64</roletype><relateID>1205</relateID></roroz_object>\r\n"
    "</StructMaster>\r\n";

const char* const kInspectElements =
    "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<inspect>\r\n"
    "<example><elementdata><項目名/><セクション/><表示フラグ/><ソート/></elementdata></example>\r\n"
    "<elementdata><項目名>A</項目名><セクション>2</セクション><表示フラグ>1</表示フラグ><ソート>1</ソート></elementdata>\r\n"
    "<elementdata><項目名>T</項目名><セクション>2</セクション><表示フラグ>1</表示フラグ><ソート>0</ソート></elementdata>\r\n"
    "<elementdata><項目名>内部</項目名><セクション>2</セクション><表示フラグ>0</表示フラグ><ソート>0</ソート></elementdata>\r\n"
    "<elementdata><項目名>B</項目名><セクション>2</セクション><表示フラグ>1</表示フラグ><ソート>1</ソート></elementdata>\r\n"
    "</inspect>\r\n";

const char* const kSchema =
    "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<SCHEMAMST>\r\n<NAME>T.DTD</NAME><VERSION>01</VERSION>\r\n"
    "<example><項目><項目名/><親項目名/><データ型/><基準項目/><属性/><セクション/></項目></example>\r\n"
    "<項目><項目名>A</項目名><親項目名/><データ型>2</データ型><基準項目>1</基準項目><属性>0</属性><セクション>2</セクション></項目>\r\n"
    "<項目><項目名>T</項目名><親項目名/><データ型>1</データ型><基準項目>1</基準項目><属性>0</属性><セクション>2</セクション></項目>\r\n"
    "<項目><項目名>内部</項目名><親項目名/><データ型>1</データ型><基準項目>0</基準項目><属性>0</属性><セクション>2</セクション></項目>\r\n"
    "<項目><項目名>B</項目名><親項目名/><データ型>2</データ型><基準項目>1</基準項目><属性>0</属性><セクション>2</セクション></項目>\r\n"
    "</SCHEMAMST>\r\n";

class FileListModel : public TarrowFixture {
protected:
    void SetUp() override {
        TarrowFixture::SetUp();
        objects = new ObjectManager(MANAGER_TYPE{product, MANAGER_OBJECT});
        add(MANAGER_OBJECT, objects);
        views = new ViewHierarchyManager(MANAGER_TYPE{product, MANAGER_VIEW_HIERARCHY});
        views->initialize();
        add(MANAGER_VIEW_HIERARCHY, views);
        rules = new OneRuleFactory(MANAGER_TYPE{product, MANAGER_RULES_FACTORY});
        add(MANAGER_RULES_FACTORY, rules);
        folder = rz::test::makeTempDir("filelist");
        rules->rule.masters[102] = master(102, "STRUCT.XML", kStructMaster);
        rules->rule.masters[118] = master(118, "INSPECT.XML", kInspectElements);
        schema = new SchemaMaster(MASTER_TYPE{product, 101});
        rz::test::writeFile(rz::join(folder, "SCHEMA.XML"), kSchema);
        EXPECT_TRUE(schema->load(rz::join(folder, "SCHEMA.XML"), true));
        rules->rule.masters[101] = schema;
    }

    IMaster* master(unsigned int number, const char* name, const char* text) {
        auto* made = new IMaster(MASTER_TYPE{product, number});
        rz::test::writeFile(rz::join(folder, name), text);
        EXPECT_TRUE(made->load(rz::join(folder, name), true)) << name;
        return made;
    }

    IRoroz* make(unsigned int kind, unsigned int roles, const std::string& name,
                 const std::map<std::string, std::string>* xml = nullptr) {
        IRoroz* object = objects->create(ROROZ_TYPE{product, kind, roles & ~static_cast<unsigned int>(ROLE_XMLDATA)}, 0);
        object->setName(name);
        if (xml != nullptr) object->addRole(new moldo_test::TableXmlData(*xml, schema, 2));
        return object;
    }
    // An XML-data record with inspection information and values for A, B and T.
    IRoroz* record(const std::string& name, const std::string& a, const std::string& b, const std::string& t = "") {
        const std::map<std::string, std::string> values{{"A", a}, {"B", b}, {"T", t}};
        return make(kRecord, ROLE_XMLDATA | ROLE_RELATE | ROLE_INSPECTIONINFO, name, &values);
    }

    ViewHierarchy* view(ViewHierarchy::VIEW_TYPE type = ViewHierarchy::INSPECTION_VIEW) { return views->getView(type); }
    ViewNode* node(ViewNode* parent, unsigned int id, const char* name, ViewNode::NodeKind kind = ViewNode::KIND_FOLDER,
                   ViewHierarchy::VIEW_TYPE type = ViewHierarchy::INSPECTION_VIEW) {
        ViewNode* made = view(type)->createViewNode(id, kind, name, nullptr);
        return view(type)->appendChild(parent != nullptr ? parent : view(type), made);
    }
    ViewNode* fileNode(ViewNode* parent, IRoroz* object, ViewNode::NodeKind kind = ViewNode::KIND_FILE,
                       ViewHierarchy::VIEW_TYPE type = ViewHierarchy::INSPECTION_VIEW) {
        return view(type)->appendChild(parent, view(type)->createFileViewNode(object, kind));
    }

    ObjectManager* objects = nullptr;
    ViewHierarchyManager* views = nullptr;
    OneRuleFactory* rules = nullptr;
    SchemaMaster* schema = nullptr;
    std::string folder;
};

}  // namespace tarrow_test
