/*
 * Tests the numeric values of a configured item against an upper and a lower limit. check walks
 * the rows of the rule, and for each row that targets the object's kind it stores the item name in
 * m_itemName. getCheckTargValue and check_NumRange read the name back from there, so it must be
 * set before either is called.
 */
#include <moldo/CheckerSupport.h>
#include <moldo/NumRangeChecker.h>

#include <axiomet/CheckErrReporter.h>
#include <garnox/CheckErrMsgOperator.h>
#include <garnox/CheckerItems.h>
#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozXmlData.h>

#include <algorithm>
#include <utility>

NumRangeChecker::NumRangeChecker(IRule* rule, CheckErrReporter* reporter) : IDataChecker(rule, reporter) {}

NumRangeChecker::~NumRangeChecker() = default;

bool NumRangeChecker::check(IRoroz* object) const {
    bool result = true;
    for (CheckerItems* row : moldo::rowsOf(m_pParam)) {
        m_pCheckerItems = row;
        if (!isCheckTarget(moldo::rorozIDOf(object), moldo::targetsOf(*row))) continue;
        // The object is the same for every row, so an object without XML data leaves at the first
        // row that targets it, before any value was judged.
        if (object == nullptr || !object->hasRole(ROLE_XMLDATA)) return true;
        const std::string upper = row->getValue("数値上限");
        const std::string lower = row->getValue("数値下限");
        m_itemName = row->getValue("項目名");
        std::list<std::string> values;
        getCheckTargValue(object, values);
        for (const std::string& value : moldo::valuesToCheck(values, *row)) {
            if (!check_NumRange(object, value, upper, lower)) result = false;
        }
    }
    return result;
}

void NumRangeChecker::getCheckTargValue(IRoroz* object, std::list<std::string>& values) const {
    if (const moldo::RecordData data = moldo::RecordData::of(object)) {
        for (std::string& value : data.all(m_itemName)) values.push_back(std::move(value));
    }
}

bool NumRangeChecker::check_NumRange(IRoroz* object, const std::string& value, const std::string& upper,
                                     const std::string& lower) const {
    if (value.empty() || upper.empty() || lower.empty()) return false;
    // Only digits and points get through: "-5" or "1e3" fails here and creates no report.
    if (value.find_first_not_of("1234567890.") != std::string::npos) return false;
    const double v = moldo::leadingNumber(value);
    const char* number = nullptr;
    const std::string* bound = nullptr;
    // Both limits belong to the range. With upper "10" and lower "1", 10 passes, 10.5 takes
    // message "1" with the upper limit, and 0.5 takes message "2" with the lower one.
    if (moldo::leadingNumber(upper) < v) {
        number = "1";
        bound = &upper;
    } else if (v < moldo::leadingNumber(lower)) {
        number = "2";
        bound = &lower;
    } else {
        return true;
    }
    std::string message;
    if (moldo::composeMessage(CheckErrMsgOperator::CDM_NUMRANGE, number, {*bound}, message)) {
        m_pReporter->createReport_XMLContents(object, Evaluation::Error, m_itemName, value, message);
    }
    return false;
}
