// Check id 8 of the soil tests: the engine's comparison check, where eleven pairs of a data
// folder's record (item A) and of the boring record or boring exchange data file its element 1080
// names (item B) are the pack's own. Rows 0 and 2-9 compare A with B of the boring record without
// regard to case; row 1 wants every 試料番号 of the folder's 試験情報 among the 試料採取_試料番号 of
// the boring exchange data file (validated in memory against the pack's BED0201.DTD); row
// 10's dates compare as byte strings. Findings: "データ比較チェック" 7 with item B, Evaluation::Error, reported
// here, so the engine adds none. Every other pair is the engine's.
#pragma once

#include <moldo/CompareDataChecker.h>
#include <win32/module.h>

#include <string>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

class RZ_EXPORT CompareBoringTestDataChecker : public CompareDataChecker {
public:
    CompareBoringTestDataChecker(IRule* rule, CheckErrReporter* reporter);
    ~CompareBoringTestDataChecker() override;

protected:
    // The order hook: row 10 by ruleCheckC, rows 0-9 pass, other pairs the engine's.
    bool check_CompareData(const std::string& valueA, const std::string& valueB, const std::string& method) const override;
    using CompareDataChecker::check_CompareData;
    // The existence hook: rows 0-9 report their own finding and answer true (false only for an
    // object without XML data); row 10 leaves the dates to the order hook; other pairs the engine's.
    bool isExistAinB(IRoroz* object, const std::string& itemA, const std::string& itemB) const override;

    // The first row of the pair (without regard to case); -1 and false for none.
    virtual bool isRuleCheck(const std::string& itemA, const std::string& itemB, int& row) const;
    // A of the folder's record equals B of the boring record; true when the rule does not apply.
    virtual bool ruleCheckA(IRoroz* object, const std::string& itemA, const std::string& itemB) const;
    // Reports each sample number missing in the boring exchange data file; false only for an
    // object without XML data.
    virtual bool ruleCheckB(IRoroz* object, const std::string& itemA, const std::string& itemB) const;
    // The values as byte strings by "<", "<=", ">", ">=" (letter case of the operator ignored);
    // false for any other operator.
    virtual bool ruleCheckC(const std::string& valueA, const std::string& valueB, const std::string& method) const;
    // Ten bytes of "-0123456789" with "-" at 4 and 7 (CCYY-MM-DD).
    virtual bool isDataFormat(const std::string& text) const;
    virtual const std::string getBoringDataDTDFileName() const;
    virtual bool copyFile(const std::string& source, const std::string& target) const;
    virtual bool deleteFile(const std::string& path) const;
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
