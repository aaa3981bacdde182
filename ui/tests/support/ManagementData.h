// A management file's XML role for tests and benchmarks: its schema master and its file.
#pragma once

#include <garnox/ControlXmlFile.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozXmlData.h>
#include <garnox/SchemaMaster.h>

#include <string>

namespace tarrow_test {

class ManagementData : public RorozXmlData {
public:
    ManagementData(SchemaMaster* schema, const std::string& path)
        : RorozXmlData(ROROZ_TYPE{0, 0, ROLE_XMLDATA}), m_schema(schema) {
        m_file.setPath(path);
    }
    SchemaMaster* getSchemaMaster() override { return m_schema; }
    ControlXmlFile* getControlFile() override { return &m_file; }

private:
    SchemaMaster* m_schema;
    ControlXmlFile m_file;
};

}  // namespace tarrow_test
