/*
 * Reports values of a configured item that start with a zero. check picks the rows that target the
 * object's kind, reads all values of the row's item and hands the filled ones to checkLeadingZero,
 * which reports under the name left in m_itemName.
 */
#include <moldo/CheckerSupport.h>
#include <moldo/NumStringChecker.h>

#include <axiomet/CheckErrReporter.h>
#include <garnox/CheckErrMsgOperator.h>
#include <garnox/CheckerItems.h>
#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>

NumStringChecker::NumStringChecker(IRule* rule, CheckErrReporter* reporter) : IDataChecker(rule, reporter) {}

NumStringChecker::~NumStringChecker() = default;

bool NumStringChecker::check(IRoroz* object) const {
    bool result = true;
    for (CheckerItems* row : moldo::rowsOf(m_pParam)) {
        m_pCheckerItems = row;
        if (!isCheckTarget(moldo::rorozIDOf(object), moldo::targetsOf(*row))) continue;
        const moldo::RecordData data = moldo::RecordData::of(object);
        if (!data) return false;
        m_itemName = row->getValue("項目名");
        for (const std::string& value : data.all(m_itemName)) {
            // Empty values are passed over and do not spoil the result. One bad value does not
            // stop the loop, so each gets its own report.
            if (!value.empty() && !checkLeadingZero(object, value)) result = false;
        }
    }
    return result;
}

bool NumStringChecker::checkLeadingZero(IRoroz* object, const std::string& value) const {
    // The first character alone decides: "012" is reported, "120" passes.
    if (value.empty() || value[0] != '0') return true;
    std::string message;
    if (moldo::composeMessage(CheckErrMsgOperator::CDM_NUMSTRING, "1", {}, message)) {
        m_pReporter->createReport_XMLContents(object, Evaluation::Error, m_itemName, value, message);
    }
    return false;
}
