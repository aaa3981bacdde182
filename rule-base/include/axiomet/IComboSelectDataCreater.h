// Role 12: the choices of a combo box for one element of a record. The base offers none.
#pragma once

#include <brume/IRuleOperator.h>

#include <list>
#include <string>

class IRoroz;

// One choice: the value stored in the record and the text shown for it.
struct SelectListItem {
    std::string data;
    std::string disp;
};

class IComboSelectDataCreater : public IRuleOperator {
public:
    ~IComboSelectDataCreater() override;
    // Empties `choices`, fills it and answers their number.
    virtual unsigned int getSelectList(IRoroz* object, const std::string& elementName,
                                       std::list<SelectListItem>& choices);

    explicit IComboSelectDataCreater(IRule* rule);
    IComboSelectDataCreater(const IComboSelectDataCreater& other);
    IComboSelectDataCreater& operator=(const IComboSelectDataCreater& other);
};
