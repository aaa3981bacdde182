/*
 * Finds inspection elements by item name or by section, and can empty the whole master.
 */
#include <garnox/GarnoxException.h>
#include <garnox/InspectElementMasterOperator.h>
#include <garnox/RorozNumbers.h>

#include "MasterRecords.h"

const char* const InspectElementMasterOperator::IEM_NAME = "項目名";
const char* const InspectElementMasterOperator::IEM_SECTION = "セクション";
const char* const InspectElementMasterOperator::IEM_SHOW = "表示フラグ";
const char* const InspectElementMasterOperator::IEM_SORT = "ソート";

InspectElementMasterOperator::InspectElementMasterOperator(IMaster* master, bool editable)
    : IMasterOperator(master, MASTER_INSPECT_ELEMENT, editable) {
    setTargetName("elementdata");
}

InspectElementMasterOperator::~InspectElementMasterOperator() = default;

MasterData InspectElementMasterOperator::getElement(const std::string& name) {
    return garnox::firstRecordWith(*this, IEM_NAME, name);
}

// Appends to the vector without clearing it and returns its whole size: two records passed in and
// three matches give 5.
unsigned int InspectElementMasterOperator::getSection(unsigned int section, std::vector<MasterData>& records) {
    garnox::walkRecords(*this, [&](const MasterData& record) {
        if (garnox::paramNumber(record, IEM_SECTION) == section) records.push_back(record);
        return true;
    });
    return static_cast<unsigned int>(records.size());
}

bool InspectElementMasterOperator::removeAll() {
    while (getCount() > 0) {
        // Records count from 1, so removing the first each time is unaffected by the rest moving
        // up. A failed removal throws, which keeps the loop from running forever; removals already
        // made stay.
        if (!removeData(1)) throw GarnoxException("InspectElementMasterOperator::removeAllで失敗");
    }
    return true;
}
