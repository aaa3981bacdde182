// Check id 7 of the ordering documents: a decimal value between "数値下限" and "数値上限", both
// included: "1" above the upper bound, "2" below the lower one (formatted with the bound's
// text); category "数値範囲チェック", evaluation Evaluation::Error. A value of other characters than digits
// and ".", or an empty value or bound, fails unreported. The delivered data's check, over the
// object's record of the ordering documents.
#pragma once

#include <moldo/NumRangeChecker.h>

class DmNumRangeChecker : public NumRangeChecker {
public:
    DmNumRangeChecker(IRule* rule, CheckErrReporter* reporter);
    ~DmNumRangeChecker() override;
};
