// Check id 5 of the ordering documents: the values of a record's items must be among the
// permitted values of the row's "チェックタイプ": "M" the "固定データ" list, "M+" the list or the
// range "数値下限"-"数値上限" ("1"); "F", "F+", "FKW", "FKW+" the lines of a value file of the master
// folder ("2", with "定義元"); "S" the list when another item has the condition value ("6"). Any
// other type passes. Category "固定データチェック", evaluation Evaluation::Error. The delivered data's check
// without its further types.
#pragma once

#include <moldo/FixedDataChecker.h>

class DmFixedDataChecker : public FixedDataChecker {
public:
    DmFixedDataChecker(IRule* rule, CheckErrReporter* reporter);
    ~DmFixedDataChecker() override;

    // The current row; a row of a type outside the table passes every value.
    bool checkSub(IRoroz* object) const override;

protected:
    bool checkFixedDataCheck(IRoroz* object, const std::string& value, const std::string& type) const override;
};
