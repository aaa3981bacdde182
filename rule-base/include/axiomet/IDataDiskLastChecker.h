// A check that runs once per medium on one target object. Its return value tells the reading
// what became of the run: RETURN_NOT_IN_MEDIUM keeps the checker for the next medium.
#pragma once

#include <axiomet/IDataChecker.h>

#include <cstdint>

class IDataDiskLastChecker : public IDataChecker {
public:
    enum ReturnValue : uint32_t {
        RETURN_NONE = 0,
        RETURN_NOT_TARGET = 1,       // the target is not of the kind this checker reads
        RETURN_NOT_PROCESSED = 10,   // set when a run starts; a completed run may leave it
        RETURN_NOT_IN_MEDIUM = 11,   // the target's file is not on the medium just read
        RETURN_NOT_EXAMINABLE = 12,  // a format the checker cannot examine; done for this medium
    };

    ~IDataDiskLastChecker() override;
    // check() of the target; false without a target.
    virtual bool action() const;
    virtual ReturnValue getReturnValue() const;
    virtual void setReturnValue(ReturnValue value);
    virtual void setTarget(IRoroz* object);
    virtual IRoroz* getTarget();

protected:
    IDataDiskLastChecker(IRule* rule, CheckErrReporter* reporter);

    ReturnValue m_returnValue;
    IRoroz* m_pTarget;
};
