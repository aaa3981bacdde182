/*
 * Finds repeated values and gaps in serial numbers among the objects gathered for a rule. action
 * first runs check on each target, which fills the serial lists and the table of recorded values,
 * and then has the serial rules test the whole collection. check reads the values of a row's item
 * and leaves it to checkOverlapValues, by check type, which of four callbacks to use. Findings on
 * a single value go to the reporter with their object, while findings on the series go to the log
 * through reportSerials and serialFinding.
 */
#include <moldo/CheckReport.h>
#include <moldo/CheckerSupport.h>
#include <moldo/MoldoUtils.h>
#include <moldo/OverlapChecker.h>
#include <moldo/RoleAccess.h>
#include <moldo/RuleStructure.h>

#include <axiomet/CheckErrReporter.h>
#include <garnox/CheckErrMsgOperator.h>
#include <garnox/CheckerItems.h>
#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/LogPriority.h>
#include <garnox/LoggingManager.h>
#include <garnox/Properties.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozMedia.h>
#include <garnox/RorozXmlData.h>
#include <garnox/StructMasterOperator.h>

#include <cstdlib>
#include <map>

OverlapChecker::OverlapChecker(IRule* rule, CheckErrReporter* reporter) : IDataLastChecker(rule, reporter) {}

OverlapChecker::~OverlapChecker() = default;

bool OverlapChecker::action() const {
    if (m_targetList.empty()) return true;
    // The return value is not needed, as findings are already reported by then. All targets must
    // be through before the serial rules run, because a number absent from one object may be
    // supplied by a later one.
    for (IRoroz* object : m_targetList) check(object);
    // reportSerials takes its item name from m_pCheckerItems, the member handed over here.
    moldo::runSerialRules(moldo::rowsOf(m_pParam), m_pCheckerItems, [this]() { check_FirstNum(); },
                          [this]() { check_NumContinue(); });
    return true;
}

bool OverlapChecker::check(IRoroz* object) const {
    bool result = true;
    for (CheckerItems* row : moldo::rowsOf(m_pParam)) {
        m_pCheckerItems = row;
        const std::string element = row->getValue("項目名");
        const std::string type = row->getValue("チェックタイプ");
        if (!isCheckTarget(moldo::rorozIDOf(object), moldo::targetsOf(*row))) continue;
        RorozXmlData* data = moldo::xmlDataOf(object);
        if (data == nullptr) return false;
        std::list<std::string> values;
        getElementValue(data, type, element, values);
        m_itemName = element;
        if (!moldo::checkOverlapValues(
                type, values, [&](std::list<std::string>& all) { return check_Overlap_Repeat(object, element, all); },
                [&](const std::string& value) { return check_Overlap_Simple(object, value, element); },
                [&](const std::string& value) { return check_Overlap_Serial(object, value, element); },
                [&](const std::string& value) { return check_RuleOriginal(type, object, value, element); })) {
            result = false;
        }
    }
    return result;
}

unsigned int OverlapChecker::getElementValue(RorozXmlData* data, const std::string&, const std::string& element,
                                             std::list<std::string>& values) const {
    data->getData(element, values);
    return static_cast<unsigned int>(values.size());
}

// Repeats are found across objects, since m_recorded outlives the single call. The first object
// with a value passes, and each later one with the same element and value is reported against
// itself.
bool OverlapChecker::check_Overlap_Simple(IRoroz* object, const std::string& value, const std::string& element) const {
    if (value.empty()) return false;
    auto record = std::make_unique<OverlapRecord>();
    record->rorozID = moldo::rorozIDOf(object);
    record->element = element;
    record->value = value;
    // The record is kept for repeated values too, so m_recordList has one entry per filled value.
    m_recordList.push_back(std::move(record));
    // Same element name and value, whatever the kind.
    if (m_recorded[element].insert(value).second) return true;
    reportValue(object, "2", element, value);
    return false;
}

bool OverlapChecker::check_Overlap_Serial(IRoroz* object, const std::string& value, const std::string& element) const {
    if (value.empty()) return false;
    // The value is kept in three forms: the list counts every entry, the number set serves
    // isEqual, and the text set finds repeats. "7" and "007" are one number but two texts, so they
    // do not count as a repeat of each other.
    m_serialList.push_back(value);
    m_serialNumbers.insert(std::atol(value.c_str()));
    if (m_serialTexts.insert(value).second) return true;
    return OutputErrMsg_OverlapSerial(object, element, value);
}

