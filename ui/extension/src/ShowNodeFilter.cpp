#include <tarrow/ShowNodeFilter.h>

#include <garnox/SchemaMasterOperator.h>

namespace {

enum : int { kNoData = 0, kAttribute = 1, kBaseItem = 1, kNotEdited = 2 };

int numberOf(const MasterData& record, const char* field) { return static_cast<int>(record.getParam(field).toUInt()); }

}  // namespace

ShowNodeFilter::ShowNodeFilter(SectionMap* sectionMap) : m_sectionMap(sectionMap) {}

ShowNodeFilter::~ShowNodeFilter() = default;

short ShowNodeFilter::acceptNode(const Xcs270XmlNode& node) {
    if (m_sectionMap == nullptr) return FILTER_SKIP;
    const MasterData& record = (*m_sectionMap)[node.getValue()];
    if (record.isNull()) return FILTER_SKIP;
    if (numberOf(record, SchemaMasterOperator::SCM_DATATYPE) == kNoData) return FILTER_SKIP;
    if (numberOf(record, SchemaMasterOperator::SCM_ATTRIBUTE) == kAttribute) return FILTER_SKIP;
    if (numberOf(record, SchemaMasterOperator::SCM_ITEMTYPE) == kBaseItem) return FILTER_ACCEPT;
    return numberOf(record, SchemaMasterOperator::SCM_INPUTFORM) == kNotEdited ? FILTER_SKIP : FILTER_ACCEPT;
}
