// Check id 3 of the soil tests: the engine's naming check and, for a data folder (kind 5018), the
// folder-name rule: a name of eight characters must end in "A" (an existing borehole). The first
// name that breaks it is reported as message 7 of "命名チェック" (Evaluation::Error, an XML-contents report
// naming the item and the name; an empty message when the error-message master cannot be read)
// and ends that check.
#pragma once

#include <moldo/NamingChecker.h>
#include <win32/module.h>

#include <string>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

class RZ_EXPORT NamingBoringTestChecker : public NamingChecker {
public:
    NamingBoringTestChecker(IRule* rule, CheckErrReporter* reporter);
    ~NamingBoringTestChecker() override;

    // Both checks run; true only when both passed.
    bool check(IRoroz* object) const override;

protected:
    // True for any other kind; false for a data folder without a record.
    virtual bool checkFolderName(IRoroz* object) const;
    // False only for a value of exactly eight characters whose eighth is not "A".
    virtual bool checkFolderA(const std::string& value) const;
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