bool OverlapChecker::OutputErrMsg_OverlapSerial(IRoroz* object, const std::string& element, const std::string& value) const {
    std::string message;
    if (!moldo::composeMessage(CheckErrMsgOperator::CDM_OVERLAP, "3", {element}, message)) return false;
    m_pReporter->createReport_XMLContents(object, Evaluation::Error, element, value, message);
    return true;
}

// Looks for repeats inside one object's own values, with nothing kept between calls.
bool OverlapChecker::check_Overlap_Repeat(IRoroz* object, const std::string& element,
                                          std::list<std::string>& values) const {
    std::map<std::string, unsigned int> counts;
    for (const std::string& value : values) ++counts[value];
    // Walking the list instead of the map keeps the order of the values: for B, A, A, B the report
    // names B, although A sorts first.
    for (const std::string& value : values) {
        if (counts[value] < 2) continue;
        // Only the first repeated value counts, and an empty one is no finding.
        if (value.empty()) return true;
        reportValue(object, "3", element, value);
        return false;
    }
    return true;
}

bool OverlapChecker::check_RuleOriginal(std::string, IRoroz*, const std::string&, const std::string&) const { return true; }

bool OverlapChecker::check_FirstNum() const {
    if (isEqual(1)) return true;
    reportSerials("1");
    return false;
}

// Expects the numbers 1 to n, where n is the count of all serials collected, repeats included. For
// 1, 2, 4 the number 3 is absent and is reported; for 1, 2, 2 the count is 3, so 3 is reported as
// well.
bool OverlapChecker::check_NumContinue() const {
    const long count = static_cast<long>(m_serialList.size());
    for (long k = 1; k <= count; ++k) {
        if (isEqual(k)) continue;
        reportSerials("4");
        // One report stands for the whole series, however many numbers are absent.
        break;
    }
    return true;
}

bool OverlapChecker::isEqual(long number) const { return m_serialNumbers.count(number) != 0; }

StructMasterOperator* OverlapChecker::getStructMasterOperator() const {
    if (m_pStructMasterOperator) return m_pStructMasterOperator.get();
    return moldo::openStructureMaster(m_pRule).release();
}

void OverlapChecker::reportValue(IRoroz* object, const char* number, const std::string& element,
                                 const std::string& value) const {
    std::string message;
    if (!moldo::composeMessage(CheckErrMsgOperator::CDM_OVERLAP, number, {element}, message)) return;
    m_pReporter->createReport_XMLContents(object, Evaluation::Error, element, value, message);
}

void OverlapChecker::reportSerials(const char* number) const {
    // A finding on the series belongs to no single object, so the first target stands in for all
    // of them.
    IRoroz* first = m_targetList.empty() ? nullptr : m_targetList.front();
    const std::unique_ptr<StructMasterOperator> structure = moldo::openStructureMaster(m_pRule);
    if (first == nullptr || !structure) return;
    std::unique_ptr<Properties> record = moldo::serialFinding(
        first, *structure, m_pCheckerItems ? m_pCheckerItems->getValue("項目名") : std::string(), number);
    MoldoUtils::generalLog(LoggingManager::CHECK_LOG, "データチェック結果", PRIORITY_ERROR, record.get());
    // The unique_ptr holds the record until generalLog has returned and gives it up only then.
    record.release();
}

namespace moldo {

std::unique_ptr<Properties> serialFinding(IRoroz* first, StructMasterOperator& structure, const std::string& item,
                                          const char* number) {
    std::string message;
    composeMessage(CheckErrMsgOperator::CDM_OVERLAP, number, {}, message);
    const std::string content;
    CheckFields fields;
    fields.named = true;
    fields.objectID = first->getID();
    fields.fileName = structure.getRegulationName(rorozIDOf(first));
    fields.mediumOf = first;
    // Item name and content are passed by address, so both strings must live until checkRecord has
    // returned.
    fields.itemName = &item;
    fields.content = &content;
    return checkRecord(fields, Evaluation::Error, message);
}

}  // namespace moldo
