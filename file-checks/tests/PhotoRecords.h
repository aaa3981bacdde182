// What the photograph check needs of a photograph's management record, for its tests and its fuzz
// target: the record's data role answering from a table, and a rules factory whose one rule has
// a schema master (101) that names the shooting date as special element 27.
#pragma once

#include <axiomet/AbstractIRule.h>
#include <axiomet/RulesFactory.h>
#include <brume/IMaster.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozXmlData.h>

#include <map>
#include <string>
#include <utility>

namespace sentrel_test {

// A record's data role answering from a table.
class TableXmlData : public RorozXmlData {
public:
    explicit TableXmlData(std::map<std::string, std::string> values)
        : RorozXmlData(ROROZ_TYPE{0, 0, ROLE_XMLDATA}), m_values(std::move(values)) {}
    std::string getData(const std::string& tag) override {
        const auto found = m_values.find(tag);
        return found == m_values.end() ? std::string() : found->second;
    }

private:
    std::map<std::string, std::string> m_values;
};

// A rule whose schema master (101) names the shooting-date element as special element 27.
class SchemaRule : public AbstractIRule {
public:
    explicit SchemaRule(IMaster* schema) : m_schema(schema) {}
    IMaster* getMaster(unsigned int id) override { return id == 101 ? m_schema : nullptr; }
    const std::string& getSpecClass() const override { return m_text; }
    const std::string& getSpecKey() const override { return m_text; }
    const std::string& getControlName() const override { return m_text; }
    const std::string& getRuleID() const override { return m_text; }
    bool serialize(void*) override { return true; }
    bool deserialize(void*) override { return true; }
    RzModule* getModuleHandle() override { return nullptr; }
    IRuleOperator* getOperator(unsigned int) override { return nullptr; }

private:
    IMaster* m_schema;
    std::string m_text;
};

class OneRuleFactory : public RulesFactory {
public:
    OneRuleFactory(MANAGER_TYPE type, IRule* rule) : RulesFactory(type), m_rule(rule) {}
    IRule* getIRuleByRorozID(unsigned int) override { return m_rule; }
    IRule* getDmIRuleByRorozID(unsigned int) override { return nullptr; }
    IRule* getIRuleByRorozIDTypeSchema(unsigned int) override { return m_rule; }
    bool serialize() override { return true; }
    bool deserialize() override { return true; }

private:
    IRule* m_rule;
};

// A schema master of photograph records whose shooting date is special element 27.
inline const char kPhotoSchema[] =
    "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<SCHEMAMST><NAME>PHOTO.DTD</NAME>"
    "<example><項目><項目名/><親項目名/><データ型/><基準項目/><データ長/><表現/><入力必須/><書式/><入力方式/><属性/>"
    "<出現回数/><繰り返し上限/><セクション/><スペシャル/><最上位/><デフォルト値/><記入例/></項目></example>"
    "<項目><項目名>撮影年月日</項目名><親項目名/><データ型>3</データ型><基準項目>1</基準項目><データ長>10</データ長>"
    "<表現>1</表現><入力必須>1</入力必須><書式>CCYY-MM-DD</書式><入力方式>0</入力方式><属性>0</属性><出現回数>1</出現回数>"
    "<繰り返し上限>1</繰り返し上限><セクション>1</セクション><スペシャル>27</スペシャル><最上位>0</最上位><デフォルト値/>"
    "<記入例/></項目></SCHEMAMST>\n";

}  // namespace sentrel_test
