#include <garnox/CheckerItem.h>

#include <utility>

CheckerItem::CheckerItem(std::string element, std::string value)
    : m_element(std::move(element)), m_value(std::move(value)) {}

CheckerItem::~CheckerItem() = default;

std::string CheckerItem::getElement() const { return m_element; }

std::string CheckerItem::getValue() const { return m_value; }
