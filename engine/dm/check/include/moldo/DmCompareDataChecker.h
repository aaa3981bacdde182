// Check id 8 of the ordering documents: relates two elements of a record by the row's "比較方法":
// "<", "<=", ">", ">=" as numbers, or as dates with "チェックタイプ" "T" ("1" to "4"), "E" the
// check item's value among the comparison item's values ("6"), "W" either entered ("5").
// Category "データ比較チェック", evaluation Evaluation::Error. The delivered data's check, over the object's
// record of the ordering documents.
#pragma once

#include <moldo/CompareDataChecker.h>

class DmCompareDataChecker : public CompareDataChecker {
public:
    DmCompareDataChecker(IRule* rule, CheckErrReporter* reporter);
    ~DmCompareDataChecker() override;
};
