#include <moldo/DataCheckMasterCache.h>

#include <axiomet/AbstractIRule.h>
#include <garnox/DataCheckMasterOperator.h>
#include <garnox/RorozNumbers.h>

#include <map>
#include <mutex>

namespace {

struct Entry {
    const IMaster* master = nullptr;
    std::shared_ptr<DataCheckMasterOperator> checks;
};

struct Cache {
    std::mutex lock;
    std::map<const IRule*, Entry> entries;
};

Cache& cache() {
    static Cache* instance = new Cache;
    return *instance;
}

}  // namespace

std::shared_ptr<DataCheckMasterOperator> DataCheckMasterCache::get(IRule* rule) {
    auto* abstractRule = dynamic_cast<AbstractIRule*>(rule);
    IMaster* master = abstractRule ? abstractRule->getMaster(MASTER_DATACHECK) : nullptr;
    if (master == nullptr) return nullptr;
    {
        std::lock_guard<std::mutex> guard(cache().lock);
        const auto found = cache().entries.find(rule);
        if (found != cache().entries.end() && found->second.master == master) return found->second.checks;
    }
    // Read without the lock; two threads reading the same master keep the later copy.
    std::shared_ptr<DataCheckMasterOperator> checks;
    try {
        checks = std::make_shared<DataCheckMasterOperator>(master);
        if (!checks->initData()) return nullptr;
    } catch (...) {
        return nullptr;
    }
    std::lock_guard<std::mutex> guard(cache().lock);
    Entry& entry = cache().entries[rule];
    entry.master = master;
    entry.checks = checks;
    return checks;
}

void DataCheckMasterCache::forget(const IRule* rule) {
    std::lock_guard<std::mutex> guard(cache().lock);
    cache().entries.erase(rule);
}

void DataCheckMasterCache::clear() {
    std::lock_guard<std::mutex> guard(cache().lock);
    cache().entries.clear();
}
