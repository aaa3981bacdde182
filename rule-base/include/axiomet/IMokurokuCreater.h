// Role 8: the builder of the catalogue.
#pragma once

#include <brume/IRuleOperator.h>

class IMokurokuCreater : public IRuleOperator {
public:
    ~IMokurokuCreater() override;
    virtual bool action() = 0;

protected:
    explicit IMokurokuCreater(IRule* rule);
    IMokurokuCreater(const IMokurokuCreater& other);
    IMokurokuCreater& operator=(const IMokurokuCreater& other);
};
