#include <ostraa/CommonIndexXmlDataChecker.h>

#include <brume/MasterData.h>
#include <garnox/SchemaMasterOperator.h>

#include <cstdlib>
#include <string>

namespace mlit_doboku_sekkei_inded_h13_08 {

namespace {
// Special codes of the elements whose characters are free text of the guideline's code lists.
const int kExemptFirst = 1017;
const int kExemptLast = 1067;
}  // namespace

CommonIndexXmlDataChecker::CommonIndexXmlDataChecker(IRule* rule, CheckErrReporter* reporter)
    : CommonXmlDataChecker(rule, reporter), m_bCharCheck(true) {}

CommonIndexXmlDataChecker::~CommonIndexXmlDataChecker() = default;

bool CommonIndexXmlDataChecker::checkCharData(IRoroz* object, const std::string& item, const std::string& value,
                                              unsigned int dataLength, unsigned int inputType,
                                              MasterData& record) const {
    const std::string special = record.getParam(SchemaMasterOperator::SCM_SPECIAL);
    const int code = std::atoi(special.c_str());
    if (code >= kExemptFirst && code <= kExemptLast) m_bCharCheck = false;
    const bool result = CommonXmlDataChecker::checkCharData(object, item, value, dataLength, inputType, record);
    m_bCharCheck = true;
    return result;
}

bool CommonIndexXmlDataChecker::checkDataExpChar(IRoroz* object, const std::string& item, const std::string& value,
                                                 unsigned int inputType) const {
    if (!m_bCharCheck) return true;
    return CommonXmlDataChecker::checkDataExpChar(object, item, value, inputType);
}

bool CommonIndexXmlDataChecker::checkProhibitionChar(IRoroz* object, const std::string& item,
                                                     const std::string& value) const {
    if (!m_bCharCheck) return true;
    return CommonXmlDataChecker::checkProhibitionChar(object, item, value);
}

}  // namespace mlit_doboku_sekkei_inded_h13_08
