#include <brume/ManagerAccess.h>

#include <garnox/ControlXmlFile.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozXmlData.h>
#include <garnox/SchemaMasterManager.h>
#include <garnox/XmlDataRoleFields.h>

RorozXmlData::RorozXmlData(ROROZ_TYPE type, IRoroz* core)
    : IRorozCoreRole(type, core), m_sectionType(0), m_controlFile(nullptr), m_schemaMaster(nullptr) {}

RorozXmlData::RorozXmlData(ROROZ_TYPE type)
    : IRorozCoreRole(type), m_sectionType(0), m_controlFile(nullptr), m_schemaMaster(nullptr) {}

RorozXmlData::RorozXmlData(const RorozXmlData& other) = default;

RorozXmlData& RorozXmlData::operator=(const RorozXmlData& other) = default;

RorozXmlData::~RorozXmlData() = default;

SchemaMaster* RorozXmlData::getSchemaMaster() {
    SchemaMasterManager& manager = brume::activeManager<SchemaMasterManager>(MANAGER_SCHEMA_MASTER);
    m_schemaMaster = XmlDataRoleFields::askMaster(manager, m_schemaKey, getType().rorozID);
    return m_schemaMaster;
}

void RorozXmlData::setSchemaMaster(SchemaMaster* master, const std::string& schemaKey) {
    m_schemaMaster = master;
    m_schemaKey = schemaKey;
}

std::string RorozXmlData::getData(const std::string& tag, const std::string& attribute) {
    if (m_controlFile == nullptr) {
        return std::string();
    }
    return m_controlFile->getData(getID(), tag, attribute);
}

bool RorozXmlData::getData(const std::string& tag, std::list<std::string>& values) {
    if (m_controlFile == nullptr) {
        return false;
    }
    try {
        m_controlFile->getData(getID(), tag, values);
    } catch (...) {
        return false;
    }
    return true;
}

std::string RorozXmlData::getData(const std::string& tag) {
    if (m_controlFile == nullptr) {
        return std::string();
    }
    for (const auto& entry : m_cache) {
        if (entry.first == tag) {
            return entry.second;
        }
    }
    std::string value = m_controlFile->getData(getID(), tag);
    m_cache.emplace_back(tag, value);
    return value;
}

bool RorozXmlData::setSectionType(unsigned int type) {
    m_sectionType = type;
    return true;
}

unsigned int RorozXmlData::getSectionType() { return m_sectionType; }

bool RorozXmlData::setControlFile(ControlXmlFile* file) {
    m_controlFile = file;
    return true;
}

ControlXmlFile* RorozXmlData::getControlFile() { return m_controlFile; }

bool RorozXmlData::writeFields(garnox::FieldSink& sink) {
    XmlDataRoleFields::write(sink, m_sectionType, m_schemaKey);
    return true;
}

bool RorozXmlData::deserialize(void* node) {
    XmlDataRoleFields::read(node, m_sectionType, m_schemaKey);
    return true;
}
