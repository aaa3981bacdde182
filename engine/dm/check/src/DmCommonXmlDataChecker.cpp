#include <moldo/CheckerSupport.h>
#include <moldo/DmCommonXmlDataChecker.h>
#include <moldo/RuleMasterCache.h>

#include <brume/MasterData.h>
#include <garnox/SchemaMaster.h>
#include <garnox/SchemaMasterOperator.h>
#include <quenta/Xcs270XmlDocument.h>
#include <quenta/XmlDOMDocument.h>
#include <tholm/DmRorozXmlData.h>

namespace {

// Occurrences that let an element be left out: at most once, any number of times.
bool mayBeLeftOut(unsigned int occurrence) { return occurrence == 1 || occurrence == 3; }

// Whether some item below the element holds a value: an element without element children whose
// text is not empty.
bool holdsValue(const Xcs270XmlNode& element) {
    bool hasElementChild = false;
    for (Xcs270XmlNode child = element.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        if (child.getNodeType() != Xcs270XmlNode::ELEMENT_NODE) continue;
        hasElementChild = true;
        if (holdsValue(child)) return true;
    }
    if (hasElementChild) return false;
    const Xcs270XmlNode first = element.getFirstChild();
    return !first.isNull() && first.getNodeType() == Xcs270XmlNode::TEXT_NODE && !first.getValue().empty();
}

}  // namespace

DmCommonXmlDataChecker::DmCommonXmlDataChecker(IRule* rule, CheckErrReporter* reporter)
    : CommonXmlDataChecker(rule, reporter) {}

DmCommonXmlDataChecker::~DmCommonXmlDataChecker() = default;

unsigned int DmCommonXmlDataChecker::getParentRepeatData(IRoroz* object, const std::string& item,
                                                         std::list<std::string>& values) const {
    DmRorozXmlData* data = moldo::dmXmlDataOf(object);
    XmlDOMDocument* document = data ? data->getXmlDataDocument() : nullptr;
    if (document == nullptr) return 0;
    try {
        const Xcs270XmlNode top = document->getDocument().getDocumentElement();
        if (optionalGroups(object).empty()) return valuesUnderFirstParent(top, item, values);
        return valuesUnderFirstParent(top, item, values,
                                      [&](const Xcs270XmlNode& element) { return inAbsentGroup(element, top); });
    } catch (...) {
        return 0;
    }
}

bool DmCommonXmlDataChecker::inAbsentGroup(const Xcs270XmlNode& element, const Xcs270XmlNode& top) const {
    for (Xcs270XmlNode up = element.getParentNode(); !up.isNull() && up != top; up = up.getParentNode()) {
        if (up.getNodeType() != Xcs270XmlNode::ELEMENT_NODE) break;
        if (m_optionalGroups.count(up.getValue()) != 0 && !holdsValue(up)) return true;
    }
    return false;
}

const std::set<std::string>& DmCommonXmlDataChecker::optionalGroups(IRoroz* object) const {
    if (m_groupsRead) return m_optionalGroups;
    m_groupsRead = true;
    const moldo::RecordData data = moldo::RecordData::of(object);
    if (!data) return m_optionalGroups;
    const std::shared_ptr<const std::vector<MasterData>> section =
        RuleMasterCache::schemaSection(data.schemaMaster(), data.section());
    if (!section) return m_optionalGroups;
    for (const MasterData& definition : *section) {
        if (definition.getParam(SchemaMasterOperator::SCM_DATATYPE).toUInt() != 0) continue;
        if (!mayBeLeftOut(definition.getParam(SchemaMasterOperator::SCM_APPEARANCE).toUInt())) continue;
        m_optionalGroups.insert(definition.getParam(SchemaMasterOperator::SCM_NAME).toString());
    }
    return m_optionalGroups;
}
