#include <moldo/CharDataChecker.h>
#include <moldo/CheckerSupport.h>
#include <moldo/FormatChecker.h>

#include <axiomet/CheckErrReporter.h>
#include <brume/StringUtil.h>
#include <garnox/CheckErrMsgOperator.h>
#include <garnox/CheckerItems.h>
#include <garnox/CheckerParam.h>
#include <garnox/CommonFunction.h>
#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/LogPriority.h>

#include <win32/mbstring.h>

#include <algorithm>
#include <cstdlib>

namespace {

const char* const kUnknownType = "書式チェックで不明なタイプが指定されました。[Type]%s";
const char* const kPlusMinus = "±";

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool allDigits(const std::string& text, size_t from = 0) {
    return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(std::min(from, text.size())), text.end(), isDigit);
}

// The C library's reading of a decimal number: leading blanks, a sign, digits up to the first
// other byte; 0 without digits.
long numberOf(const std::string& text) { return std::strtol(text.c_str(), nullptr, 10); }

bool startsWithNumber(const std::string& text) {
    char* end = nullptr;
    std::strtol(text.c_str(), &end, 10);
    return end != text.c_str();
}

int daysIn(long year, long month) {
    switch (month) {
        case 4: case 6: case 9: case 11: return 30;
        case 2: return year % 4 == 0 ? 29 : 28;
        default: return 31;
    }
}

}  // namespace

FormatChecker::FormatChecker(IRule* rule, CheckErrReporter* reporter) : IDataChecker(rule, reporter) {}

FormatChecker::~FormatChecker() = default;

bool FormatChecker::check(IRoroz* object) const { return checkRows(object, true, false); }

bool FormatChecker::checkRows(IRoroz* object, bool splitFileNames, bool numericSizeOnly) const {
    bool result = true;
    for (CheckerItems* row : moldo::rowsOf(m_pParam)) {
        m_pCheckerItems = row;
        if (!isCheckTarget(moldo::rorozIDOf(object), moldo::targetsOf(*row))) continue;
        const std::string item = row->getValue("項目名");
        const std::string type = row->getValue("チェックタイプ");
        const moldo::RecordData data = moldo::RecordData::of(object);
        if (!data) return false;
        const std::vector<std::string> values = data.all(item);
        m_itemName = item;
        const bool fileName = splitFileNames && rz::mbFind(item, std::string("ファイル名")) != std::string::npos;
        bool ownPassed = true;
        if (checkOwnType(object, type, values, *row, ownPassed)) {
            if (!ownPassed) result = false;
            continue;
        }
        std::string digits = row->getValue("桁数");
        // A size that is no number counts as missing ("X" reads its own form).
        if (numericSizeOnly && type != "X" && !startsWithNumber(digits)) digits.clear();

        for (const std::string& whole : moldo::valuesToCheck(values, *row)) {
            std::string value = whole;
            if (fileName) {
                const std::vector<std::string> pieces = moldo::splitText(whole, '|');
                if (pieces.size() == 2) value = pieces[0];
            }
            bool passed = true;
            if (type == "D") {
                passed = check_Date(object, value);
            } else if (type == "T") {
                passed = check_Time(object, value);
            } else if (type == "I" || type == "I-" || type == "II-") {
                passed = check_Integer(object, value, digits, type);
            } else if (type == "R") {
                passed = check_RealNum_Fixed(object, value, digits);
            } else if (type == "R+") {
                passed = check_RealNum_Over(object, value, digits);
            } else if (type == "R-") {
                passed = check_RealNum_Fixed2(object, value, digits);
            } else if (type == "Z") {
                passed = check_RealNum(object, value, digits);
            } else if (type == "G") {
                passed = check_RealNum2(object, value, digits);
            } else if (type == "X") {
                if (!check_RealNum_Fixed3(object, value, digits)) {
                    OutputErrMsg_check_RealNum_Fixed3(object, value, digits);
                    passed = false;
                }
            } else if (type == "S") {
                passed = check_StrNum(object, value, digits);
            } else if (type == "A") {
                passed = check_isalnum(object, value);
            } else {
                CommonFunction::generalLogging(formatString(kUnknownType, type.c_str()), PRIORITY_WARNING, nullptr);
            }
            if (!passed) result = false;
        }
    }
    return result;
}

