// A check that collects its target objects while the media are read and runs once, after the
// last medium. The objects are not owned.
#pragma once

#include <axiomet/IDataChecker.h>

#include <vector>

class IDataLastChecker : public IDataChecker {
public:
    ~IDataLastChecker() override;
    virtual bool action() const = 0;
    virtual unsigned int getTargetCount();
    // Appends the object (duplicates count) and answers true.
    virtual bool appentTarget(IRoroz* object);

protected:
    IDataLastChecker(IRule* rule, CheckErrReporter* reporter);

    // One pointer per target: a large delivery gives a check one target per file.
    std::vector<IRoroz*> m_targetList;
};
