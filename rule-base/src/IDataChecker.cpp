#include <axiomet/CheckErrReporter.h>
#include <axiomet/IDataChecker.h>

#include <garnox/CheckerParam.h>

#include <cstdlib>

IDataChecker::IDataChecker(IRule* rule, CheckErrReporter* reporter)
    : m_pParam(nullptr), m_pRule(rule), m_pReporter(reporter), m_checkID(0) {}

// The parameter record goes through its virtual destructor, so the rule base needs the framework's
// header but none of its code; the dynamic-type check of sanitizer builds would need the record's
// type information from the framework, which a rule base loaded beside it cannot see.
#if defined(__GNUC__)
#define AXIOMET_NO_VPTR_CHECK __attribute__((no_sanitize("vptr")))
#else
#define AXIOMET_NO_VPTR_CHECK
#endif

AXIOMET_NO_VPTR_CHECK IDataChecker::~IDataChecker() {
    delete m_pParam;
    delete m_pReporter;
}

void IDataChecker::setCheckID(int checkID) { m_checkID = checkID; }

int IDataChecker::getCheckID() const { return m_checkID; }

AXIOMET_NO_VPTR_CHECK void IDataChecker::setParam(CheckerParam* param) {
    if (param != m_pParam) delete m_pParam;
    m_pParam = param;
}

bool IDataChecker::isCheckTarget(unsigned int rorozID, const std::vector<std::string>& targets) const {
    if (targets.empty()) return true;
    for (const std::string& target : targets) {
        // atoi's reading: leading blanks, an optional sign, digits up to the first other byte.
        if (static_cast<unsigned int>(std::strtol(target.c_str(), nullptr, 10)) == rorozID) return true;
    }
    return false;
}
