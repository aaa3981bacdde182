// Check id 7: a decimal value between "数値下限" and "数値上限", both included: "1" above the upper
// bound, "2" below the lower one (formatted with the bound's text); category "数値範囲チェック",
// evaluation Evaluation::Error. A value of other characters than digits and ".", or an empty value or
// bound, fails unreported. Rule packs derive from it and take their values elsewhere through
// getCheckTargValue; the order of the virtual operations is their contract.
#pragma once

#include <axiomet/IDataChecker.h>

#include <list>
#include <string>

class CheckerItems;

class NumRangeChecker : public IDataChecker {
public:
    NumRangeChecker(IRule* rule, CheckErrReporter* reporter);
    ~NumRangeChecker() override;

    // True when no value failed; true at once for a targeted object without XML data.
    bool check(IRoroz* object) const override;

protected:
    // The texts of the elements named m_itemName in the object's record; none without XML data.
    virtual void getCheckTargValue(IRoroz* object, std::list<std::string>& values) const;
    bool check_NumRange(IRoroz* object, const std::string& value, const std::string& upper,
                        const std::string& lower) const;

    mutable CheckerItems* m_pCheckerItems = nullptr;
    mutable std::string m_itemName;
};
