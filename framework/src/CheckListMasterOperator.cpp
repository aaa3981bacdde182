#include <garnox/CheckListMasterOperator.h>
#include <garnox/RorozNumbers.h>

#include "MasterRecords.h"

const char* const CheckListMasterOperator::CHL_CHECKID = "checkid";
const char* const CheckListMasterOperator::CHL_TARGET = "対象";
const char* const CheckListMasterOperator::CHL_DATA = "データ";
const char* const CheckListMasterOperator::CHL_DISP = "表示";
const char* const CheckListMasterOperator::CHL_EXPLANATION = "説明";
const char* const CheckListMasterOperator::CHL_CHECK_RID = "realID";

CheckListMasterOperator::CheckListMasterOperator(IMaster* master, bool editable)
    : IMasterOperator(master, MASTER_CHECKLIST, editable) {
    setTargetName("checkitem");
}

CheckListMasterOperator::~CheckListMasterOperator() = default;

MasterData CheckListMasterOperator::getDataByCheckID(unsigned int checkID) {
    return garnox::firstRecord(
        *this, [&](const MasterData& record) { return garnox::paramNumber(record, CHL_CHECKID) == checkID; });
}

bool CheckListMasterOperator::isCheck(unsigned int checkID) {
    MasterData record = getDataByCheckID(checkID);
    if (record.isNull()) return false;
    const unsigned int value = garnox::paramNumber(record, CHL_DATA);
    return value == 1 || value == 3;
}