bool FormatChecker::checkOwnType(IRoroz*, const std::string&, const std::vector<std::string>&, CheckerItems&,
                                 bool&) const {
    return false;
}

bool FormatChecker::check_Date(IRoroz* object, const std::string& value) const {
    return checkDate(object, value, true);
}

bool FormatChecker::checkDate(IRoroz* object, const std::string& value, bool dayFromOne) const {
    if (value.empty()) return true;
    if (!CharDataChecker().checkDataFormat(value)) {
        reportFailure(object, value, "1", {});
        return false;
    }
    const long year = numberOf(value.substr(0, 4));
    const long month = numberOf(value.substr(5, 2));
    const long day = numberOf(value.substr(8, 2));
    if (month >= 1 && month <= 12 && (day >= 1 || !dayFromOne) && day <= daysIn(year, month)) return true;
    reportFailure(object, value, "2", {});
    return false;
}

bool FormatChecker::check_Time(IRoroz* object, const std::string& value) const {
    if (value.empty()) return true;
    if (value.size() != 5 || value.find(':') != 2) {
        reportFailure(object, value, "3", {});
        return false;
    }
    const long hour = numberOf(value.substr(0, 2));
    const long minute = numberOf(value.substr(3, 2));
    if (hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59) return true;
    reportFailure(object, value, "4", {});
    return false;
}

bool FormatChecker::check_Integer(IRoroz* object, const std::string& value, const std::string& digits,
                                  const std::string& type) const {
    if (value.empty()) return true;
    if (digits.empty()) return false;
    const long n = numberOf(digits);
    const bool numeric = allDigits(value) || (value.size() > 1 && value[0] == '-' && allDigits(value, 1));
    bool passed = false;
    if (type == "I") {
        passed = allDigits(value) && static_cast<long>(value.size()) == n;
    } else if (type == "I-") {
        size_t first = value[0] == '-' ? 1 : 0;
        while (first < value.size() && value[first] == '0') ++first;
        passed = numeric && static_cast<long>(value.size() - first) == n;
    } else {
        passed = numeric && static_cast<long>(value.size()) == n;
    }
    if (passed) return true;
    reportFailure(object, value, "5", {n});
    return false;
}

template <class Compare>
bool FormatChecker::checkPlaces(IRoroz* object, const std::string& value, const std::string& digits, const char* number,
                                Compare passes) const {
    if (value.empty()) return true;
    if (digits.empty()) return false;
    long places = 0;
    const size_t dot = value.find('.');
    if (dot != std::string::npos) {
        const std::string fraction = value.substr(dot + 1);
        if (dot == 0 || fraction.empty() || fraction.find('.') != std::string::npos) return false;
        places = static_cast<long>(fraction.size());
    }
    const long n = numberOf(digits);
    if (passes(places, n)) return true;
    reportFailure(object, value, number, {n});
    return false;
}

bool FormatChecker::check_RealNum_Fixed(IRoroz* object, const std::string& value, const std::string& digits) const {
    return checkPlaces(object, value, digits, "6", [](long places, long n) { return places == n; });
}

bool FormatChecker::check_RealNum_Fixed2(IRoroz* object, const std::string& value, const std::string& digits) const {
    return checkPlaces(object, value, digits, "8", [](long places, long n) { return places <= n; });
}

bool FormatChecker::check_RealNum_Over(IRoroz* object, const std::string& value, const std::string& digits) const {
    return checkPlaces(object, value, digits, "7", [](long places, long n) { return places >= n; });
}

bool FormatChecker::check_RealNum(IRoroz* object, const std::string& value, const std::string& digits) const {
    if (value.empty() || digits.empty()) return false;
    const long n = numberOf(digits);
    if (static_cast<long>(value.size()) == n || value == "0") return true;
    reportFailure(object, value, "9", {n});
    return false;
}

