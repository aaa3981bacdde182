#include <garnox/CheckerItem.h>

CheckerItem::CheckerItem(std::string element, std::string value)
    : m_texts(std::make_shared<const std::pair<std::string, std::string>>(std::move(element), std::move(value))) {}

CheckerItem::~CheckerItem() = default;

const std::string& CheckerItem::getElement() const { return m_texts->first; }

const std::string& CheckerItem::getValue() const { return m_texts->second; }
