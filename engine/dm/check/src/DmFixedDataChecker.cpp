#include <moldo/CheckerSupport.h>
#include <moldo/DmFixedDataChecker.h>

#include <garnox/CheckerItems.h>

namespace {

bool isDmType(const std::string& type) {
    return type == "M" || type == "M+" || type == "F" || type == "F+" || type == "FKW" || type == "FKW+" || type == "S";
}

}  // namespace

DmFixedDataChecker::DmFixedDataChecker(IRule* rule, CheckErrReporter* reporter) : FixedDataChecker(rule, reporter) {}

DmFixedDataChecker::~DmFixedDataChecker() = default;

bool DmFixedDataChecker::checkSub(IRoroz* object) const {
    // The delivered data's list check "P" is no type here: the row asks only for record data.
    if (m_pCheckerItems != nullptr && m_pCheckerItems->getValue("チェックタイプ") == "P") {
        if (!isCheckTarget(moldo::rorozIDOf(object), moldo::targetsOf(*m_pCheckerItems))) return true;
        return static_cast<bool>(moldo::RecordData::of(object));
    }
    return FixedDataChecker::checkSub(object);
}

bool DmFixedDataChecker::checkFixedDataCheck(IRoroz* object, const std::string& value, const std::string& type) const {
    return !isDmType(type) || FixedDataChecker::checkFixedDataCheck(object, value, type);
}
