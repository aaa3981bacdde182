// Check id 3 of the soil tests of December 2008: July 2003's checks and the serial rule of test
// folders. A test folder numbered "000" (the item name's length, "000" from its fourth byte) may
// lie only in a data folder whose record has no 試料番号; each such folder is reported once per
// "E" row that targets data folders, as message 7 of "命名チェック" naming the folder.
#pragma once

#include <pedrela/NamingBoringTestChecker.h>

namespace mlit_doboku_kouji_BORING_TEST_H20_08 {

class RZ_EXPORT NamingBoringTestChecker : public mlit_doboku_kouji_BORING_TEST_H15_07::NamingBoringTestChecker {
public:
    NamingBoringTestChecker(IRule* rule, CheckErrReporter* reporter);
    ~NamingBoringTestChecker() override;

    // The folder-name, serial and engine's naming checks all run; true only when all passed.
    bool check(IRoroz* object) const override;

protected:
    // True for any other kind; false for a data folder without a record. BrumeException without
    // the hierarchy manager.
    virtual bool checkFolderNameRenban(IRoroz* object) const;
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H20_08
