// Check id 5: the values of a record's items must be among the permitted values of the row's
// "チェックタイプ": "M" the "固定データ" list, "M+" the list or the range "数値下限"-"数値上限", "X" every
// comma-separated piece in the list ("1"); "S" the list when another item has the condition value
// ("6"); "F", "F+", "FKW", "FKW+", "Y" the lines of a list file of the master folder ("2", with
// "定義元"); "P" at least one value of the item in the list ("9", with the list). Messages of
// category "固定データチェック", evaluation Evaluation::Error. Rule packs derive from it; the order of the
// virtual operations is their contract.
#pragma once

#include <axiomet/IDataChecker.h>

#include <string>
#include <vector>

class CheckerItems;

class FixedDataChecker : public IDataChecker {
public:
    FixedDataChecker(IRule* rule, CheckErrReporter* reporter);
    ~FixedDataChecker() override;

    // checkSub for every row; true when every row was.
    bool check(IRoroz* object) const override;
    // The current row; false for an object without XML data or a failed value.
    virtual bool checkSub(IRoroz* object) const;

protected:
    // Tests the value by its type and reports a failure.
    virtual bool checkFixedDataCheck(IRoroz* object, const std::string& value, const std::string& type) const;
    virtual bool check_FixedData(IRoroz* object, const std::string& value, const std::vector<std::string>& list) const;
    virtual bool check_FixedDataComma(IRoroz* object, const std::string& value,
                                      const std::vector<std::string>& list) const;
    // The list-file tests; `file` is the row's "ファイル", a path under the master folder.
    virtual bool check_FixedDataInFile(IRoroz* object, const std::string& value, const std::string& file,
                                       const std::string& source) const;
    virtual bool check_FixedDataInSameFile(IRoroz* object, const std::string& value, const std::string& file,
                                           const std::string& source) const;
    virtual bool check_FixedDataInFileIgnoreWidthChar(IRoroz* object, const std::string& value,
                                                      const std::string& file, const std::string& source) const;
    virtual bool check_FixedDataInSameFileIgnoreWidthChar(IRoroz* object, const std::string& value,
                                                          const std::string& file, const std::string& source) const;
    virtual bool check_FixedDataCommaInSameFileIgnoreWidthChar(IRoroz* object, const std::string& value,
                                                               const std::string& file,
                                                               const std::string& source) const;
    virtual bool check_FixedRangeData(IRoroz* object, const std::string& value, const std::string& upper,
                                      const std::string& lower) const;
    virtual bool check_Condition(IRoroz* object, const std::string& conditionItem,
                                 const std::string& conditionData) const;
    virtual void createErrMsg(IRoroz* object, const std::string& type, const std::string& value,
                              const std::string& argument) const;

    // The row being checked and its item name, for the reports and for derived checkers.
    mutable CheckerItems* m_pCheckerItems = nullptr;
    mutable std::string m_itemName;
};
