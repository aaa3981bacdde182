#include <moldo/RuleMasterCache.h>

#include <axiomet/AbstractIRule.h>
#include <brume/BrumeException.h>
#include <brume/ManagerAccess.h>
#include <brume/MasterData.h>
#include <brume/MasterItem.h>
#include <garnox/CADDefMasterOperator.h>
#include <garnox/DataCheckMasterOperator.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SchemaMasterOperator.h>
#include <garnox/WorkAreaManager.h>

#include <map>
#include <set>
#include <tuple>
#include <iterator>
#include <list>
#include <mutex>
#include <utility>

namespace {

const unsigned int kCadDefinitionMaster = 113;

template <class T>
struct Entry {
    const IMaster* master = nullptr;
    std::shared_ptr<T> value;
};

struct Cache {
    std::mutex lock;
    std::map<const IRule*, Entry<DataCheckMasterOperator>> checks;
    std::map<const IRule*, Entry<const std::vector<std::string>>> kinds;
    std::map<const IRule*, Entry<SchemaMasterOperator>> schemas;
    std::map<const IRule*, Entry<CADDefMasterOperator>> definitions;
    std::set<std::pair<const IRule*, std::string>> said;
    std::map<std::tuple<const IMaster*, unsigned int, unsigned int>, std::string> names;
    std::map<std::pair<const IMaster*, std::string>, std::shared_ptr<const std::vector<std::string>>> kindsByWork;
    std::map<std::pair<const IMaster*, unsigned int>, std::shared_ptr<const std::vector<MasterData>>> sections;
    std::map<std::pair<const IRule*, std::string>, std::shared_ptr<void>> held;
};

Cache& cache() {
    static Cache* instance = new Cache;
    return *instance;
}

IMaster* masterOf(IRule* rule, unsigned int number) {
    auto* abstractRule = dynamic_cast<AbstractIRule*>(rule);
    return abstractRule ? abstractRule->getMaster(number) : nullptr;
}

// The entry kept for the rule when it was read from this master; `read` otherwise, kept when it
// gives something (read without the lock: two threads reading the same master keep the later).
template <class T, class Read>
std::shared_ptr<T> kept(std::map<const IRule*, Entry<T>>& entries, IRule* rule, IMaster* master, Read read) {
    {
        std::lock_guard<std::mutex> guard(cache().lock);
        const auto found = entries.find(rule);
        if (found != entries.end() && found->second.master == master) return found->second.value;
    }
    std::shared_ptr<T> value = read();
    if (!value) return nullptr;
    std::lock_guard<std::mutex> guard(cache().lock);
    Entry<T>& entry = entries[rule];
    entry.master = master;
    entry.value = value;
    return value;
}

// The operator made over the rule's master of that number with its records read, kept as `kept`
// keeps it; null when it cannot be made or read.
template <class Operator, class Make>
std::shared_ptr<Operator> keptOperator(std::map<const IRule*, Entry<Operator>>& entries, IRule* rule,
                                       unsigned int number, Make make) {
    IMaster* master = masterOf(rule, number);
    if (master == nullptr) return nullptr;
    return kept(entries, rule, master, [master, &make]() -> std::shared_ptr<Operator> {
        try {
            std::shared_ptr<Operator> op = make(master);
            return op->initData() ? op : nullptr;
        } catch (...) {
            return nullptr;
        }
    });
}

}  // namespace

std::shared_ptr<DataCheckMasterOperator> RuleMasterCache::checkMaster(IRule* rule) {
    return keptOperator(cache().checks, rule, MASTER_DATACHECK,
                        [](IMaster* master) { return std::make_shared<DataCheckMasterOperator>(master); });
}

std::shared_ptr<const std::vector<std::string>> RuleMasterCache::drawingKinds(IRule* rule) {
    IMaster* master = masterOf(rule, kCadDefinitionMaster);
    if (master == nullptr) return nullptr;
    // The master's operator needs the work area; a missing work-area manager is a hard failure.
    brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    return kept(cache().kinds, rule, master, [master]() -> std::shared_ptr<const std::vector<std::string>> {
        try {
            CADDefMasterOperator definitions(master);
            if (!definitions.initData()) return nullptr;
            std::vector<MasterData> records;
            definitions.getData(records, CADDefMasterOperator::CAD_DRAWING_KIND, std::string());
            auto kinds = std::make_shared<std::vector<std::string>>();
            for (const MasterData& record : records) kinds->push_back(record.getParam(CommonMasterOperator::DRT_DATA).toString());
            return kinds;
        } catch (...) {
            return nullptr;
        }
    });
}

std::shared_ptr<SchemaMasterOperator> RuleMasterCache::schemaOperator(IRule* rule) {
    return keptOperator(cache().schemas, rule, MASTER_SCHEMA,
                        [](IMaster* master) { return std::make_shared<SchemaMasterOperator>(master, false); });
}

std::shared_ptr<CADDefMasterOperator> RuleMasterCache::cadDefinitions(IRule* rule) {
    return keptOperator(cache().definitions, rule, kCadDefinitionMaster,
                        [](IMaster* master) { return std::make_shared<CADDefMasterOperator>(master); });
}

