#include <tarrow/XmlEditSchema.h>

#include <brume/BrumeException.h>

#include <garnox/ROROZ_TYPE.h>
#include <garnox/SchemaMaster.h>

#include <moldo/RoleAccess.h>

#include <tholm/DmRorozXmlData.h>

XmlEditSchema::XmlEditSchema(IRoroz* object) : m_data(getRole<DmRorozXmlData>(object, ROLE_XMLDATA)) {
    if (m_data == nullptr) return;
    SchemaMaster* master = m_data->getSchemaMaster();
    if (master == nullptr) return;
    std::unique_ptr<SchemaMasterOperator> schema;
    try {
        schema = std::make_unique<SchemaMasterOperator>(master, false);
    } catch (const BrumeException&) {
        return;  // not loaded, or not a schema master
    }
    if (!schema->initData()) return;
    m_schema = std::move(schema);
}

XmlEditSchema::~XmlEditSchema() = default;

MasterData XmlEditSchema::element(const std::string& name) const { return m_schema->getElement(name); }

bool XmlEditSchema::isGroupMember(MasterData& record) const {
    return !record.isNull() && m_schema->isIncludeSpecial(record, kGroupMark);
}

unsigned int XmlEditSchema::number(const MasterData& record, const char* field) {
    if (record.isNull()) return 0;
    return record.getParam(field).toUInt();
}
