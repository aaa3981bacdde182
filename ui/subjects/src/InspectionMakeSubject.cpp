#include <tarrow/InspectionMakeSubject.h>
#include <tarrow/InspectionMakeSubjectFilter.h>
#include <tarrow/RulePacks.h>

#include <axiomet/AbstractIRule.h>
#include <axiomet/RulesFactory.h>

#include <brume/CoreMain.h>
#include <brume/IMaster.h>
#include <brume/ManagerAccess.h>
#include <brume/MasterData.h>
#include <garnox/CommonMasterOperator.h>
#include <garnox/RorozNumbers.h>
#include <garnox/StructMasterOperator.h>

#include <win32/mbstring.h>
#include <win32/path.h>

#include <algorithm>
#include <atomic>
#include <exception>

namespace {

// One choice for the whole run of the program.
std::atomic<bool> s_saveMokuroku{false};

bool structMasterHolds(IRule* rule, unsigned int section) {
    IMaster* master = tarrow::ruleMaster(rule, MASTER_STRUCT);
    if (master == nullptr) return false;
    StructMasterOperator structs(master, false);
    if (!structs.initData()) return false;
    for (unsigned int i = 1; i <= structs.getCount(); ++i) {
        MasterData record = structs.indexOf(i);
        if (record.getParam("rorozID").toUInt() == section || record.getParam("schemaSectionID").toUInt() == section)
            return true;
    }
    return false;
}

}  // namespace

InspectionMakeSubject::InspectionMakeSubject(unsigned int productID) : Subject(productID) {}

InspectionMakeSubject::~InspectionMakeSubject() {
    m_tabOperator.reset();
    m_tabMaster.reset();
}

SubjectFilter* InspectionMakeSubject::createFilter() { return new InspectionMakeSubjectFilter(this); }

void InspectionMakeSubject::setSaveMokuroku(bool save) { s_saveMokuroku = save; }

bool InspectionMakeSubject::isSaveMokuroku() { return s_saveMokuroku; }

bool InspectionMakeSubject::loadTabMaster() {
    if (m_tabOperator) return true;
    try {
        std::unique_ptr<IMaster> master(new IMaster(MASTER_TYPE{getProductID(), MASTER_INSPECT_MAKE_TAB}));
        const std::string path = rz::join(CoreMain::getMasterPath(getProductID()), "CONF/INSPECTMAKETABMOJI.XML");
        if (!master->load(path, true)) return false;
        std::unique_ptr<CommonMasterOperator> reader(new CommonMasterOperator(master.get(), false));
        if (!reader->initData()) return false;
        m_tabMaster = std::move(master);
        m_tabOperator = std::move(reader);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

InspectItemDataListMap& InspectionMakeSubject::getItemDataListMap(IRule* rule) {
    std::unique_ptr<InspectItemDataListMap>& lists = m_lists[rz::mbUpper(FileDataList::elementMasterPath(rule))];
    if (!lists) lists.reset(new InspectItemDataListMap);
    return *lists;
}

std::string InspectionMakeSubject::sectionOwnerPath(unsigned int section) {
    if (m_rule != nullptr) {
        for (const auto& pair : m_ids.pairs()) {
            if (pair.first == m_rule && pair.second == section) return FileDataList::elementMasterPath(m_rule);
        }
    }
    RulesFactory& factory = brume::activeManager<RulesFactory>(MANAGER_RULES_FACTORY);
    IRule* owner = factory.getIRuleByRorozID(section);
    if (owner == nullptr) {
        for (auto entry = factory.begin(); entry != factory.end() && owner == nullptr; ++entry) {
            IRule* rule = factory.getIRule(entry->specKeyType);
            if (tarrow::ruleMaster(rule, MASTER_INSPECT_ELEMENT) != nullptr && structMasterHolds(rule, section))
                owner = rule;
        }
    }
    return FileDataList::elementMasterPath(owner);
}

bool InspectionMakeSubject::setChanged(unsigned int section) {
    if (!loadTabMaster()) return false;
    const std::string path = sectionOwnerPath(section);
    if (path.empty()) return false;
    if (std::find(m_changed.begin(), m_changed.end(), path) == m_changed.end()) m_changed.push_back(path);
    return true;
}

bool InspectionMakeSubject::isChanged(unsigned int section) {
    if (!loadTabMaster()) return false;
    const std::string path = sectionOwnerPath(section);
    return !path.empty() && std::find(m_changed.begin(), m_changed.end(), path) != m_changed.end();
}

bool InspectionMakeSubject::resetChanged(unsigned int section) {
    if (!loadTabMaster()) return false;
    const std::string path = sectionOwnerPath(section);
    if (path.empty()) return false;
    m_changed.remove(path);
    return true;
}

bool InspectionMakeSubject::currentSection(unsigned int& section) {
    for (const auto& tab : m_tabs) {
        if (tab.first == m_tabIndex) {
            section = tab.second;
            return true;
        }
    }
    return false;
}
