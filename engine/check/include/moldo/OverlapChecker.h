// Check id 1, a last checker: values that must not repeat across the objects of a reading run
// ("N", "2"), inside one object ("R", "3"), and serial numbers ("S", "S+": a repeat "3"; no 1
// among them "1"; "S+" a gap before their count "4"). Category "重複データチェック", evaluation
// Evaluation::Error. The serial-number findings name the first collected object and its kind's regulation.
// Rule packs derive from it; the order of the virtual operations is their contract.
#pragma once

#include <axiomet/IDataLastChecker.h>
#include <garnox/CheckerItems.h>

#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class Properties;
class RorozXmlData;
class StructMasterOperator;

// One value met by an "N" rule.
struct OverlapRecord {
    unsigned int rorozID = 0;
    std::string element;
    std::string value;
};

class OverlapChecker : public IDataLastChecker {
public:
    OverlapChecker(IRule* rule, CheckErrReporter* reporter);
    ~OverlapChecker() override;

    // Every collected object, then the serial-number tests; true.
    bool action() const override;
    // Every rule on one object; false when a rule failed or the object has no XML data.
    bool check(IRoroz* object) const override;

protected:
    virtual bool check_Overlap_Simple(IRoroz* object, const std::string& value, const std::string& element) const;
    virtual bool check_Overlap_Serial(IRoroz* object, const std::string& value, const std::string& element) const;
    virtual bool check_Overlap_Repeat(IRoroz* object, const std::string& element, std::list<std::string>& values) const;
    // Other type letters; nothing here.
    virtual bool check_RuleOriginal(std::string type, IRoroz* object, const std::string& value,
                                    const std::string& element) const;
    virtual bool check_FirstNum() const;
    virtual bool check_NumContinue() const;
    virtual unsigned int getElementValue(RorozXmlData* data, const std::string& type, const std::string& element,
                                         std::list<std::string>& values) const;
    // A new operator over the rule's structure master for the caller (the member when set); null
    // when it cannot be read.
    virtual StructMasterOperator* getStructMasterOperator() const;
    virtual bool OutputErrMsg_OverlapSerial(IRoroz* object, const std::string& element, const std::string& value) const;

    mutable std::list<std::unique_ptr<OverlapRecord>> m_recordList;
    mutable std::list<std::string> m_serialList;
    mutable CheckerItems* m_pCheckerItems = nullptr;
    mutable std::string m_itemName;
    std::unique_ptr<StructMasterOperator> m_pStructMasterOperator;

private:
    // Whether some serial number, read as atol reads it, is `number`.
    bool isEqual(long number) const;
    void reportSerials(const char* number) const;
    void reportValue(IRoroz* object, const char* number, const std::string& element, const std::string& value) const;

    // The lists above, indexed: (element, value) pairs of "N" rules, serial texts, and serial
    // numbers as atol reads them.
    mutable std::unordered_map<std::string, std::unordered_set<std::string>> m_recorded;
    mutable std::unordered_set<std::string> m_serialTexts;
    mutable std::unordered_set<long> m_serialNumbers;
};

namespace moldo {

// The end-of-run finding of the serial-number rules ("1" no 1 among them, "4" a gap), a check
// record of the first collected object: "CheckType" "2", "ObjectID", "メディア番号" (with the
// medium role), "ファイル名" (the regulation of its kind), the row's item name, an empty content,
// Evaluation::Error and the message of category "重複データチェック" as it stands (empty when master 7
// cannot be read).
std::unique_ptr<Properties> serialFinding(IRoroz* first, StructMasterOperator& structure, const std::string& item,
                                          const char* number);

inline bool isSerialType(const std::string& type) { return type == "S" || type == "S+"; }

// The end-of-run walk of an overlap check: `firstNumber` at the first serial row, then
// `continuous` at the first "S+" row, each with that row as `row`.
template <class FirstNumber, class Continuous>
void runSerialRules(const std::vector<CheckerItems*>& rows, CheckerItems*& row, FirstNumber firstNumber,
                    Continuous continuous) {
    for (CheckerItems* current : rows) {
        if (!isSerialType(current->getValue("チェックタイプ"))) continue;
        row = current;
        firstNumber();
        break;
    }
    for (CheckerItems* current : rows) {
        if (current->getValue("チェックタイプ") != "S+") continue;
        row = current;
        continuous();
        break;
    }
}

// One row's values on one object by the check type: "R" the whole list to `repeat`, else each
// value to `simple` ("N"), `serial` ("S", "S+") or `original` (any other type). False when one
// failed.
template <class Repeat, class Simple, class Serial, class Original>
bool checkOverlapValues(const std::string& type, std::list<std::string>& values, Repeat repeat, Simple simple,
                        Serial serial, Original original) {
    if (type == "R") return repeat(values);
    bool result = true;
    for (const std::string& value : values) {
        bool passed = true;
        if (type == "N") {
            passed = simple(value);
        } else if (isSerialType(type)) {
            passed = serial(value);
        } else {
            passed = original(value);
        }
        if (!passed) result = false;
    }
    return result;
}

}  // namespace moldo
