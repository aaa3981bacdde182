// What an ordering-documents drawing needs to name its new name, for the SXF tests, the
// benchmark and the fuzz target: a schema master whose section 1 item "新図面名" carries special
// element 1, the structure-master record (section 1) that the object manager takes before it
// makes the drawing, and a schema-master manager that answers one master.
#pragma once

#include <brume/MasterData.h>

#include <garnox/SchemaMaster.h>
#include <garnox/StructMasterOperator.h>

#include <tholm/DmSchemaMasterManager.h>

#include <quenta/XmlDOMDocument.h>
#include <quenta/XmlDocumentFactory.h>

#include <memory>
#include <string>
#include <utility>

namespace sxf_test {

class FixedDmSchemaManager : public DmSchemaMasterManager {
public:
    explicit FixedDmSchemaManager(MANAGER_TYPE type) : DmSchemaMasterManager(type) {}
    SchemaMaster* getMaster(unsigned int) override { return answer; }
    SchemaMaster* getMaster(const std::string&) override { return answer; }
    SchemaMaster* answer = nullptr;
};

inline const char* schemaMasterXml() {
    return R"(<?xml version="1.0" encoding="Shift_JIS"?>
<SCHEMAMST>
  <VERSIONDATA>第1.0版</VERSIONDATA>
  <example><項目><項目名/><親項目名/><セクション/><属性/><データ型/><データ長/><表現/><出現回数/><基準項目/><スペシャル/><デフォルト値/></項目></example>
  <項目><項目名>図面管理</項目名><セクション>1</セクション><データ型>0</データ型></項目>
  <項目><項目名>新図面名</項目名><親項目名>図面管理</親項目名><セクション>1</セクション><データ型>1</データ型><スペシャル>1</スペシャル></項目>
</SCHEMAMST>
)";
}

// The record lives in `holder`, which must outlive every use of it.
inline MasterData drawingStructRecord(std::unique_ptr<XmlDOMDocument>& holder) {
    holder.reset(XmlDocumentFactory::createDocument());
    holder->createDocument("STRUCTMST");
    Xcs270XmlDocument& dom = holder->getDocument();
    Xcs270XmlNode record = dom.createElement("item");
    dom.getDocumentElement().appendChild(record);
    for (auto& field : {std::make_pair(StructMasterOperator::DRT_SCHEMASECTIONID, "1"),
                        std::make_pair(StructMasterOperator::DRT_SCHEMAID, "7")}) {
        Xcs270XmlNode element = dom.createElement(field.first);
        element.appendChild(dom.createTextNode(field.second));
        record.appendChild(element);
    }
    return MasterData(false, record, nullptr);
}

}  // namespace sxf_test
