#include <tarrow/XmlEditSchema.h>

#include <brume/BrumeException.h>

#include <garnox/ROROZ_TYPE.h>
#include <garnox/SchemaMaster.h>

#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>

#include <moldo/RoleAccess.h>

#include <set>

#include <win32/mbstring.h>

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

MasterData XmlEditSchema::element(const std::string& name, bool& repeating) const {
    repeating = false;
    MasterData found;
    const unsigned int section = m_data->getSectionType();
    const unsigned int count = m_schema->getCount();
    for (unsigned int i = 1; i <= count; ++i) {
        MasterData record = m_schema->indexOf(i);
        const std::string recordName = record.getParam(SchemaMasterOperator::SCM_NAME).toString();
        if (found.isNull() && recordName == name) found = record;
        // the name first: the section's number is read only of the records so named
        if (!repeating && rz::mbEqualsNoCase(recordName, name) &&
            (section == 0 || number(record, SchemaMasterOperator::SCM_SECTION) == section) && repeats(record))
            repeating = true;
    }
    return found;
}

bool XmlEditSchema::belongsElsewhere(const std::string& name) const {
    const unsigned int section = m_data->getSectionType();
    if (section == 0) return false;
    bool listed = false;
    const unsigned int count = m_schema->getCount();
    for (unsigned int i = 1; i <= count; ++i) {
        MasterData record = m_schema->indexOf(i);
        if (record.getParam(SchemaMasterOperator::SCM_NAME).toString() != name) continue;
        if (number(record, SchemaMasterOperator::SCM_SECTION) == section) return false;
        listed = true;
    }
    return listed;
}

bool XmlEditSchema::isGroupMember(MasterData& record) const {
    return !record.isNull() && m_schema->isIncludeSpecial(record, kGroupMark);
}

unsigned int XmlEditSchema::number(const MasterData& record, const char* field) {
    if (record.isNull()) return 0;
    return record.getParam(field).toUInt();
}

bool XmlEditSchema::repeats(const MasterData& record) {
    const unsigned int appearance = number(record, SchemaMasterOperator::SCM_APPEARANCE);
    return appearance == 2 || appearance == 3;
}

void XmlEditSchema::groupAddress(CommandParameter* parameter, std::string& group, int& parentIndex) {
    group.clear();
    parentIndex = -1;
    if (!parameter->isExistParameter("RepeatParent")) return;
    group = getTParameter<std::string>(parameter, "RepeatParent")->getValue();
    if (!parameter->isExistParameter("ParentRepeatIndex")) return;
    // the dialogs send the index unsigned, a caller that means "the last" sends -1
    CommandParameter::PARAMETER_LIST* entries = parameter->getParameter("ParentRepeatIndex");
    Parameter* entry = entries->empty() ? nullptr : entries->front();
    if (auto* index = dynamic_cast<TParameter<unsigned int>*>(entry)) parentIndex = static_cast<int>(index->getValue());
    else parentIndex = getTParameter<int>(parameter, "ParentRepeatIndex")->getValue();
}

std::vector<Xcs270XmlNode> XmlEditSchema::elementsAtOrBelow(const Xcs270XmlNode& root, const std::string& name) {
    std::vector<Xcs270XmlNode> found;
    if (root.isNull()) return found;
    if (root.getNodeType() == Xcs270XmlNode::ELEMENT_NODE && root.getValue() == name) found.push_back(root);
    for (const Xcs270XmlNode& node : root.elementsNamed(name)) found.push_back(node);
    return found;
}

bool XmlEditSchema::ancestors(SchemaMasterOperator& schema, const std::string& element, std::vector<MasterData>& chain) {
    chain.clear();
    std::set<std::string> visited{element};
    MasterData record = schema.getElement(element);
    while (!record.isNull()) {
        const std::string parent = record.getParam(SchemaMasterOperator::SCM_PARENTNAME).toString();
        if (parent.empty()) return true;
        if (!visited.insert(parent).second) return false;
        record = schema.getElement(parent);
        if (!record.isNull()) chain.push_back(record);
    }
    return true;
}

DmRorozXmlData* XmlEditSchema::groupCommand(CommandParameter* parameter, IRoroz*& object, std::string& group,
                                            int& parentIndex) {
    object = getTParameter<IRoroz*>(parameter, "IRoroz")->getValue();
    auto* data = getRole<DmRorozXmlData>(object, ROLE_XMLDATA);
    if (data != nullptr) groupAddress(parameter, group, parentIndex);
    return data;
}
