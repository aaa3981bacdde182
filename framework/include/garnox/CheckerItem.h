// One parameter of a check: the name of its element in the check master and its text (empty
// when the element has no text). The texts never change: copies share them, as every checker
// made for an object gets its own copy of its check's parameters.
#pragma once

#include <memory>
#include <string>
#include <utility>

class CheckerItem final {
public:
    CheckerItem(std::string element, std::string value);
    CheckerItem(const CheckerItem& other) = default;
    CheckerItem& operator=(const CheckerItem& other) = default;
    virtual ~CheckerItem();

    const std::string& getElement() const;
    const std::string& getValue() const;

private:
    std::shared_ptr<const std::pair<std::string, std::string>> m_texts;
};
