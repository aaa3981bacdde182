// Role 18: the ordering documents' file registration; the engine gives it its operations.
#pragma once

#include <brume/IRuleOperator.h>

class IDmFileRegister : public IRuleOperator {
public:
    ~IDmFileRegister() override;

protected:
    explicit IDmFileRegister(IRule* rule);
    IDmFileRegister(const IDmFileRegister& other);
    IDmFileRegister& operator=(const IDmFileRegister& other);
};