bool FormatChecker::check_RealNum2(IRoroz* object, const std::string& value, const std::string& digits) const {
    if (value.empty() || digits.empty()) return false;
    const size_t dash = digits.find('-');
    const long minimum = numberOf(dash == std::string::npos ? digits : digits.substr(0, dash));
    const long maximum = dash == std::string::npos ? minimum : numberOf(digits.substr(dash + 1));
    const long length = static_cast<long>(value.size());
    if (minimum <= length && length <= maximum) return true;
    reportFailure(object, value, "10", {minimum, maximum});
    return false;
}

bool FormatChecker::check_RealNum_Fixed3(IRoroz*, const std::string& value, const std::string& digits) const {
    if (value.empty()) return true;
    const CharDataChecker characters;
    std::string sign;
    unsigned int intDigits = 0;
    unsigned int fracDigits = 0;
    if (!characters.CheckTypeHalfNumChar(value) || !getFigureSizeFromMaster(sign, intDigits, fracDigits, digits)) return false;
    const size_t dot = value.find('.');
    if (dot == std::string::npos) return false;
    size_t integerDigits = dot;
    if (sign == kPlusMinus) {
        if (value[0] != '+' && value[0] != '-') return false;
        if (!characters.CheckTypeHalfNum(value.substr(1))) return false;
        integerDigits = dot - 1;
    } else if (!characters.CheckTypeHalfNum(value)) {
        return false;
    }
    if (integerDigits < 1 || integerDigits > intDigits) return false;
    const std::string fraction = value.substr(dot + 1);
    return !fraction.empty() && fraction.find('.') == std::string::npos && characters.CheckTypeHalfNum(fraction) &&
           fraction.size() <= fracDigits;
}

bool FormatChecker::getFigureSizeFromMaster(std::string& sign, unsigned int& intDigits, unsigned int& fracDigits,
                                            const std::string& digits) const {
    if (digits.size() < 2) return false;
    sign = digits.substr(0, 2);
    const size_t dot = digits.find('.');
    if (dot == std::string::npos) return false;
    const size_t start = sign == kPlusMinus ? 2 : 0;
    intDigits = static_cast<unsigned int>(numberOf(dot > start ? digits.substr(start, dot - start) : std::string()));
    fracDigits = static_cast<unsigned int>(numberOf(digits.substr(dot + 1)));
    return true;
}

bool FormatChecker::OutputErrMsg_check_RealNum_Fixed3(IRoroz* object, const std::string& value,
                                                      const std::string& digits) const {
    std::string sign;
    unsigned int intDigits = 0;
    unsigned int fracDigits = 0;
    if (!getFigureSizeFromMaster(sign, intDigits, fracDigits, digits)) return false;
    return reportFailure(object, value, "11", {intDigits, fracDigits});
}

bool FormatChecker::check_StrNum(IRoroz* object, const std::string& value, const std::string& digits) const {
    if (value.empty() || digits.empty()) return false;
    const long n = numberOf(digits);
    if (n <= 0) return false;
    if (static_cast<long>(value.size()) == n) return true;
    reportFailure(object, value, "9", {n});
    return false;
}

bool FormatChecker::check_isalnum(IRoroz* object, const std::string& value) const {
    if (value.empty()) return false;
    if (std::all_of(value.begin(), value.end(), [](char c) { return isDigit(c) || (c >= 'A' && c <= 'Z'); })) return true;
    reportFailure(object, value, "12", {});
    return false;
}

bool FormatChecker::reportFailure(IRoroz* object, const std::string& value, const char* number,
                                  std::initializer_list<CheckMessage::Value> values) const {
    std::string message;
    if (!moldo::composeMessage(CheckErrMsgOperator::CDM_FORMAT, number, values, message)) return false;
    m_pReporter->createReport_XMLContents(object, Evaluation::Error, m_itemName, value, message);
    return true;
}
