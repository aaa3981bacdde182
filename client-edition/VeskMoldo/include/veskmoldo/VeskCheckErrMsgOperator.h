// The client error-message master ("conf/Vesk_ERRORMSG.XML", master 402) read through the check
// message layout, and the names of the three client checks, the categories of its records.
#pragma once

#include <garnox/CheckErrMsgOperator.h>

class VeskCheckErrMsgOperator : public CheckErrMsgOperator {
public:
    static const char* const CDM_ZUMENNAME;
    static const char* const CDM_REGISTERFILENUM;
    static const char* const CDM_FILECOMPARE;

    // The caller opens the master and keeps it while the operator lives.
    explicit VeskCheckErrMsgOperator(IMaster* master);
    ~VeskCheckErrMsgOperator() override;
};
