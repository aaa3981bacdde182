// Reads and edits a schema master (master 101): the "項目" records of one management-file
// schema, found by item name, by section and by the special numbers an item carries, with their
// neighbours and siblings and the first non-top-level item of each section. Every query except
// isIncludeSpecial throws BrumeException while the records are not collected (initData), and
// the list forms throw it for an empty list of specials.
#pragma once

#include <brume/IMasterOperator.h>
#include <brume/MasterData.h>

#include <string>
#include <vector>

class IMaster;

class SchemaMasterOperator : public IMasterOperator {
public:
    static const char* const SCM_NAME;
    static const char* const SCM_PARENTNAME;
    static const char* const SCM_ATTRIBUTE;
    static const char* const SCM_DATATYPE;
    static const char* const SCM_REQUIRED;
    static const char* const SCM_DATALENGTH;
    static const char* const SCM_FORMAT;
    static const char* const SCM_INPUTTYPE;
    static const char* const SCM_APPEARANCE;
    static const char* const SCM_ROOT;
    static const char* const SCM_SECTION;
    static const char* const SCM_SPECIAL;
    static const char* const SCM_DEFAULT;
    static const char* const SCM_REPEAT;
    static const char* const SCM_EXAMPLE;
    static const char* const SCM_ITEMTYPE;
    static const char* const SCM_INPUTFORM;

    // The occurrence (SCM_APPEARANCE) lets the item repeat: "*" (2) or "+" (3).
    static bool isRepeatAppearance(unsigned int appearance);
    // The record's item repeats; false for a null record.
    static bool isRepeatElement(const MasterData& record);

    // BrumeException for a missing or unloaded master, one that is not master 101, or, when
    // `editable`, one whose write lock another operator holds.
    SchemaMasterOperator(IMaster* master, bool editable);
    ~SchemaMasterOperator() override;

    // The records next to the first record with the same content; null at either end or when
    // no record has that content.
    virtual MasterData getBeforeElement(const MasterData& data);
    virtual MasterData getAfterElement(const MasterData& data);
    // The first record that covers every listed special: as many "スペシャル" values equal to
    // listed numbers as the list has entries (repeats count).
    virtual MasterData getSpecialElement(const std::vector<unsigned int>& specials);
    // The first record that carries the special.
    virtual MasterData getSpecialElement(unsigned int special);
    virtual MasterData getEndElement();
    virtual MasterData getFirstElement();
    // The item name of the first record of the section found as by getElement; empty when none.
    virtual std::string getElementName(unsigned int section, const std::vector<unsigned int>& specials);
    virtual std::string getElementName(unsigned int section, unsigned int special);
    // The first record whose item name is `name`, byte for byte.
    virtual MasterData getElement(const std::string& name);
    virtual MasterData getElement(unsigned int section, const std::vector<unsigned int>& specials);
    virtual MasterData getElement(unsigned int section, unsigned int special);
    // Appends the records of the section (every record for section 0); answers out's size.
    virtual unsigned int getSection(unsigned int section, std::vector<MasterData>& out);
    // The nearest record before (after) the given one that has its section.
    virtual MasterData getBeforeSiblingElement(MasterData& data);
    virtual MasterData getAfterSiblingElement(MasterData& data);
    virtual bool isIncludeSpecial(MasterData& data, unsigned int special);
    // The template record, read-only.
    virtual MasterData getExampleElement() const;
    // Replaces out with the first record of each section that is not a top-level item;
    // answers out's size.
    virtual unsigned int getFileCreateTagList(std::vector<MasterData>& out);

protected:
    // The base's editing; true when it succeeds, BrumeException passed on with its text, false
    // for any other failure.
    virtual bool appendElement(MasterData& data);
    virtual bool insertBeforeElement(MasterData& newData, MasterData& refData);
    virtual bool insertAfterElement(MasterData& newData, MasterData& refData);

private:
    static unsigned int sectionOf(const MasterData& data);
    static bool covers(const MasterData& data, const std::vector<unsigned int>& specials);
    MasterData findSibling(MasterData& data, bool after);
};
