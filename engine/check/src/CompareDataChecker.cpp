#include <moldo/CharDataChecker.h>
#include <moldo/CheckerSupport.h>
#include <moldo/CompareDataChecker.h>

#include <axiomet/CheckErrReporter.h>
#include <brume/StringUtil.h>
#include <garnox/CheckErrMsgOperator.h>
#include <garnox/CheckerItems.h>
#include <garnox/CommonFunction.h>
#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozXmlData.h>

#include <win32/mbstring.h>

#include <algorithm>
#include <list>

namespace {

const char* const kUnknownType = "書式チェックで不明なタイプが指定されました。[Type]%s";

bool isOrdering(const std::string& method) { return method == "<" || method == "<=" || method == ">" || method == ">="; }

}  // namespace

CompareDataChecker::CompareDataChecker(IRule* rule, CheckErrReporter* reporter) : IDataChecker(rule, reporter) {}

CompareDataChecker::~CompareDataChecker() = default;

bool CompareDataChecker::check(IRoroz* object) const {
    bool result = true;
    for (CheckerItems* row : moldo::rowsOf(m_pParam)) {
        m_pCheckerItems = row;
        if (!isCheckTarget(moldo::rorozIDOf(object), moldo::targetsOf(*row))) continue;
        const std::string itemA = row->getValue("チェック対象項目名");
        const std::string itemB = row->getValue("比較対象項目名");
        const std::string method = row->getValue("比較方法");
        const std::string type = row->getValue("チェックタイプ");
        const std::vector<std::string> exceptions = moldo::toVector(row->getValues("例外"));
        if (!exceptions.empty()) {
            // An exception value lets the whole object through.
            if (object == nullptr || !object->hasRole(ROLE_XMLDATA)) return true;
            const moldo::RecordData data = moldo::RecordData::of(object);
            if (!data) return false;
            for (const std::string& value : {data.first(itemA), data.first(itemB)}) {
                if (std::find(exceptions.begin(), exceptions.end(), value) != exceptions.end()) return true;
            }
        }
        if (!checkCompareDataCheck(object, itemA, itemB, method, type)) result = false;
    }
    return result;
}

bool CompareDataChecker::checkCompareDataCheck(IRoroz* object, const std::string& itemA, const std::string& itemB,
                                               const std::string& method, const std::string& type) const {
    if (type.empty()) return checkCompareDataCheck(object, itemA, itemB, method);
    if (object == nullptr || !object->hasRole(ROLE_XMLDATA)) return true;
    const moldo::RecordData data = moldo::RecordData::of(object);
    if (!data) return false;
    if (type == "T") {
        if (!isOrdering(method)) return true;
        if (checkCompareData_Date(data.first(itemA), data.first(itemB), method)) return true;
        OutputErrMsg_checkCompareDataCheck(object, itemA, itemB, method);
        return false;
    }
    CommonFunction::generalLogging(formatString(kUnknownType, type.c_str()), 400, nullptr);
    return true;
}

bool CompareDataChecker::checkCompareDataCheck(IRoroz* object, const std::string& itemA, const std::string& itemB,
                                               const std::string& method) const {
    if (isOrdering(method)) {
        if (check_CompareData(object, itemA, itemB, method)) return true;
        OutputErrMsg_checkCompareDataCheck(object, itemA, itemB, method);
        return false;
    }
    std::string message;
    if (rz::mbEqualsNoCase(method, "E")) {
        if (isExistAinB(object, itemA, itemB)) return true;
        moldo::composeMessage(CheckErrMsgOperator::CDM_COMPARE, "6", {itemB}, message);
    } else if (rz::mbEqualsNoCase(method, "W")) {
        if (isEnteredAorB(object, itemA, itemB)) return true;
        moldo::composeMessage(CheckErrMsgOperator::CDM_COMPARE, "5", {itemA, itemB}, message);
    } else {
        return true;
    }
    if (moldo::RecordData::of(object)) report(object, itemA, message);
    return false;
}

bool CompareDataChecker::check_CompareData(const std::string& valueA, const std::string& valueB,
                                           const std::string& method) const {
    const double a = moldo::leadingNumber(valueA);
    const double b = moldo::leadingNumber(valueB);
    if (method == "<") return a < b;
    if (method == "<=") return a <= b;
    if (method == ">") return a > b;
    if (method == ">=") return a >= b;
    return false;
}

bool CompareDataChecker::check_CompareData(IRoroz* object, const std::string& itemA, const std::string& itemB,
                                           const std::string& method) const {
    if (object == nullptr || !object->hasRole(ROLE_XMLDATA)) return true;
    const moldo::RecordData data = moldo::RecordData::of(object);
    if (!data) return false;
    return check_CompareData(data.first(itemA), data.first(itemB), method);
}

bool CompareDataChecker::OutputErrMsg_checkCompareDataCheck(IRoroz* object, const std::string& itemA,
                                                            const std::string& itemB, const std::string& method) const {
    const char* number = method == "<" ? "1" : method == "<=" ? "3" : method == ">" ? "2" : "4";
    std::string message;
    if (!moldo::composeMessage(CheckErrMsgOperator::CDM_COMPARE, number, {itemB, itemA}, message)) return false;
    if (!moldo::RecordData::of(object)) return false;
    report(object, itemA, message);
    return true;
}

bool CompareDataChecker::isExistAinB(IRoroz* object, const std::string& itemA, const std::string& itemB) const {
    const moldo::RecordData data = moldo::RecordData::of(object);
    if (!data) return false;
    const std::string value = data.first(itemA);
    for (const std::string& candidate : data.all(itemB)) {
        if (rz::mbEqualsNoCase(value, candidate)) return true;
    }
    return false;
}

bool CompareDataChecker::isEnteredAorB(IRoroz* object, const std::string& itemA, const std::string& itemB) const {
    const moldo::RecordData data = moldo::RecordData::of(object);
    if (!data) return false;
    for (const std::string* item : {&itemA, &itemB}) {
        for (const std::string& value : data.all(*item)) {
            if (!value.empty()) return true;
        }
    }
    return false;
}

bool CompareDataChecker::checkCompareData_Date(const std::string& valueA, const std::string& valueB,
                                               const std::string& method) const {
    if (valueA.empty() || valueB.empty()) return true;
    const CharDataChecker characters;
    if (!characters.checkDataFormat(valueA) || !characters.checkDataFormat(valueB)) return true;
    // The first field that differs decides: year, then month, then day.
    const std::pair<size_t, size_t> fields[] = {{0, 4}, {5, 2}, {8, 2}};
    for (const auto& field : fields) {
        const std::string a = valueA.substr(field.first, field.second);
        const std::string b = valueB.substr(field.first, field.second);
        if (moldo::leadingNumber(a) != moldo::leadingNumber(b) || field.first == 8) return check_CompareData(a, b, method);
    }
    return true;
}

void CompareDataChecker::report(IRoroz* object, const std::string& itemA, const std::string& message) const {
    m_pReporter->createReport_XMLContents(object, Evaluation::Error, itemA, moldo::RecordData::of(object).first(itemA), message);
}
