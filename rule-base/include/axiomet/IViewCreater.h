// Roles 3 and 4: the builders of the inspection view and the image view.
#pragma once

#include <brume/IRuleOperator.h>

class IViewCreater : public IRuleOperator {
public:
    ~IViewCreater() override;
    virtual bool action() = 0;
    virtual void rollback() = 0;

protected:
    explicit IViewCreater(IRule* rule);
    IViewCreater(const IViewCreater& other);
    IViewCreater& operator=(const IViewCreater& other);
};
