#include <tarrow/XmlEditSchema.h>

#include <brume/BrumeException.h>

#include <garnox/ROROZ_TYPE.h>
#include <garnox/SchemaMaster.h>

#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>

#include <moldo/RoleAccess.h>

#include <algorithm>
#include <set>
#include <unordered_map>

#include <win32/mbstring.h>

#include <tholm/DmRorozXmlData.h>

namespace {

// The element facts of one schema master's records, as one walk of them gives them.
struct SchemaIndex {
    // what the index was taken of (IMaster::recordListHandle, recordChanges)
    std::weak_ptr<const void> list;
    unsigned long changes = 0;
    // the first record of each name, byte for byte: whether it is a group member
    std::unordered_map<std::string, bool> members;
    // by the name, byte for byte: the sections of every record so named
    std::unordered_map<std::string, std::vector<unsigned int>> sections;
    // by the name upper-cased (the case-blind compare of the names): the sections of the
    // repeating records so named
    std::unordered_map<std::string, std::vector<unsigned int>> repeatingSections;
};

bool current(const SchemaIndex& index, const IMaster& master) {
    const std::shared_ptr<const void> list = index.list.lock();
    return list != nullptr && list == master.recordListHandle().lock() && index.changes == master.recordChanges();
}

// Null where an XmlEditSchema of the master would be closed.
const SchemaIndex* indexOf(SchemaMaster* master) {
    // per thread: nothing is shared, and an entry of a master gone is only compared, never read
    thread_local std::unordered_map<const IMaster*, SchemaIndex> indexes;
    auto known = indexes.find(master);
    if (known != indexes.end() && current(known->second, *master)) return &known->second;
    std::unique_ptr<SchemaMasterOperator> schema;
    try {
        schema = std::make_unique<SchemaMasterOperator>(master, false);
    } catch (const BrumeException&) {
        return nullptr;
    }
    if (!schema->initData()) return nullptr;
    SchemaIndex index;
    const unsigned int count = schema->getCount();
    for (unsigned int i = 1; i <= count; ++i) {
        MasterData record = schema->indexOf(i);
        const std::string name = record.getParam(SchemaMasterOperator::SCM_NAME).toString();
        if (index.members.find(name) == index.members.end())
            index.members.emplace(name, schema->isIncludeSpecial(record, XmlEditSchema::kGroupMark));
        index.sections[name].push_back(XmlEditSchema::number(record, SchemaMasterOperator::SCM_SECTION));
        if (XmlEditSchema::repeats(record))
            index.repeatingSections[rz::mbUpper(name)].push_back(
                XmlEditSchema::number(record, SchemaMasterOperator::SCM_SECTION));
    }
    // taken after the walk, which may take the records' elements again
    index.list = master->recordListHandle();
    index.changes = master->recordChanges();
    for (auto it = indexes.begin(); it != indexes.end();)
        it = it->second.list.expired() ? indexes.erase(it) : std::next(it);
    SchemaIndex& kept = indexes[master];
    kept = std::move(index);
    return &kept;
}

}  // namespace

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

bool XmlEditSchema::elementFacts(DmRorozXmlData& data, const std::string& name, ElementFacts& facts) {
    facts = ElementFacts();
    SchemaMaster* master = data.getSchemaMaster();
    if (master == nullptr) return false;
    const SchemaIndex* index = indexOf(master);
    if (index == nullptr) return false;
    const auto member = index->members.find(name);
    if (member != index->members.end()) {
        facts.listed = true;
        facts.member = member->second;
    }
    const unsigned int own = data.getSectionType();
    const auto named = index->sections.find(name);
    if (own != 0 && named != index->sections.end())
        facts.elsewhere = std::find(named->second.begin(), named->second.end(), own) == named->second.end();
    const auto sections = index->repeatingSections.find(rz::mbUpper(name));
    if (sections != index->repeatingSections.end()) {
        const unsigned int section = data.getSectionType();
        for (unsigned int each : sections->second)
            if (section == 0 || each == section) facts.repeating = true;
    }
    return true;
}

bool XmlEditSchema::isGroupMember(MasterData& record) const {
    return !record.isNull() && m_schema->isIncludeSpecial(record, kGroupMark);
}

unsigned int XmlEditSchema::number(const MasterData& record, const char* field) {
    if (record.isNull()) return 0;
    return record.getParam(field).toUInt();
}

bool XmlEditSchema::repeats(const MasterData& record) { return SchemaMasterOperator::isRepeatElement(record); }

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
