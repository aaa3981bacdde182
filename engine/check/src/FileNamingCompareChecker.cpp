#include <moldo/CheckerSupport.h>
#include <moldo/FileNamingCompareChecker.h>
#include <moldo/RoleAccess.h>

#include <axiomet/CheckErrReporter.h>
#include <brume/FileInfoGetter.h>
#include <brume/ManagerAccess.h>
#include <garnox/CheckErrMsgOperator.h>
#include <garnox/CheckerItems.h>
#include <garnox/Evaluation.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRelate.h>

#include <win32/mbstring.h>

#include <cstdlib>
#include <list>
#include <stdexcept>

namespace {

std::list<IRoroz*>& relatedOf(IRoroz* object) {
    RorozRelate* relate = getRole<RorozRelate>(object, ROLE_RELATE);
    if (relate == nullptr) throw std::runtime_error("no relation");
    return relate->getRelateList();
}

}  // namespace

FileNamingCompareChecker::FileNamingCompareChecker(IRule* rule, CheckErrReporter* reporter)
    : IDataLastChecker(rule, reporter) {}

FileNamingCompareChecker::~FileNamingCompareChecker() = default;

bool FileNamingCompareChecker::action() const {
    for (IRoroz* object : m_targetList) check(object);
    return true;
}

bool FileNamingCompareChecker::check(IRoroz* object) const {
    brume::activeManager<HierarchyManager>(MANAGER_HIERARCHY);
    for (CheckerItems* row : moldo::rowsOf(m_pParam)) {
        m_pCheckerItems = row;
        const std::string type = row->getValue("チェックタイプ");
        const std::string digits = row->getValue("桁数");
        const std::string itemName = row->getValue("項目名");
        if (!isCheckTarget(moldo::rorozIDOf(object), moldo::targetsOf(*row))) continue;
        if (!object->hasRole(ROLE_REALFILE) || !object->hasRole(ROLE_RELATE)) continue;
        try {
            if (rz::mbEqualsNoCase(type, "R")) {
                check_All_Compare(object, itemName);
            } else if (rz::mbEqualsNoCase(type, "R+")) {
                check_Cut_Compare(object, itemName, digits);
            }
        } catch (...) {
            return false;
        }
    }
    return true;
}

bool FileNamingCompareChecker::check_All_Compare(IRoroz* object, const std::string& itemName) const {
    const std::string name = FileInfoGetter::getFileNameOnly(object->getName());
    for (IRoroz* related : relatedOf(object)) {
        if (!rz::mbEqualsNoCase(name, FileInfoGetter::getFileNameOnly(related->getName()))) {
            error_NotCompare(related, object, itemName, "1");
        }
    }
    return true;
}

bool FileNamingCompareChecker::check_Cut_Compare(IRoroz* object, const std::string& itemName,
                                                 const std::string& digits) const {
    if (digits.empty()) return true;
    const int count = std::atoi(digits.c_str());
    if (count <= 0) return true;
    const size_t n = static_cast<size_t>(count);
    const std::string& name = object->getName();
    for (IRoroz* related : relatedOf(object)) {
        const std::string& other = related->getName();
        if (name.size() < n || other.size() < n || !rz::mbEqualsNoCase(name.substr(0, n), other.substr(0, n))) {
            error_NotCompare(related, object, digits, itemName, name, "2");
        }
    }
    return true;
}

bool FileNamingCompareChecker::error_NotCompare(IRoroz* reported, IRoroz*, const std::string& digits,
                                                const std::string& itemName, const std::string& content,
                                                const std::string& number) const {
    const int count = std::atoi(digits.c_str());
    std::string message;
    if (!moldo::composeMessage(CheckErrMsgOperator::CDM_FILENAMINGCOMPARE, number, {count, count}, message)) return false;
    m_pReporter->createReport_XMLContents(reported, Evaluation::Error, itemName, content, message);
    return true;
}

bool FileNamingCompareChecker::error_NotCompare(IRoroz* reported, IRoroz* checked, const std::string& itemName,
                                                const std::string& number) const {
    std::string message;
    if (!moldo::composeMessage(CheckErrMsgOperator::CDM_FILENAMINGCOMPARE, number, {}, message)) return false;
    m_pReporter->createReport_XMLContents(reported, Evaluation::Error, itemName, checked->getName(), message);
    return true;
}
