// Check id 8: relates two elements of a record by the row's "比較方法": "<", "<=", ">", ">=" as
// numbers, or as dates with "チェックタイプ" "T" ("1" to "4", formatted with the names of the
// comparison and the check item), "E" the check item's value among the comparison item's values
// ("6"), "W" either entered ("5"). Category "データ比較チェック", evaluation Evaluation::Error; the report
// names the check item and its value. An unknown type logs the format checker's warning. Rule
// packs derive from it; the order of the virtual operations is their contract.
#pragma once

#include <axiomet/IDataChecker.h>

#include <string>

class CheckerItems;

class CompareDataChecker : public IDataChecker {
public:
    CompareDataChecker(IRule* rule, CheckErrReporter* reporter);
    ~CompareDataChecker() override;

    // True when no rule failed. An exception value of either item ends the check with true.
    bool check(IRoroz* object) const override;

protected:
    // One rule compared as numbers, membership or paired entry.
    virtual bool checkCompareDataCheck(IRoroz* object, const std::string& itemA, const std::string& itemB,
                                       const std::string& method) const;
    // One rule by its check type.
    virtual bool checkCompareDataCheck(IRoroz* object, const std::string& itemA, const std::string& itemB,
                                       const std::string& method, const std::string& type) const;
    // Two texts as numbers (their leading numbers; none is 0).
    virtual bool check_CompareData(const std::string& valueA, const std::string& valueB, const std::string& method) const;
    virtual bool check_CompareData(IRoroz* object, const std::string& itemA, const std::string& itemB,
                                   const std::string& method) const;
    // Reports a failed comparison; false when nothing could be reported.
    virtual bool OutputErrMsg_checkCompareDataCheck(IRoroz* object, const std::string& itemA,
                                                    const std::string& itemB, const std::string& method) const;
    virtual bool isExistAinB(IRoroz* object, const std::string& itemA, const std::string& itemB) const;
    virtual bool isEnteredAorB(IRoroz* object, const std::string& itemA, const std::string& itemB) const;
    // Two CCYY-MM-DD dates field by field; true when either is empty or not of that form.
    virtual bool checkCompareData_Date(const std::string& valueA, const std::string& valueB,
                                       const std::string& method) const;

    mutable CheckerItems* m_pCheckerItems = nullptr;

private:
    void report(IRoroz* object, const std::string& itemA, const std::string& message) const;
};
