// Check id 1 of the soil tests: the engine's overlap check, where a data-sheet exchange data file
// (kind 5032) gives one value per row, and the type "B" wants a value once per data folder
// ("重複データチェック" 2 with the item, on the second file, Evaluation::Error). Other kinds are the engine's.
#pragma once

#include <moldo/OverlapChecker.h>
#include <win32/module.h>

#include <string>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

class RZ_EXPORT BoringTestOverlapChecker : public OverlapChecker {
public:
    BoringTestOverlapChecker(IRule* rule, CheckErrReporter* reporter);
    ~BoringTestOverlapChecker() override;

    // Every row on an exchange data file; the engine's check on other kinds. False when a rule
    // failed or the file has no XML data.
    bool check(IRoroz* object) const override;

protected:
    // "B" by check_BoringTestCheck; other types the engine's.
    bool check_RuleOriginal(std::string type, IRoroz* object, const std::string& value,
                            const std::string& element) const override;
    // False for an empty value, a file outside any data folder, or a repeat within its folder
    // (letter case significant), which it reports.
    virtual bool check_BoringTestCheck(IRoroz* object, const std::string& value, const std::string& element) const;
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
