// Check id 2 of the soil tests: the engine's existence check, where a data folder (kind 5018)
// naming a boring exchange data file (element 1080) needs a boring record of that name (letter
// case ignored) in the delivery: "整合チェック" 4, Evaluation::Error, a file-composition finding.
#pragma once

#include <moldo/ExistChecker.h>
#include <win32/module.h>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

class RZ_EXPORT ExistBoringTestChecker : public ExistChecker {
public:
    ExistBoringTestChecker(IRule* rule, CheckErrReporter* reporter);
    ~ExistBoringTestChecker() override;

protected:
    bool checkFileExist(IRoroz* object) const override;
    // check_BoringFileExist on a data folder; other objects are left alone.
    void ProcVisitor(IRoroz* object) const override;
    // True; nothing calls it.
    virtual bool check_StListExist(IRoroz* object) const;
    // Reports a missing boring record; always true. BrumeException without the hierarchy manager.
    virtual bool check_BoringFileExist(IRoroz* folder) const;
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
