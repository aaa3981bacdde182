#include <garnox/CheckerItem.h>
#include <garnox/CheckerItems.h>

#include <win32/mbstring.h>

#include <memory>

CheckerItems::CheckerItems() = default;

CheckerItems::~CheckerItems() = default;

void CheckerItems::append(CheckerItem* item) {
    if (item == nullptr) return;
    const std::unique_ptr<CheckerItem> owned(item);
    m_items.push_back(*owned);
}

uint32_t CheckerItems::getCount() const { return static_cast<uint32_t>(m_items.size()); }

CheckerItem* CheckerItems::indexOf(uint32_t index) const {
    return index < m_items.size() ? const_cast<CheckerItem*>(&m_items[index]) : nullptr;
}

std::string CheckerItems::getValue(const std::string& name) const {
    for (const CheckerItem& item : m_items) {
        if (rz::mbEqualsNoCase(item.getElement(), name)) return item.getValue();
    }
    return std::string();
}

std::list<std::string> CheckerItems::getValues(const std::string& name) const {
    std::list<std::string> values;
    for (const CheckerItem& item : m_items) {
        if (rz::mbEqualsNoCase(item.getElement(), name)) values.push_back(item.getValue());
    }
    return values;
}

uint32_t CheckerItems::copy(const CheckerItems& other) {
    // Counted first: copying a group into itself must not see its own new items.
    const size_t count = other.m_items.size();
    for (size_t i = 0; i < count; ++i) {
        m_items.push_back(other.m_items[i]);
    }
    return static_cast<uint32_t>(count);
}
