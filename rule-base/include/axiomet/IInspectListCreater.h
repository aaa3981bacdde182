// Role 7: the builder of the inspection list.
#pragma once

#include <brume/IRuleOperator.h>

class IInspectListCreater : public IRuleOperator {
public:
    ~IInspectListCreater() override;
    virtual bool action() = 0;

protected:
    explicit IInspectListCreater(IRule* rule);
    IInspectListCreater(const IInspectListCreater& other);
    IInspectListCreater& operator=(const IInspectListCreater& other);
};