std::string RuleMasterCache::elementName(IRule* rule, unsigned int section, unsigned int element) {
    IMaster* master = masterOf(rule, MASTER_SCHEMA);
    if (master == nullptr) return std::string();
    const auto key = std::make_tuple(static_cast<const IMaster*>(master), section, element);
    {
        std::lock_guard<std::mutex> guard(cache().lock);
        const auto found = cache().names.find(key);
        if (found != cache().names.end()) return found->second;
    }
    const std::shared_ptr<SchemaMasterOperator> items = schemaOperator(rule);
    if (!items) return std::string();
    const std::string name = items->getElementName(section, element);
    std::lock_guard<std::mutex> guard(cache().lock);
    cache().names[key] = name;
    return name;
}

std::shared_ptr<const std::vector<std::string>> RuleMasterCache::drawingKindsOf(IRule* rule, const std::string& workType) {
    IMaster* master = masterOf(rule, kCadDefinitionMaster);
    if (master == nullptr) return nullptr;
    const auto key = std::make_pair(static_cast<const IMaster*>(master), workType);
    {
        std::lock_guard<std::mutex> guard(cache().lock);
        const auto found = cache().kindsByWork.find(key);
        if (found != cache().kindsByWork.end()) return found->second;
    }
    const std::shared_ptr<CADDefMasterOperator> definitions = cadDefinitions(rule);
    if (!definitions) return nullptr;
    std::list<MasterItem> listed;
    definitions->getDrawingKind(workType, listed);
    auto kinds = std::make_shared<std::vector<std::string>>();
    for (const MasterItem& kind : listed) kinds->push_back(kind.toString());
    std::lock_guard<std::mutex> guard(cache().lock);
    cache().kindsByWork[key] = kinds;
    return kinds;
}

std::shared_ptr<void> RuleMasterCache::heldAny(IRule* rule, const std::string& key,
                                               const std::function<std::shared_ptr<void>()>& make) {
    const auto name = std::make_pair(static_cast<const IRule*>(rule), key);
    {
        std::lock_guard<std::mutex> guard(cache().lock);
        const auto found = cache().held.find(name);
        if (found != cache().held.end()) return found->second;
    }
    // made without the lock: two threads making the same keep the later
    std::shared_ptr<void> value = make();
    if (!value) return nullptr;
    std::lock_guard<std::mutex> guard(cache().lock);
    cache().held[name] = value;
    return value;
}

bool RuleMasterCache::firstTime(IRule* rule, const std::string& key) {
    std::lock_guard<std::mutex> guard(cache().lock);
    return cache().said.insert(std::make_pair(static_cast<const IRule*>(rule), key)).second;
}

std::shared_ptr<const std::vector<MasterData>> RuleMasterCache::schemaSection(IMaster* schema, unsigned int section) {
    if (schema == nullptr) return nullptr;
    const auto key = std::make_pair(static_cast<const IMaster*>(schema), section);
    {
        std::lock_guard<std::mutex> guard(cache().lock);
        const auto found = cache().sections.find(key);
        if (found != cache().sections.end()) return found->second;
    }
    std::shared_ptr<std::vector<MasterData>> definitions;
    try {
        SchemaMasterOperator items(schema, false);
        if (!items.initData()) return nullptr;
        definitions = std::make_shared<std::vector<MasterData>>();
        items.getSection(section, *definitions);
    } catch (const BrumeException&) {
        return nullptr;
    }
    std::lock_guard<std::mutex> guard(cache().lock);
    cache().sections[key] = definitions;
    return definitions;
}

void RuleMasterCache::forget(IRule* rule) {
    IMaster* schema = masterOf(rule, MASTER_SCHEMA);
    std::lock_guard<std::mutex> guard(cache().lock);
    cache().checks.erase(rule);
    cache().kinds.erase(rule);
    cache().schemas.erase(rule);
    cache().definitions.erase(rule);
    for (auto it = cache().said.begin(); it != cache().said.end();) {
        it = it->first == rule ? cache().said.erase(it) : std::next(it);
    }
    for (auto it = cache().held.begin(); it != cache().held.end();) {
        it = it->first.first == rule ? cache().held.erase(it) : std::next(it);
    }
    for (auto it = cache().names.begin(); it != cache().names.end();) {
        it = std::get<0>(it->first) == schema ? cache().names.erase(it) : std::next(it);
    }
    IMaster* definitions = masterOf(rule, kCadDefinitionMaster);
    for (auto it = cache().kindsByWork.begin(); it != cache().kindsByWork.end();) {
        it = it->first.first == definitions ? cache().kindsByWork.erase(it) : std::next(it);
    }
    for (auto it = cache().sections.begin(); it != cache().sections.end();) {
        it = it->first.first == schema ? cache().sections.erase(it) : std::next(it);
    }
}

void RuleMasterCache::clear() {
    std::lock_guard<std::mutex> guard(cache().lock);
    cache().checks.clear();
    cache().kinds.clear();
    cache().schemas.clear();
    cache().definitions.clear();
    cache().said.clear();
    cache().held.clear();
    cache().names.clear();
    cache().kindsByWork.clear();
    cache().sections.clear();
}
