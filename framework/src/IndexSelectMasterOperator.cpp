/*
 * Finds the first index record whose target and first two conditions equal the arguments and
 * returns its data text, or an empty string if there is none.
 */
#include <garnox/IndexSelectMasterOperator.h>

#include "MasterRecords.h"

#include <iterator>
#include <list>

const std::string IndexSelectMasterOperator::INS_INDEX_D = "INDEX_D.XML";
const std::string IndexSelectMasterOperator::INS_INDEX_C = "INDEX_C.XML";

IndexSelectMasterOperator::IndexSelectMasterOperator(IMaster* master, bool editable)
    : CommonMasterOperator(master, editable) {}

IndexSelectMasterOperator::~IndexSelectMasterOperator() = default;

std::string IndexSelectMasterOperator::getSpecSelection(const std::string& target, const std::string& condition1,
                                                        const std::string& condition2) {
    MasterData record = garnox::firstRecord(*this, [&](const MasterData& candidate) {
        if (garnox::paramText(candidate, DRT_TARGET) != target) return false;
        const std::list<MasterItem> conditions = garnox::paramValues(candidate, DRT_CONDITION);
        // Conditions are compared by position, so this test must come before std::next reaches for
        // the second value. Values after the second are ignored.
        if (conditions.size() < 2) return false;
        return conditions.front() == condition1 && *std::next(conditions.begin()) == condition2;
    });
    return record.isNull() ? std::string() : garnox::paramText(record, DRT_DATA);
}
