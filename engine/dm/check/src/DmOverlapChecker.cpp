#include <moldo/CheckerSupport.h>
#include <moldo/DmOverlapChecker.h>
#include <moldo/MoldoUtils.h>
#include <moldo/OverlapChecker.h>
#include <moldo/RuleStructure.h>

#include <axiomet/CheckErrReporter.h>
#include <garnox/CheckErrMsgOperator.h>
#include <garnox/CheckerItems.h>
#include <garnox/Evaluation.h>
#include <garnox/LogPriority.h>
#include <garnox/Properties.h>
#include <garnox/StructMasterOperator.h>
#include <tholm/DmRorozXmlData.h>

#include <cstdlib>
#include <map>
#include <vector>

namespace {

long wholeNumber(const std::string& text) { return std::atol(text.c_str()); }

}  // namespace

DmOverlapChecker::DmOverlapChecker(IRule* rule, CheckErrReporter* reporter) : IDataLastChecker(rule, reporter) {}

DmOverlapChecker::~DmOverlapChecker() = default;

bool DmOverlapChecker::action() const {
    for (IRoroz* object : m_targetList) check(object);
    moldo::runSerialRules(moldo::rowsOf(m_pParam), m_pCheckerItems, [this]() { check_FirstNum(); },
                          [this]() { check_NumContinue(); });
    return true;
}

bool DmOverlapChecker::check(IRoroz* object) const {
    bool result = true;
    for (CheckerItems* row : moldo::rowsOf(m_pParam)) {
        m_pCheckerItems = row;
        const std::string item = row->getValue("項目名");
        const std::string type = row->getValue("チェックタイプ");
        if (!isCheckTarget(moldo::rorozIDOf(object), moldo::targetsOf(*row))) continue;
        DmRorozXmlData* data = moldo::dmXmlDataOf(object);
        if (data == nullptr) return false;
        std::list<std::string> values;
        getElementValue(data, type, item, values);
        m_itemName = item;
        const auto repeat = [&](std::list<std::string>& all) { return check_Overlap_Repeat(object, item, all); };
        const auto simple = [&](const std::string& value) { return check_Overlap_Simple(object, value, item); };
        const auto serial = [&](const std::string& value) { return check_Overlap_Serial(object, value, item); };
        const auto original = [&](const std::string& value) { return check_RuleOriginal(type, object, value, item); };
        if (!moldo::checkOverlapValues(type, values, repeat, simple, serial, original)) result = false;
    }
    return result;
}

unsigned int DmOverlapChecker::getElementValue(DmRorozXmlData* data, const std::string&, const std::string& itemName,
                                               std::list<std::string>& values) const {
    data->getData(itemName, values);
    return static_cast<unsigned int>(values.size());
}

bool DmOverlapChecker::check_Overlap_Simple(IRoroz* object, const std::string& value,
                                            const std::string& itemName) const {
    if (value.empty()) return false;
    m_valueList.push_back(value);
    // The same value in any element of any object.
    if (m_values.insert(value).second) return true;
    reportValue(object, "2", itemName, value);
    return false;
}

bool DmOverlapChecker::check_Overlap_Serial(IRoroz* object, const std::string& value,
                                            const std::string& itemName) const {
    if (value.empty()) return false;
    m_serialList.push_back(value);
    m_serialNumbers.insert(wholeNumber(value));
    if (m_serialTexts.insert(value).second) return true;
    return OutputErrMsg_OverlapSerial(object, itemName, value);
}

bool DmOverlapChecker::OutputErrMsg_OverlapSerial(IRoroz* object, const std::string& itemName,
                                                  const std::string& value) const {
    std::string message;
    if (!moldo::composeMessage(CheckErrMsgOperator::CDM_OVERLAP, "3", {itemName}, message)) return false;
    m_pReporter->createReport_XMLContents(object, Evaluation::Error, itemName, value, message);
    return true;
}

bool DmOverlapChecker::check_Overlap_Repeat(IRoroz* object, const std::string& itemName,
                                            std::list<std::string>& values) const {
    std::map<std::string, unsigned int> counts;
    for (const std::string& value : values) ++counts[value];
    const std::string* repeated = nullptr;
    for (const std::string& value : values) {
        if (counts[value] > 1) repeated = &value;
    }
    if (repeated == nullptr) return true;
    reportValue(object, "3", itemName, *repeated);
    return false;
}

bool DmOverlapChecker::check_RuleOriginal(std::string, IRoroz*, const std::string&, const std::string&) const {
    return true;
}

bool DmOverlapChecker::check_FirstNum() const {
    if (m_serialNumbers.count(1) != 0) return true;
    reportSerials("1");
    return false;
}

bool DmOverlapChecker::check_NumContinue() const {
    const long count = static_cast<long>(m_serialList.size());
    for (long k = 1; k <= count; ++k) {
        if (m_serialNumbers.count(k) != 0) continue;
        reportSerials("4");
        return false;
    }
    return true;
}

bool DmOverlapChecker::isEqual(const std::list<std::string>& values, const std::string& value) const {
    const long number = wholeNumber(value);
    for (const std::string& entry : values) {
        if (wholeNumber(entry) == number) return true;
    }
    return false;
}

StructMasterOperator* DmOverlapChecker::getStructMasterOperator() const {
    if (!m_pStructMasterOperator) m_pStructMasterOperator = moldo::openStructureMaster(m_pRule);
    return m_pStructMasterOperator.get();
}

void DmOverlapChecker::reportValue(IRoroz* object, const char* number, const std::string& itemName,
                                   const std::string& value) const {
    std::string message;
    if (!moldo::composeMessage(CheckErrMsgOperator::CDM_OVERLAP, number, {itemName}, message)) return;
    m_pReporter->createReport_XMLContents(object, Evaluation::Error, itemName, value, message);
}

void DmOverlapChecker::reportSerials(const char* number) const {
    StructMasterOperator* structure = getStructMasterOperator();
    if (m_targetList.empty() || structure == nullptr) return;
    const std::string item = m_pCheckerItems ? m_pCheckerItems->getValue("項目名") : std::string();
    std::unique_ptr<Properties> record = moldo::serialFinding(m_targetList.front(), *structure, item, number);
    MoldoUtils::DM_CH_Log("データチェック結果", PRIORITY_ERROR, record.get());
    record.release();
}
