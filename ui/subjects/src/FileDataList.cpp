#include <tarrow/FileDataList.h>
#include <tarrow/RulePacks.h>

#include <axiomet/AbstractIRule.h>
#include <axiomet/RulesFactory.h>

#include <brume/IMaster.h>
#include <brume/ManagerAccess.h>
#include <brume/MasterData.h>
#include <garnox/InspectElementMasterOperator.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SpecOperator.h>

#include <win32/mbstring.h>

#include <exception>

FileDataList::FileDataList() = default;

FileDataList::~FileDataList() = default;

std::string FileDataList::elementMasterPath(IRule* rule) {
    IMaster* master = tarrow::ruleMaster(rule, MASTER_INSPECT_ELEMENT);
    return master != nullptr ? master->getPath() : std::string();
}

void FileDataList::setSortFlag(IRule* rule, bool sort) { m_sortFlags[elementMasterPath(rule)] = sort; }

bool FileDataList::getSortFlag(IRule* rule) {
    const std::string path = elementMasterPath(rule);
    for (const auto& entry : m_sortFlags) {
        if (rz::mbEqualsNoCase(entry.first, path)) return entry.second;
    }
    return false;
}

bool FileDataList::load() {
    try {
        RulesFactory& factory = brume::activeManager<RulesFactory>(MANAGER_RULES_FACTORY);
        for (auto entry = factory.begin(); entry != factory.end(); ++entry) {
            auto* rule = dynamic_cast<AbstractIRule*>(factory.getIRule(entry->specKeyType));
            if (rule == nullptr) continue;
            // the first pack's spec class serves every later one
            if (!m_spec) {
                std::unique_ptr<SpecOperator> spec(new SpecOperator);
                if (!spec->setClassPath(rule->getSpecClass().c_str())) continue;
                m_spec = std::move(spec);
            }
            const std::string& name = rule->getControlName();
            // a pack without a management file of its own (the guideline's shared rules) has no items
            if (rz::mbEqualsNoCase(name, "default")) continue;
            if (m_spec->getSpecID(name) == 1) {
                std::string main;
                m_spec->getMainControlName(1, main);
                if (name.find(main) != std::string::npos) continue;
            }
            m_entries.emplace_back(rule, name);
            IMaster* master = rule->getMaster(MASTER_INSPECT_ELEMENT);
            if (master == nullptr) continue;
            InspectElementMasterOperator elements(master, false);
            if (!elements.initData() || elements.getCount() == 0) continue;
            bool sorted = false;
            for (unsigned int i = 1; i <= elements.getCount(); ++i) {
                if (elements.indexOf(i).getParam(InspectElementMasterOperator::IEM_SORT).toUInt() == 1) sorted = true;
            }
            m_sortFlags[master->getPath()] = sorted;
        }
    } catch (const std::exception&) {
        // what was found stays offered
    }
    return true;
}
