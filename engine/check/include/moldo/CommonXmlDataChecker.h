// Check id 0, the standard check of a management-file record: every value of every shown element
// of the record's schema section must be filled in when required ("1"), fit the data length
// ("2", with the length), be of the input type ("3", with the type's text) and hold no prohibited
// character ("4", with the characters found). Messages of category "共通チェック", evaluation
// Evaluation::Error. Rule packs derive from it; the order of the virtual operations is their contract.
#pragma once

#include <moldo/CheckMessage.h>

#include <axiomet/IDataChecker.h>
#include <quenta/Xcs270XmlNode.h>

#include <functional>
#include <initializer_list>
#include <list>
#include <unordered_map>
#include <memory>
#include <string>
#include <vector>

class CharDataChecker;
class MasterData;

namespace moldo {
class RecordData;
}

class CommonXmlDataChecker : public IDataChecker {
public:
    CommonXmlDataChecker(IRule* rule, CheckErrReporter* reporter);
    ~CommonXmlDataChecker() override;

    // True when nothing failed, also for an object without XML data; false when a value failed
    // or the schema master cannot be read.
    bool check(IRoroz* object) const override;

protected:
    // False, reporting "1", when a required value is empty. The input form is for overrides.
    virtual bool checkRequired(IRoroz* object, const std::string& item, const std::string& value,
                               unsigned int required, unsigned int inputForm) const;
    // Occurrence kinds 2 and 3.
    virtual bool isRepeatData(unsigned int occurrence) const;
    virtual bool isRequired(IRoroz* object, unsigned int required, const std::string& item,
                            const std::string& value) const;
    // "データ型" not 0 and "基準項目" not 2.
    virtual bool isShowElement(MasterData& record) const;
    // Length, type and prohibited characters, all three; the record is for overrides.
    virtual bool checkCharData(IRoroz* object, const std::string& item, const std::string& value,
                               unsigned int dataLength, unsigned int inputType, MasterData& record) const;
    virtual bool checkDataLenChar(IRoroz* object, const std::string& item, const std::string& value,
                                  unsigned int dataLength) const;
    virtual bool checkDataExpChar(IRoroz* object, const std::string& item, const std::string& value,
                                  unsigned int inputType) const;
    // Full-width digits and Latin letters are prohibited.
    virtual bool checkProhibitionChar(IRoroz* object, const std::string& item, const std::string& value) const;
    // Full-width digits and Latin letters are allowed.
    virtual bool checkProhibitionCharIgnoreDCode(IRoroz* object, const std::string& item,
                                                 const std::string& value) const;
    virtual bool _checkProhibitionChar(IRoroz* object, const std::string& item, const std::string& value,
                                       bool allowFullWidthAlnum) const;
    // False for a code listed under "無効チェックタイプ".
    virtual bool isCheckType(const std::string& code) const;
    // The values of the item under parents named like the parent of its first occurrence in
    // the object's record; answers their number (0 on any failure).
    virtual unsigned int getParentRepeatData(IRoroz* object, const std::string& item,
                                             std::list<std::string>& values) const;

    // getParentRepeatData's search below the element that holds the object's record: the values
    // of the item under parents named like the parent of its first occurrence; the elements of
    // the last searched record are kept by name. Answers the number of values (0 on any failure).
    unsigned int valuesUnderFirstParent(const Xcs270XmlNode& top, const std::string& item,
                                        std::list<std::string>& values) const;
    // The same, the elements `absent` answers true for left out as if the record did not hold
    // them (before the first parent is chosen).
    unsigned int valuesUnderFirstParent(const Xcs270XmlNode& top, const std::string& item,
                                        std::list<std::string>& values,
                                        const std::function<bool(const Xcs270XmlNode&)>& absent) const;

    // The steps of check, for standard checks that choose their definitions otherwise.
    // Keeps the names of the shown items of `definitions` when none are kept yet; false when
    // they must be read and there are none.
    bool keepShownItems(const std::shared_ptr<const std::vector<MasterData>>& definitions) const;
    bool hasShownItems() const { return !m_showElements.empty(); }
    // The excluded check types, those of parameter row 0.
    void readDisabledTypes() const;
    // Shown the record's values of a kept item (`repeated`: an item of occurrence 2 or 3), which
    // it may change: the values judged are those it leaves.
    typedef std::function<void(const std::string& item, bool repeated, std::vector<std::string>& values)> AdjustValues;
    // The judgement of the record's values of each shown, kept item of the definitions but
    // attributes: a repeated item's values from the record (the first required and of its kind,
    // the others of their kind), another item's by getParentRepeatData (each required and of its
    // kind); without `fromRecord`, no value but those `adjust` gives. False when a value failed.
    bool checkItems(IRoroz* object, const moldo::RecordData& data, std::vector<MasterData> definitions,
                    const AdjustValues& adjust, bool fromRecord = true) const;

private:
    // What the check reads of one definition besides what the virtual operations read.
    struct ItemNumbers;
    // Which definitions of a schema section the checker's class shows.
    struct ShownItems;
    // checkItems, with the numbers of each definition and whether it is shown given (read from
    // it where null).
    bool checkItemsWith(IRoroz* object, const moldo::RecordData& data, std::vector<MasterData>& definitions,
                        const std::vector<ItemNumbers>* numbers, const std::vector<char>* shown,
                        const AdjustValues& adjust, bool fromRecord) const;

    // Reports one finding of category "共通チェック"; nothing when master 7 cannot be read.
    void report(IRoroz* object, const std::string& item, const std::string& value, const char* number,
                std::initializer_list<CheckMessage::Value> values) const;

    // Filled at the first check: one checker serves one schema section.
    mutable std::list<std::string> m_showElements;
    std::unique_ptr<CharDataChecker> m_charChecker;
    mutable std::vector<std::string> m_disabledTypes;
    // The elements of the record last searched by getParentRepeatData, by name: a record's items
    // are all searched in one check.
    mutable Xcs270XmlNode m_indexedRecord;
    mutable std::unordered_map<std::string, std::vector<Xcs270XmlNode>> m_recordElements;
};
