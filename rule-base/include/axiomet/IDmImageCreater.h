// Role 15: the ordering documents' image builder; the engine gives it its operations.
#pragma once

#include <brume/IRuleOperator.h>

class IDmImageCreater : public IRuleOperator {
public:
    ~IDmImageCreater() override;

protected:
    explicit IDmImageCreater(IRule* rule);
    IDmImageCreater(const IDmImageCreater& other);
    IDmImageCreater& operator=(const IDmImageCreater& other);
};
