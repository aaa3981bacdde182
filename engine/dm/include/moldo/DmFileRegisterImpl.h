// The ordering-documents file-registration object of a rule (role 18): both steps succeed and
// change nothing.
#pragma once

#include <axiomet/IDmFileRegister.h>

class IRoroz;

class DmFileRegisterImpl : public IDmFileRegister {
public:
    explicit DmFileRegisterImpl(IRule* rule);
    ~DmFileRegisterImpl() override;

    bool action(IRoroz* object, IRoroz* other) override;
    bool afterAction(IRoroz* object, IRoroz* other) override;
};
