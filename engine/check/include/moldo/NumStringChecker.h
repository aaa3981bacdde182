// Check id 6: no value may begin with the digit "0" (a full-width zero is no digit here): "1",
// category "ゼロ埋め禁止チェック", evaluation Evaluation::Error.
#pragma once

#include <axiomet/IDataChecker.h>

#include <string>

class CheckerItems;

class NumStringChecker : public IDataChecker {
public:
    NumStringChecker(IRule* rule, CheckErrReporter* reporter);
    ~NumStringChecker() override;

    // False at once for a targeted object without XML data.
    bool check(IRoroz* object) const override;
    bool checkLeadingZero(IRoroz* object, const std::string& value) const;

private:
    mutable CheckerItems* m_pCheckerItems = nullptr;
    mutable std::string m_itemName;
};
