// Check id 4: the text form of the values of a record's items by the row's "チェックタイプ": "D" a
// date ("1" form, "2" no such date), "T" a time ("3", "4"), "I", "I-", "II-" an integer of
// "桁数" digits ("5"), "R", "R+", "R-" decimal places ("6", "7", "8"), "Z" and "S" a length ("9"),
// "G" a length range ("10"), "X" signed limits on both parts ("11"), "A" upper-case alphanumerics
// ("12"). Messages of category "書式チェック", evaluation Evaluation::Error; an unknown type is a warning in
// the system log. Rule packs derive from it; the order of the virtual operations is their contract.
#pragma once

#include <moldo/CheckMessage.h>

#include <axiomet/IDataChecker.h>

#include <initializer_list>
#include <string>
#include <vector>

class CheckerItems;

class FormatChecker : public IDataChecker {
public:
    FormatChecker(IRule* rule, CheckErrReporter* reporter);
    ~FormatChecker() override;

    // True when no value failed; false at once for an object without XML data.
    bool check(IRoroz* object) const override;

protected:
    virtual bool check_Date(IRoroz* object, const std::string& value) const;
    virtual bool check_Time(IRoroz* object, const std::string& value) const;
    virtual bool check_Integer(IRoroz* object, const std::string& value, const std::string& digits,
                               const std::string& type) const;
    virtual bool check_RealNum_Fixed(IRoroz* object, const std::string& value, const std::string& digits) const;
    virtual bool check_RealNum_Fixed2(IRoroz* object, const std::string& value, const std::string& digits) const;
    virtual bool check_RealNum_Over(IRoroz* object, const std::string& value, const std::string& digits) const;
    virtual bool check_RealNum(IRoroz* object, const std::string& value, const std::string& digits) const;
    virtual bool check_RealNum2(IRoroz* object, const std::string& value, const std::string& digits) const;
    // Never reports: check reports its failures through OutputErrMsg_check_RealNum_Fixed3.
    virtual bool check_RealNum_Fixed3(IRoroz* object, const std::string& value, const std::string& digits) const;
    // "±" (or nothing), integer digits "." fraction digits.
    virtual bool getFigureSizeFromMaster(std::string& sign, unsigned int& intDigits, unsigned int& fracDigits,
                                         const std::string& digits) const;
    virtual bool OutputErrMsg_check_RealNum_Fixed3(IRoroz* object, const std::string& value,
                                                   const std::string& digits) const;
    virtual bool check_StrNum(IRoroz* object, const std::string& value, const std::string& digits) const;
    virtual bool check_isalnum(IRoroz* object, const std::string& value) const;

    // The rows of check: with `splitFileNames`, a value of an item whose name holds "ファイル名" and
    // that holds one "|" is checked by its part before the "|"; with `numericSizeOnly`, a "桁数"
    // that does not begin with a number counts as missing.
    bool checkRows(IRoroz* object, bool splitFileNames, bool numericSizeOnly) const;
    // The date test of check_Date; a day below 1 fails only when `dayFromOne`.
    bool checkDate(IRoroz* object, const std::string& value, bool dayFromOne) const;

    // A type of a derived checker: true when it knows `type`, with `passed` false when a value of
    // the row failed. `values` are all of the item's, in document order (empty and excepted ones
    // too). The engine knows no type of its own here: false.
    virtual bool checkOwnType(IRoroz* object, const std::string& type, const std::vector<std::string>& values,
                              CheckerItems& row, bool& passed) const;

    // The message step and the report of a failed value; false when master 7 cannot be read.
    bool reportFailure(IRoroz* object, const std::string& value, const char* number,
                       std::initializer_list<CheckMessage::Value> values) const;

    // The row being checked and its item name, for the reports and for derived checkers.
    mutable CheckerItems* m_pCheckerItems = nullptr;
    mutable std::string m_itemName;

private:
    // The three decimal-place types: the places after the only "." compared by `passes`.
    template <class Compare>
    bool checkPlaces(IRoroz* object, const std::string& value, const std::string& digits, const char* number,
                     Compare passes) const;
};
