// What the XML-editing receivers share: an object's ordering-documents XML data (role 32) and the
// schema master that lays it out, opened read-only, with the element fields the receivers test.
#pragma once

#include <brume/MasterData.h>

#include <garnox/SchemaMasterOperator.h>

#include <memory>
#include <string>

class DmRorozXmlData;
class IRoroz;

class XmlEditSchema {
public:
    // The group mark of a schema record: a member of a repeating group, or on a repeating
    // element the group itself.
    static const unsigned int kGroupMark = 23;

    // Closed when the object has no XML data or its schema master cannot be read. A missing
    // schema-master manager passes its BrumeException on.
    explicit XmlEditSchema(IRoroz* object);
    ~XmlEditSchema();
    XmlEditSchema(const XmlEditSchema&) = delete;
    XmlEditSchema& operator=(const XmlEditSchema&) = delete;

    bool isOpen() const { return m_schema != nullptr; }
    // Only while open.
    DmRorozXmlData& data() const { return *m_data; }
    SchemaMasterOperator& schema() const { return *m_schema; }

    // A null record when the schema does not list the element.
    MasterData element(const std::string& name) const;
    bool isGroupMember(MasterData& record) const;

    // A number field of a record, decimal; empty or absent counts as 0.
    static unsigned int number(const MasterData& record, const char* field);

private:
    DmRorozXmlData* m_data = nullptr;
    std::unique_ptr<SchemaMasterOperator> m_schema;
};
