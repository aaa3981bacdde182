// Read-only master operators opened once for a whole reading instead of once per registered file:
// a reading of many records asks the same few masters again and again, and opening an operator
// collects its records from the master's document each time. An entry is kept per master and
// operator class; an operator collects its records again by itself when its master has loaded
// another document since (so a reloaded master is never asked through stale records); `clear`
// forgets every entry (a reading does so when it starts, so that masters replaced between two
// readings are never asked through a stale operator). Without a cache (`cache` null) an operator
// is opened for the caller alone, as `openMasterOperator` does.
#pragma once

#include <moldo/RuleStructure.h>

#include <map>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>

namespace moldo {

class MasterOperatorCache {
public:
    // The cached operator of class `Operator` over `master`; null as `openMasterOperator` answers.
    template <class Operator>
    Operator* get(IMaster* master) {
        if (master == nullptr) return nullptr;
        const Key key(master, std::type_index(typeid(Operator)));
        auto found = m_entries.find(key);
        if (found != m_entries.end() && found->second) return static_cast<Operator*>(found->second.get());
        std::unique_ptr<Operator> op = open<Operator>(master);
        Operator* raw = op.get();
        // a master that cannot be opened now is asked again next time
        if (raw != nullptr) {
            m_entries[key] = std::shared_ptr<void>(op.release(), [](void* p) { delete static_cast<Operator*>(p); });
        }
        return raw;
    }

    void clear() { m_entries.clear(); }

    // What `openMasterOperator` opens; also an operator that takes no editable flag.
    template <class Operator>
    static std::unique_ptr<Operator> open(IMaster* master) {
        if constexpr (std::is_constructible<Operator, IMaster*, bool>::value) {
            return openMasterOperator<Operator>(master);
        } else {
            if (master == nullptr) return nullptr;
            try {
                auto op = std::make_unique<Operator>(master);
                if (!op->initData()) return nullptr;
                return op;
            } catch (const BrumeException&) {
                return nullptr;
            }
        }
    }

private:
    typedef std::pair<IMaster*, std::type_index> Key;
    std::map<Key, std::shared_ptr<void>> m_entries;
};

// An operator either borrowed from a cache or owned by the holder.
template <class Operator>
class MasterOperatorRef {
public:
    MasterOperatorRef(MasterOperatorCache* cache, IMaster* master) {
        if (cache != nullptr) {
            m_op = cache->get<Operator>(master);
        } else {
            m_owned = MasterOperatorCache::open<Operator>(master);
            m_op = m_owned.get();
        }
    }
    explicit operator bool() const { return m_op != nullptr; }
    Operator* operator->() const { return m_op; }
    Operator& operator*() const { return *m_op; }
    Operator* get() const { return m_op; }

private:
    std::unique_ptr<Operator> m_owned;
    Operator* m_op = nullptr;
};

}  // namespace moldo
