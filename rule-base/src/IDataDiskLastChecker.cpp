/*
 * Holds one target object and runs the derived class's check() on it. The result code is kept
 * separately: action() neither reads nor sets it.
 */
#include <axiomet/IDataDiskLastChecker.h>

IDataDiskLastChecker::IDataDiskLastChecker(IRule* rule, CheckErrReporter* reporter)
    : IDataChecker(rule, reporter), m_returnValue(RETURN_NONE), m_pTarget(nullptr) {}

IDataDiskLastChecker::~IDataDiskLastChecker() = default;

// A false answer also covers the case of no target, where check() is not called.
bool IDataDiskLastChecker::action() const { return m_pTarget ? check(m_pTarget) : false; }

IDataDiskLastChecker::ReturnValue IDataDiskLastChecker::getReturnValue() const { return m_returnValue; }

void IDataDiskLastChecker::setReturnValue(ReturnValue value) { m_returnValue = value; }

void IDataDiskLastChecker::setTarget(IRoroz* object) { m_pTarget = object; }

IRoroz* IDataDiskLastChecker::getTarget() { return m_pTarget; }
