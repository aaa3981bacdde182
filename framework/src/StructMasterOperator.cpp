#include <garnox/StructMasterOperator.h>

#include <brume/BrumeException.h>
#include <brume/IMaster.h>

#include <algorithm>

const char* const StructMasterOperator::DRT_DENNOID = "rorozID";
const char* const StructMasterOperator::DRT_INSERTBEFORE = "insertBefore";
const char* const StructMasterOperator::DRT_NAME = "typename";
const char* const StructMasterOperator::DRT_ROLETYPE = "roletype";
const char* const StructMasterOperator::DRT_CREATETYPE = "createtype";
const char* const StructMasterOperator::DRT_PARENTID = "parentID";
const char* const StructMasterOperator::DRT_REGULATION = "regulation";
const char* const StructMasterOperator::DRT_COMMENT = "説明";
const char* const StructMasterOperator::DRT_RELATEID = "relateID";
const char* const StructMasterOperator::DRT_ATTR_RELATEMAX = "max";
const char* const StructMasterOperator::DRT_SCHEMAID = "schemaID";
const char* const StructMasterOperator::DRT_SCHEMAVERSION = "schemaVersion";
const char* const StructMasterOperator::DRT_SCHEMASECTIONID = "schemaSectionID";
const char* const StructMasterOperator::DRT_REGISTMAX = "registMax";

namespace {
const char* const kRecordElement = "roroz_object";
const unsigned int kMasterNumber = 102;
}  // namespace

StructMasterOperator::StructMasterOperator(IMaster* master, bool editable)
    : IMasterOperator(master, kMasterNumber, editable) {
    setTargetName(kRecordElement);
}

StructMasterOperator::~StructMasterOperator() = default;

MasterData StructMasterOperator::find(unsigned int id) {
    const unsigned int count = getCount();
    const std::vector<MasterDataEx*>& records = currentRecords();
    if (!std::equal(records.begin(), records.end(), m_indexed.begin(), m_indexed.end())) {
        m_positions.clear();
        m_indexed.clear();
        for (unsigned int i = 1; i <= count; ++i) {
            m_positions.emplace(indexOf(i).getParam(DRT_DENNOID).toUInt(), i);
        }
        m_indexed.assign(records.begin(), records.end());
    }
    const auto known = m_positions.find(id);
    if (known != m_positions.end() && known->second <= count) {
        MasterData record = indexOf(known->second);
        if (record.getParam(DRT_DENNOID).toUInt() == id) return record;
    }
    // A record's RorozID changed in place since the index was taken: the walk answers. The
    // count is asked again at every step, as records may come and go between calls.
    for (unsigned int i = 1; i <= getCount(); ++i) {
        MasterData record = indexOf(i);
        if (record.getParam(DRT_DENNOID).toUInt() == id) return record;
    }
    return MasterData();
}

std::string StructMasterOperator::getName(unsigned int id) { return find(id).getParam(DRT_NAME).toString(); }

unsigned int StructMasterOperator::getRoleType(unsigned int id) { return find(id).getParam(DRT_ROLETYPE).toUInt(); }

unsigned int StructMasterOperator::getCreateType(unsigned int id) {
    return find(id).getParam(DRT_CREATETYPE).toUInt();
}

unsigned int StructMasterOperator::getParentID(unsigned int id) { return find(id).getParam(DRT_PARENTID).toUInt(); }

std::string StructMasterOperator::getRegulationName(unsigned int id) {
    return find(id).getParam(DRT_REGULATION).toString();
}

std::string StructMasterOperator::getComment(unsigned int id) { return find(id).getParam(DRT_COMMENT).toString(); }

MasterData StructMasterOperator::getRorozType(unsigned int id) { return find(id); }

MasterData StructMasterOperator::getDataByID(unsigned int id) { return find(id); }

unsigned int StructMasterOperator::getRelateID(unsigned int id) { return find(id).getParam(DRT_RELATEID).toUInt(); }

bool StructMasterOperator::existRoleType(unsigned int id, unsigned int bits) {
    return (getRoleType(id) & bits) != 0;
}

unsigned int StructMasterOperator::getSchemaType(unsigned int id) {
    return find(id).getParam(DRT_SCHEMAID).toUInt();
}

std::string StructMasterOperator::getSchemaVersion(unsigned int id) {
    return find(id).getParam(DRT_SCHEMAVERSION).toString();
}

unsigned int StructMasterOperator::getSchemaSectionID(unsigned int id) {
    MasterData record = find(id);
    if (record.isNull()) throw BrumeException();
    return record.getParam(DRT_SCHEMASECTIONID).toUInt();
}

unsigned int StructMasterOperator::getFileRegistMax(unsigned int id) {
    MasterData record = find(id);
    if (record.isNull()) throw BrumeException();
    return record.getParam(DRT_REGISTMAX).toUInt();
}

unsigned int StructMasterOperator::getInsertBeforeID(unsigned int id) {
    MasterData record = find(id);
    if (record.isNull()) return 0;
    return record.getParamAttribute(DRT_DENNOID, DRT_INSERTBEFORE).toUInt();
}

unsigned int StructMasterOperator::getCategory(unsigned int id, std::vector<MasterData>& records) {
    const char category = std::to_string(id)[0];
    unsigned int appended = 0;
    for (unsigned int i = 1; i <= getCount(); ++i) {
        MasterData record = indexOf(i);
        const std::string text = record.getParam(DRT_DENNOID).toString();
        if (!text.empty() && text[0] == category) {
            records.push_back(record);
            ++appended;
        }
    }
    return appended;
}

unsigned int StructMasterOperator::getRorozIDbySectionType(unsigned int section, std::vector<MasterData>& records) {
    records.clear();
    for (unsigned int i = 1; i <= getCount(); ++i) {
        MasterData record = indexOf(i);
        if (record.getParam(DRT_SCHEMASECTIONID).toUInt() == section) records.push_back(record);
    }
    return static_cast<unsigned int>(records.size());
}

bool StructMasterOperator::importType(MasterData& record) {
    // Refused before importing, so a read-only master's document gains no loose copy.
    if (!isEditable()) throw BrumeException();
    MasterData imported = importData(record);
    return !appendData(imported).isNull();
}

bool StructMasterOperator::importType(MasterData& record, MasterData& before) {
    if (!isEditable()) throw BrumeException();
    MasterData imported = importData(record);
    return !insertBeforeData(imported, before).isNull();
}
