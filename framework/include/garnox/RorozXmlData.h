// Role bit 32: an object's record in a management XML file: its section type, the control file
// that holds the record under the object's id, the schema master that describes it (found
// through the schema-master manager, manager 4, by schema key or RorozID) and a cache of the
// values read by element name. Saved as "SectionType" and "SchemaKeyType".
#pragma once

#include <garnox/IRorozCoreRole.h>

#include <list>
#include <string>
#include <utility>
#include <vector>

class ControlXmlFile;
class SchemaMaster;

class RorozXmlData : public IRorozCoreRole {
public:
    RorozXmlData(ROROZ_TYPE type, IRoroz* core);
    explicit RorozXmlData(ROROZ_TYPE type);
    RorozXmlData(const RorozXmlData& other);
    RorozXmlData& operator=(const RorozXmlData& other);
    ~RorozXmlData() override;

    bool writeFields(garnox::FieldSink& sink) override;
    bool deserialize(void* node) override;

    // Asks the schema-master manager anew on every call and keeps the answer; null when it
    // knows no master. BrumeException without the manager.
    virtual SchemaMaster* getSchemaMaster();
    // An empty key makes getSchemaMaster ask by the object's RorozID.
    virtual void setSchemaMaster(SchemaMaster* master, const std::string& schemaKey);
    // The value of the attribute of the element; empty without a control file.
    virtual std::string getData(const std::string& tag, const std::string& attribute);
    // Every value of the element; false without a control file or when it fails.
    virtual bool getData(const std::string& tag, std::list<std::string>& values);
    // The value of the element, asked of the control file once per name and cached.
    virtual std::string getData(const std::string& tag);
    virtual bool setSectionType(unsigned int type);
    virtual unsigned int getSectionType();
    // The file is not owned.
    virtual bool setControlFile(ControlXmlFile* file);
    virtual ControlXmlFile* getControlFile();

private:
    unsigned int m_sectionType;
    ControlXmlFile* m_controlFile;
    SchemaMaster* m_schemaMaster;
    std::string m_schemaKey;
    std::vector<std::pair<std::string, std::string>> m_cache;
};
