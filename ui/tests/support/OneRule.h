// A rules factory whose one rule answers the masters it is given: for the file list's tests and
// benchmark, with the masters they write: a structure master (relations and role bits), an
// inspection-element master (A and B sorted, T shown) and a schema master (A and B numeric, T text).
#pragma once

#include <axiomet/AbstractIRule.h>
#include <axiomet/RulesFactory.h>

#include <brume/IMaster.h>

#include <map>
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

}  // namespace tarrow_test
