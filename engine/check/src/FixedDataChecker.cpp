#include <moldo/CharDataChecker.h>
#include <moldo/CheckerSupport.h>
#include <moldo/FixedDataChecker.h>
#include <moldo/ListFile.h>

#include <axiomet/CheckErrReporter.h>
#include <brume/CoreMain.h>
#include <garnox/CheckErrMsgOperator.h>
#include <garnox/CheckerItems.h>
#include <garnox/CheckerParam.h>
#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/RorozXmlData.h>

#include <win32/mbstring.h>
#include <win32/path.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {


bool listed(const std::string& value, const std::vector<std::string>& list) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The list file named by the row.
std::shared_ptr<const ListFile> listFile(const std::string& file) { return ListFile::openInMaster(file); }

std::string fullWidthOf(const std::string& value) {
    std::string full = value;
    moldo::toFullWidth(value, full);
    return full;
}

}  // namespace

FixedDataChecker::FixedDataChecker(IRule* rule, CheckErrReporter* reporter) : IDataChecker(rule, reporter) {}

FixedDataChecker::~FixedDataChecker() = default;

bool FixedDataChecker::check(IRoroz* object) const {
    bool result = true;
    for (CheckerItems* row : moldo::rowsOf(m_pParam)) {
        m_pCheckerItems = row;
        if (!checkSub(object)) result = false;
    }
    return result;
}

bool FixedDataChecker::checkSub(IRoroz* object) const {
    if (m_pCheckerItems == nullptr) return true;
    if (!isCheckTarget(moldo::rorozIDOf(object), moldo::targetsOf(*m_pCheckerItems))) return true;
    const std::string item = m_pCheckerItems->getValue("項目名");
    const std::string type = m_pCheckerItems->getValue("チェックタイプ");
    const moldo::RecordData data = moldo::RecordData::of(object);
    if (!data) return false;
    const std::vector<std::string> values = data.all(item);
    m_itemName = item;

    if (type == "P") {
        const std::vector<std::string> list = moldo::toVector(m_pCheckerItems->getValues("固定データ"));
        for (const std::string& value : values) {
            if (!value.empty() && check_FixedData(object, value, list)) return true;
        }
        std::string text;
        for (const std::string& entry : list) text += (text.empty() ? "「" : ",「") + entry + "」";
        std::string message;
        moldo::composeMessage(CheckErrMsgOperator::CDM_FIXED, "9", {text}, message);
        m_pReporter->createReport_XMLContents(object, Evaluation::Error, m_itemName, std::string(), message);
        return true;
    }
    bool result = true;
    for (const std::string& value : moldo::valuesToCheck(values, *m_pCheckerItems)) {
        if (!checkFixedDataCheck(object, value, type)) result = false;
    }
    return result;
}

bool FixedDataChecker::checkFixedDataCheck(IRoroz* object, const std::string& value, const std::string& type) const {
    const CheckerItems& row = *m_pCheckerItems;
    bool passed = true;
    std::string argument;
    if (type == "M" || type == "M+" || type == "X" || type == "S") {
        const std::vector<std::string> list = moldo::toVector(row.getValues("固定データ"));
        if (type == "M") {
            passed = check_FixedData(object, value, list);
        } else if (type == "M+") {
            passed = (!list.empty() && check_FixedData(object, value, list)) ||
                     check_FixedRangeData(object, value, row.getValue("数値上限"), row.getValue("数値下限"));
        } else if (type == "X") {
            passed = check_FixedDataComma(object, value, list);
        } else {
            passed = !check_Condition(object, row.getValue("チェック条件項目名"), row.getValue("チェック条件データ")) ||
                     check_FixedData(object, value, list);
        }
    } else if (type == "F" || type == "F+" || type == "FKW" || type == "FKW+" || type == "Y") {
        const std::string file = row.getValue("ファイル");
        argument = row.getValue("定義元");
        if (type == "F") {
            passed = check_FixedDataInFile(object, value, file, argument);
        } else if (type == "F+") {
            passed = check_FixedDataInSameFile(object, value, file, argument);
        } else if (type == "FKW") {
            passed = check_FixedDataInFileIgnoreWidthChar(object, value, file, argument);
        } else if (type == "FKW+") {
            passed = check_FixedDataInSameFileIgnoreWidthChar(object, value, file, argument);
        } else {
            passed = check_FixedDataCommaInSameFileIgnoreWidthChar(object, value, file, argument);
        }
    }
    if (passed) return true;
    createErrMsg(object, type, value, argument);
    return false;
}

