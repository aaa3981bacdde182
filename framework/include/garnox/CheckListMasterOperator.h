// The check list master (master 111): one "checkitem" record per check ID with its switch in
// "データ"; the values 1 and 3 switch the check on.
#pragma once

#include <brume/IMasterOperator.h>
#include <brume/MasterData.h>

class IMaster;

class CheckListMasterOperator : public IMasterOperator {
public:
    static const char* const CHL_CHECKID;
    static const char* const CHL_TARGET;
    static const char* const CHL_DATA;
    static const char* const CHL_DISP;
    static const char* const CHL_EXPLANATION;
    static const char* const CHL_CHECK_RID;

    // BrumeException for a missing or unloaded master, one that is not master 111, or, when
    // `editable`, one whose write lock another operator holds.
    CheckListMasterOperator(IMaster* master, bool editable);
    CheckListMasterOperator(const CheckListMasterOperator&) = delete;
    CheckListMasterOperator& operator=(const CheckListMasterOperator&) = delete;
    ~CheckListMasterOperator() override;

    // The first record whose "checkid" reads as the ID; a null record when none does.
    virtual MasterData getDataByCheckID(unsigned int checkID);
    // Whether the check has a record whose "データ" reads as 1 or 3.
    virtual bool isCheck(unsigned int checkID);
};
