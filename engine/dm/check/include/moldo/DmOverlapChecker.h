// A last checker of the ordering documents (exported for rule packs; the Dm driver makes none):
// values that must not repeat across the collected objects ("N", "2", whatever element they
// stand in), inside one object ("R", "3", naming the last value that repeats), and serial numbers
// ("S", "S+": a repeat "3"; no 1 among them "1"; "S+" a gap before their count "4"). Category
// "重複データチェック", evaluation Evaluation::Error. The serial-number findings name the first collected
// object and its kind's regulation and go to the ordering documents' check log; with no
// collected object there are none.
#pragma once

#include <axiomet/IDataLastChecker.h>

#include <list>
#include <memory>
#include <string>
#include <unordered_set>

class CheckerItems;
class DmRorozXmlData;
class StructMasterOperator;

class DmOverlapChecker : public IDataLastChecker {
public:
    DmOverlapChecker(IRule* rule, CheckErrReporter* reporter);
    ~DmOverlapChecker() override;

    // Every rule on one object; false when a rule failed or a targeted object has no XML data.
    bool check(IRoroz* object) const override;
    // Every collected object, then the serial-number tests of the first serial row ("1") and of
    // the first "S+" row ("4"); true.
    bool action() const override;

protected:
    virtual bool check_Overlap_Simple(IRoroz* object, const std::string& value, const std::string& itemName) const;
    virtual bool check_Overlap_Serial(IRoroz* object, const std::string& value, const std::string& itemName) const;
    virtual bool check_Overlap_Repeat(IRoroz* object, const std::string& itemName,
                                      std::list<std::string>& values) const;
    // Other type letters; passes here.
    virtual bool check_RuleOriginal(std::string type, IRoroz* object, const std::string& value,
                                    const std::string& itemName) const;
    virtual bool check_FirstNum() const;
    virtual bool check_NumContinue() const;
    // Appends the values of the element; their number.
    virtual unsigned int getElementValue(DmRorozXmlData* data, const std::string& type, const std::string& itemName,
                                         std::list<std::string>& values) const;
    // The operator over the rule's structure master, read once and kept; null when it cannot be
    // read.
    virtual StructMasterOperator* getStructMasterOperator() const;
    virtual bool OutputErrMsg_OverlapSerial(IRoroz* object, const std::string& itemName,
                                            const std::string& value) const;
    // Whether some entry, read as a whole number, is the text read as one.
    virtual bool isEqual(const std::list<std::string>& values, const std::string& value) const;

    mutable CheckerItems* m_pCheckerItems = nullptr;
    mutable std::string m_itemName;
    // The values met by "N" rules and the serial numbers, in arrival order, repeats included.
    mutable std::list<std::string> m_valueList;
    mutable std::list<std::string> m_serialList;
    mutable std::unique_ptr<StructMasterOperator> m_pStructMasterOperator;

private:
    void reportValue(IRoroz* object, const char* number, const std::string& itemName, const std::string& value) const;
    // The end-of-run finding of the current row, on the first collected object.
    void reportSerials(const char* number) const;

    // The lists above as sets, and the serial numbers as whole numbers.
    mutable std::unordered_set<std::string> m_values;
    mutable std::unordered_set<std::string> m_serialTexts;
    mutable std::unordered_set<long> m_serialNumbers;
};
