#include <moldo/DmNamingChecker.h>

DmNamingChecker::DmNamingChecker(IRule* rule, CheckErrReporter* reporter) : NamingChecker(rule, reporter) {}

DmNamingChecker::~DmNamingChecker() = default;

bool DmNamingChecker::checkFixedString(const std::string& name) const { return fixedPartsMatch(name, false); }

bool DmNamingChecker::checkChgString(const std::string& name) const { return changeablePartsPass(name, false); }

bool DmNamingChecker::OutputErrMsg_NamingChecker(IRoroz* object, const std::string& itemName, const std::string& value,
                                                 const std::string& messageNumber) const {
    return OutputErrMsg_DmNamingChecker(object, itemName, value, messageNumber);
}

bool DmNamingChecker::OutputErrMsg_DmNamingChecker(IRoroz* object, const std::string& itemName,
                                                   const std::string& value, const std::string& messageNumber) const {
    return NamingChecker::OutputErrMsg_NamingChecker(object, itemName, value, messageNumber);
}
