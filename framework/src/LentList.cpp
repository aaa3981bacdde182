#include <garnox/LentList.h>

#include <cstdint>
#include <map>
#include <mutex>
#include <random>

namespace {

struct Table {
    std::mutex lock;
    std::map<std::string, const std::list<std::string>*> lists;
    uint64_t next = 0;
    // ids of this process start from a random point, so an id of an earlier run does not
    // fall on a list of this one
    uint64_t base = 0;
};

Table& table() {
    static Table instance;
    return instance;
}

}  // namespace

LentList::LentList(const std::list<std::string>* list) {
    Table& lent = table();
    std::lock_guard<std::mutex> guard(lent.lock);
    if (lent.base == 0) {
        std::random_device random;
        lent.base = ((static_cast<uint64_t>(random()) << 20) ^ static_cast<uint64_t>(random())) | (uint64_t(1) << 52);
    }
    m_id = std::to_string(lent.base + ++lent.next);
    lent.lists[m_id] = list;
}

LentList::~LentList() {
    Table& lent = table();
    std::lock_guard<std::mutex> guard(lent.lock);
    lent.lists.erase(m_id);
}

const std::string& LentList::getId() const {
    return m_id;
}

bool LentList::copy(const std::string& id, std::list<std::string>& out) {
    Table& lent = table();
    std::lock_guard<std::mutex> guard(lent.lock);
    const auto found = lent.lists.find(id);
    if (found == lent.lists.end() || found->second == nullptr) {
        return false;
    }
    out = *found->second;
    return true;
}
