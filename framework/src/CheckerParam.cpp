#include <garnox/CheckerItems.h>
#include <garnox/CheckerParam.h>

CheckerParam::CheckerParam() = default;

CheckerParam::~CheckerParam() { clear(); }

void CheckerParam::append(CheckerItems* items) {
    if (items) m_groups.push_back(items);
}

uint32_t CheckerParam::getCount() const { return static_cast<uint32_t>(m_groups.size()); }

CheckerItems* CheckerParam::indexOf(uint32_t index) const {
    return index < m_groups.size() ? m_groups[index] : nullptr;
}

uint32_t CheckerParam::copy(const CheckerParam& other) {
    // Counted first: copying a set into itself must not see its own new groups.
    const size_t count = other.m_groups.size();
    m_groups.reserve(m_groups.size() + count);
    for (size_t i = 0; i < count; ++i) {
        auto* group = new CheckerItems();
        group->copy(*other.m_groups[i]);
        m_groups.push_back(group);
    }
    return static_cast<uint32_t>(count);
}

void CheckerParam::clear() {
    for (CheckerItems* group : m_groups) delete group;
    m_groups.clear();
}
