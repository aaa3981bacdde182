// What every version of check id 8 of the core photographs does, by the table of item pairs that
// the version gives (see BoringPicComparison): the parameter rows run through the table, the
// related value compared by the check master's method, name and number against the boring's. The
// versions' CompareBoringPicDataChecker classes derive from it with their tables; a later version
// replaces single operations.
#pragma once

#include <nuklaa/BoringPicComparison.h>

#include <moldo/CompareDataChecker.h>
#include <win32/module.h>

#include <string>

namespace mlit_doboku_kouji_BORING_PIC_H15_07 {

class RZ_EXPORT BoringPicCompareChecker : public CompareDataChecker {
public:
    // The table lives as long as the checker (the versions' tables are static).
    BoringPicCompareChecker(IRule* rule, CheckErrReporter* reporter, const BoringPicComparison::Table& pairs);
    ~BoringPicCompareChecker() override;

    // False only when a targeted photograph has no record.
    bool check(IRoroz* object) const override;

protected:
    // The kind of the record the pair compares with; BoringPicComparison::kNoRule for another pair.
    virtual unsigned int isRuleCheck(const std::string& checkItem, const std::string& comparedItem) const;
    virtual bool ruleCheck(IRoroz* object, const std::string& checkItem, const std::string& comparedItem,
                           const std::string& method, unsigned int ruleValue) const;
    virtual bool checkBoringName(IRoroz* object) const;
    virtual bool chekuBoringConsecutiveNumbers(IRoroz* object) const;

    friend class BoringPicComparison;

private:
    const BoringPicComparison::Table& m_pairs;
};

}  // namespace mlit_doboku_kouji_BORING_PIC_H15_07
