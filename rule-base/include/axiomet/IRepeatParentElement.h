// Role 13: the repeated parent element of a management record. The base answers false.
#pragma once

#include <brume/IRuleOperator.h>

#include <string>

class IRoroz;

class IRepeatParentElement : public IRuleOperator {
public:
    ~IRepeatParentElement() override;
    virtual bool action(IRoroz* object, std::string& text, int number);

    explicit IRepeatParentElement(IRule* rule);
    IRepeatParentElement(const IRepeatParentElement& other);
    IRepeatParentElement& operator=(const IRepeatParentElement& other);
};
