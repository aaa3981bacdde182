// Role 13: the repeated parent element of a management record. The base leaves the edit to the
// editor (false) and lets every repeating-element dialog close (true).
#pragma once

#include <brume/IRuleOperator.h>

#include <string>
#include <vector>

class IRoroz;

class IRepeatParentElement : public IRuleOperator {
public:
    ~IRepeatParentElement() override;
    virtual bool action(IRoroz* object, std::string& text, int number);
    // Whether the dialog of the element's values (one list; two lists of the rows first and
    // second) may close; false with the row to show and the message to tell.
    virtual bool checkEndDialog(IRoroz* object, std::string& elementName, std::vector<std::string>& values,
                                long& errorIndex, std::string& message);
    virtual bool checkEndDialog(IRoroz* object, std::string& elementName, long first, long second,
                                std::vector<std::string>& values, std::vector<std::string>& otherValues,
                                long& errorIndex, std::string& message);

    explicit IRepeatParentElement(IRule* rule);
    IRepeatParentElement(const IRepeatParentElement& other);
    IRepeatParentElement& operator=(const IRepeatParentElement& other);
};
