// Check id 5 of the soil tests: the engine's fixed-value check, where for the types "F" and "F+"
// the items "試験コード" (a field of some line of the code master), "規格番号" and "基準番号" (on one
// line with the record's test code, element 1112) are the pack's own: "固定データチェック" 3 and 4
// (with the item), Evaluation::Error, reported here. Other items are the engine's.
#pragma once

#include <moldo/FixedDataChecker.h>
#include <win32/module.h>

#include <string>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

class RZ_EXPORT FixedBoringTestDataChecker : public FixedDataChecker {
public:
    FixedBoringTestDataChecker(IRule* rule, CheckErrReporter* reporter);
    ~FixedBoringTestDataChecker() override;

protected:
    bool check_FixedDataInFile(IRoroz* object, const std::string& value, const std::string& file,
                               const std::string& source) const override;
    bool check_FixedDataInSameFile(IRoroz* object, const std::string& value, const std::string& file,
                                   const std::string& source) const override;
    // Whether the value is a whole field of a line of the master file (below the master folder).
    virtual bool check_RuleA(const std::string& value, const std::string& fileName) const;
    // Whether the value shares a line with the object's test code; true when the code is on none.
    virtual bool check_RuleB(IRoroz* object, const std::string& value, const std::string& fileName) const;
    // The row of the item (without regard to case); -1 and false for none.
    virtual bool isRuleCheck(const std::string& item, int& row) const;

private:
    // The pack's rows, or nothing (false) for the engine's.
    bool checkByRule(IRoroz* object, const std::string& value, const std::string& file, bool& passed) const;
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
