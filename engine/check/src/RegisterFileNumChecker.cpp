/*
 * Compares a declared count with the number of entries actually listed. action runs check on each
 * gathered object, and check, for rows of type "N", reads the declared number from one item and
 * counts the filled values of another. Objects are judged one by one, and nothing is carried over
 * between them.
 */
#include <moldo/CheckerSupport.h>
#include <moldo/RegisterFileNumChecker.h>

#include <axiomet/CheckErrReporter.h>
#include <garnox/CheckErrMsgOperator.h>
#include <garnox/CheckerItems.h>
#include <garnox/Evaluation.h>
#include <garnox/RorozXmlData.h>

#include <cstdlib>

RegisterFileNumChecker::RegisterFileNumChecker(IRule* rule, CheckErrReporter* reporter)
    : IDataLastChecker(rule, reporter) {}

RegisterFileNumChecker::~RegisterFileNumChecker() = default;

bool RegisterFileNumChecker::action() const {
    for (IRoroz* object : m_targetList) check(object);
    return true;
}

bool RegisterFileNumChecker::check(IRoroz* object) const {
    bool result = true;
    for (CheckerItems* row : moldo::rowsOf(m_pParam)) {
        m_pCheckerItems = row;
        if (!isCheckTarget(moldo::rorozIDOf(object), moldo::targetsOf(*row))) continue;
        const std::string declared = row->getValue("項目名");
        const std::string type = row->getValue("チェックタイプ");
        RorozXmlData* data = moldo::xmlDataOf(object);
        if (data == nullptr) return false;
        if (type != "N") continue;
        try {
            const std::string counted = row->getValue("比較対象項目名");
            const std::string text = data->getData(declared);
            // An empty declaration counts as 0, so it passes when nothing is listed.
            const long count = text.empty() ? 0 : std::atol(text.c_str());
            long listed = 0;
            for (const std::string& value : moldo::recordValues(*data, counted)) {
                // Empty values are not counted: with "3" declared and the values a, empty, b, the
                // count is 2 and a report follows.
                if (!value.empty()) ++listed;
            }
            if (listed == count) continue;
            std::string message;
            if (!moldo::composeMessage(CheckErrMsgOperator::CDM_REGISTER_FILENUM, "1", {counted}, message)) return false;
            // The report is placed on the declared item and shows its text as entered, while the
            // message names the counted item.
            m_pReporter->createReport_XMLContents(object, Evaluation::Error, declared, text, message);
            result = false;
        } catch (...) {
            // The rule is abandoned; the next one follows.
        }
    }
    return result;
}
