/*
 * Gathers the objects that a derived checker judges together; the pointers are stored, never
 * deleted here.
 */
#include <axiomet/IDataLastChecker.h>

IDataLastChecker::IDataLastChecker(IRule* rule, CheckErrReporter* reporter) : IDataChecker(rule, reporter) {}

IDataLastChecker::~IDataLastChecker() = default;

unsigned int IDataLastChecker::getTargetCount() { return static_cast<unsigned int>(m_targetList.size()); }

bool IDataLastChecker::appentTarget(IRoroz* object) {
    // Null and repeated objects are not filtered out.
    m_targetList.push_back(object);
    return true;
}
