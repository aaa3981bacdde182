/*
 * Selects records of a master by target and, where given, by condition. getData walks the records
 * through getCount and indexOf and reads their parameters under the DRT_ names defined here.
 */
#include <brume/IMaster.h>
#include <garnox/CommonMasterOperator.h>

#include "OwnMasterNumber.h"

#include <list>

const char* const CommonMasterOperator::DRT_TARGET = "対象";
const char* const CommonMasterOperator::DRT_CONDITION = "条件";
const char* const CommonMasterOperator::DRT_DATA = "データ";
const char* const CommonMasterOperator::DRT_DISP = "表示";

CommonMasterOperator::CommonMasterOperator(IMaster* master, bool editable)
    : IMasterOperator(master, ownMasterNumber(master), editable) {
    setTargetName("masteritem");
}

CommonMasterOperator::CommonMasterOperator(const CommonMasterOperator& other) = default;

CommonMasterOperator::~CommonMasterOperator() = default;

// Appends to out without clearing it, and returns how many records this call added, not the size
// of out.
unsigned int CommonMasterOperator::getData(std::vector<MasterData>& out, const std::string& target,
                                           const std::string& condition) {
    unsigned int appended = 0;
    const unsigned int count = getCount();
    // Record numbers start at 1, so count itself is a valid index.
    for (unsigned int i = 1; i <= count; ++i) {
        MasterData record = indexOf(i);
        if (!(record.getParam(DRT_TARGET) == target)) continue;
        // An empty condition takes each record of the target; otherwise one equal item in the
        // record's condition list is enough.
        bool taken = condition.empty();
        if (!taken) {
            std::list<MasterItem> conditions;
            record.getParam(DRT_CONDITION, conditions);
            for (const MasterItem& item : conditions) {
                if (item == condition) {
                    taken = true;
                    break;
                }
            }
        }
        if (taken) {
            out.push_back(record);
            ++appended;
        }
    }
    return appended;
}