bool FixedDataChecker::check_FixedData(IRoroz*, const std::string& value, const std::vector<std::string>& list) const {
    return value.empty() || list.empty() || listed(value, list);
}

bool FixedDataChecker::check_FixedDataComma(IRoroz*, const std::string& value,
                                            const std::vector<std::string>& list) const {
    if (value.empty() || list.empty()) return true;
    for (const std::string& piece : moldo::splitText(value, ',')) {
        if (!listed(piece, list)) return false;
    }
    return true;
}

bool FixedDataChecker::check_FixedDataInFile(IRoroz*, const std::string& value, const std::string& file,
                                             const std::string&) const {
    if (value.empty() || file.empty()) return true;
    return listFile(file)->lineContains(value);
}

bool FixedDataChecker::check_FixedDataInSameFile(IRoroz*, const std::string& value, const std::string& file,
                                                 const std::string&) const {
    if (value.empty() || file.empty()) return true;
    return listFile(file)->hasField(value);
}

bool FixedDataChecker::check_FixedDataInFileIgnoreWidthChar(IRoroz*, const std::string& value,
                                                            const std::string& file, const std::string&) const {
    if (value.empty() || file.empty()) return true;
    return listFile(file)->lineContains(fullWidthOf(value));
}

bool FixedDataChecker::check_FixedDataInSameFileIgnoreWidthChar(IRoroz*, const std::string& value,
                                                                const std::string& file, const std::string&) const {
    if (value.empty() || file.empty()) return true;
    return listFile(file)->hasField(fullWidthOf(value));
}

bool FixedDataChecker::check_FixedDataCommaInSameFileIgnoreWidthChar(IRoroz*, const std::string& value,
                                                                     const std::string& file,
                                                                     const std::string&) const {
    if (value.empty() || file.empty()) return true;
    const std::shared_ptr<const ListFile> lines = listFile(file);
    for (const std::string& piece : moldo::splitText(value, ',')) {
        if (!lines->hasField(fullWidthOf(piece))) return false;
    }
    return true;
}

bool FixedDataChecker::check_FixedRangeData(IRoroz*, const std::string& value, const std::string& upper,
                                            const std::string& lower) const {
    if (!CharDataChecker().CheckTypeHalfNum(value)) return false;
    const long v = std::strtol(value.c_str(), nullptr, 10);
    return std::strtol(lower.c_str(), nullptr, 10) <= v && v <= std::strtol(upper.c_str(), nullptr, 10);
}

bool FixedDataChecker::check_Condition(IRoroz* object, const std::string& conditionItem,
                                       const std::string& conditionData) const {
    if (conditionItem.empty() || conditionData.empty()) return false;
    const moldo::RecordData data = moldo::RecordData::of(object);
    if (!data) return false;
    const std::string value = data.first(conditionItem);
    return !value.empty() && rz::mbEqualsNoCase(value, conditionData);
}

void FixedDataChecker::createErrMsg(IRoroz* object, const std::string& type, const std::string& value,
                                    const std::string& argument) const {
    const char* number = nullptr;
    bool formatted = true;
    if (type == "M" || type == "M+" || type == "X") {
        number = "1";
        formatted = false;
    } else if (type == "F" || type == "FKW" || type == "F+" || type == "FKW+" || type == "Y") {
        number = "2";
    } else if (type == "S") {
        number = "6";
    } else {
        return;
    }
    std::string message;
    if (formatted) {
        moldo::composeMessage(CheckErrMsgOperator::CDM_FIXED, number, {argument}, message);
    } else {
        moldo::composeMessage(CheckErrMsgOperator::CDM_FIXED, number, {}, message);
    }
    m_pReporter->createReport_XMLContents(object, Evaluation::Error, m_itemName, value, message);
}
