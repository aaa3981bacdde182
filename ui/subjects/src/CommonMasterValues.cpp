/*
 * Reads settings from the common master through an operator opened without editing.
 * commonMasterValues gathers the values of a target, a standard exception on the way becoming
 * false, and the other two functions use the last value gathered.
 */
#include <tarrow/CommonMasterValues.h>

#include <garnox/CommonFunction.h>
#include <garnox/CommonMasterOperator.h>
#include <garnox/RorozNumbers.h>

#include <cstdlib>
#include <exception>

namespace tarrow {

bool commonMasterValues(const std::string& target, std::vector<std::string>& values) {
    try {
        CommonMasterOperator common(CommonFunction::getCommonMaster(MASTER_COMMON), false);
        if (!common.initData()) return false;
        std::vector<MasterData> records;
        common.getData(records, target, "");
        // Appends, so entries the caller already had stay in front.
        for (const MasterData& record : records) values.push_back(record.getParam(CommonMasterOperator::DRT_DATA).toString());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool lastCommonNumber(const std::string& target, int& value) {
    std::vector<std::string> values;
    // On failure the caller's value stays untouched, so a default set beforehand survives.
    if (!commonMasterValues(target, values) || values.empty()) return false;
    value = std::atoi(values.back().c_str());
    return true;
}

std::string commonWebAddress(const std::string& target) {
    std::vector<std::string> values;
    if (!commonMasterValues(target, values) || values.empty()) return std::string();
    const std::string& address = values.back();
    // rfind at position 0 tests the prefix only, and case counts.
    if (address.rfind("https://", 0) == 0 || address.rfind("http://", 0) == 0) return address;
    return std::string();
}

}  // namespace tarrow
