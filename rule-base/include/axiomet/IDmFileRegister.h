// Role 18: the ordering documents' file registration: a step when a file is registered and one
// after it. The base's steps succeed and change nothing.
#pragma once

#include <brume/IRuleOperator.h>

class IRoroz;

class IDmFileRegister : public IRuleOperator {
public:
    ~IDmFileRegister() override;
    // The registered object and the folder it went into; true.
    virtual bool action(IRoroz* object, IRoroz* other);
    virtual bool afterAction(IRoroz* object, IRoroz* other);

protected:
    explicit IDmFileRegister(IRule* rule);
    IDmFileRegister(const IDmFileRegister& other);
    IDmFileRegister& operator=(const IDmFileRegister& other);
};
