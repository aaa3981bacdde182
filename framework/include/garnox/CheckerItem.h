// One parameter of a check: the name of its element in the check master and its text (empty
// when the element has no text).
#pragma once

#include <string>

class CheckerItem {
public:
    CheckerItem(std::string element, std::string value);
    virtual ~CheckerItem();

    std::string getElement() const;
    std::string getValue() const;

private:
    std::string m_element;
    std::string m_value;
};
