// Check id 13: elements that belong together are filled in together. An empty "チェックタイプ":
// "項目名" and "チェック対象項目名" must both be entered ("1" with those names). "D": in every
// occurrence of the "項目名" group, "チェック対象項目名" and "比較対象項目名" are both entered or both
// empty ("1" with those names; one such report per check). Category "ペア入力チェック", evaluation
// Evaluation::Error, the group's name as the item and an empty value.
#pragma once

#include <axiomet/IDataChecker.h>

class CheckerItems;

class PairInputChecker : public IDataChecker {
public:
    PairInputChecker(IRule* rule, CheckErrReporter* reporter);
    ~PairInputChecker() override;

    // False when something was reported, or at once when a target has no XML data, control file
    // or record, or the message master cannot be read.
    bool check(IRoroz* object) const override;

private:
    mutable CheckerItems* m_pCheckerItems = nullptr;
};
