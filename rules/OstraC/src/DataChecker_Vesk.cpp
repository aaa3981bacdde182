#include <ostrac/DataChecker_Vesk.h>

#include <axiomet/AbstractIRule.h>
#include <rulepack/ClientScope.h>

#include <string>

namespace mlit_doboku_sekkei_indedvesk_h19_04 {

DataChecker_Vesk::DataChecker_Vesk(IRule* rule) : mlit_doboku_sekkei_inded_h16_06::DataChecker(rule) {}

DataChecker_Vesk::~DataChecker_Vesk() = default;

bool DataChecker_Vesk::action() {
    if (!IsValidateVesk()) return true;
    return RuleCheckerImpl::action();
}

bool DataChecker_Vesk::IsValidateVesk() {
    AbstractIRule* rule = getRule();
    return !rz::pack::isNoneTarget(rule == nullptr ? std::string() : rule->getControlName());
}

}  // namespace mlit_doboku_sekkei_indedvesk_h19_04
