// Check id 108, a last checker: the count a record declares ("項目名") must equal the number of
// non-empty occurrences of the counted element ("比較対象項目名") in the same record: "1" formatted
// with the counted element's name, category "ファイル総数チェック", evaluation Evaluation::Error.
#pragma once

#include <axiomet/IDataLastChecker.h>

class CheckerItems;

class RegisterFileNumChecker : public IDataLastChecker {
public:
    RegisterFileNumChecker(IRule* rule, CheckErrReporter* reporter);
    ~RegisterFileNumChecker() override;

    bool check(IRoroz* object) const override;
    bool action() const override;

private:
    mutable CheckerItems* m_pCheckerItems = nullptr;
};
