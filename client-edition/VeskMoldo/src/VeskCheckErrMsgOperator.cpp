#include <veskmoldo/VeskCheckErrMsgOperator.h>

const char* const VeskCheckErrMsgOperator::CDM_ZUMENNAME = "図面名チェック";
const char* const VeskCheckErrMsgOperator::CDM_REGISTERFILENUM = "ファイル総数チェック";
const char* const VeskCheckErrMsgOperator::CDM_FILECOMPARE = "ファイル比較チェック";

VeskCheckErrMsgOperator::VeskCheckErrMsgOperator(IMaster* master) : CheckErrMsgOperator(master) {}

VeskCheckErrMsgOperator::~VeskCheckErrMsgOperator() = default;
