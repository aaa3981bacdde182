// The base of every master operator: binds to a loaded master of its master number, keeps the
// single-writer rule, collects the record elements (every element of the target name after the
// template, which must sit in an "example" element), numbers them from 1 and adds, inserts and
// removes records while keeping its target list and the master's record list in step.
// Every refusal throws BrumeException: wrong or unloaded master, lock held by another
// operator, records not collected, record number 0 or past the end, a write on a read-only
// operator, a failed search after adding, a reference record that matches none.
#pragma once

#include <brume/MasterData.h>

#include <quenta/Xcs270XmlNode.h>
#include <quenta/Xcs270XmlNodeList.h>

#include <memory>
#include <string>
#include <vector>

class IMaster;
class MasterDataEx;
class XmlDOMDocument;

class IMasterOperator {
public:
    // A copy shares the target list with the original; the write lock stays with the operator
    // that took it.
    IMasterOperator(const IMasterOperator& other);
    IMasterOperator& operator=(const IMasterOperator&) = delete;

    // Gives the lock back; the master and its records stay.
    virtual ~IMasterOperator();
    // Collects the records; false when the master has no template in an "example" element.
    virtual bool initData();
    // Record i (from 1), carrying this operator's editable flag.
    virtual MasterData indexOf(unsigned int i);
    // The number of the first record with the same content, 0 when none.
    virtual unsigned int getIndexByData(const MasterData& data);
    virtual unsigned int getCount() const;
    // Hooks for subclasses that order their records; the base does nothing and answers 0.
    virtual unsigned int dataPosUp(MasterData& data);
    virtual unsigned int dataPosDown(MasterData& data);

protected:
    virtual XmlDOMDocument& getMasterDocument() const;
    // (Re)builds the target list and, when the master has no records yet, the record list.
    virtual bool findTarget();
    // A new list of every element of the target name, in document order (caller owns it).
    virtual Xcs270XmlNodeList* createTargetList();
    // The elements of that list gathered in one walk of the document.
    std::vector<Xcs270XmlNode> targetElements() const;

public:
    bool isEditable() const;
    // Removes record i; false when i is past the last record.
    bool removeData(unsigned int i);
    // Adds a new empty record at the end.
    MasterData appendData();
    // Places the record's element at the end (moving it when it is a record already); the
    // record's list passes to the master.
    MasterData appendData(MasterData& data);
    // A copy of the template with every parameter emptied, not inserted.
    Xcs270XmlNode createDataByExample();
    MasterData insertBeforeData(MasterData& newData, MasterData& refData);
    MasterData insertAfterData(MasterData& newData, MasterData& refData);
    std::string getMasterPath() const;

protected:
    IMasterOperator(IMaster* master, unsigned int masterNo, bool editable);
    // A copy of a record of another master's document, belonging to this master's document and
    // not yet placed; insert it with appendData or insertBeforeData/insertAfterData.
    MasterData importData(MasterData& data);
    IMaster& getMaster() const;
    // The master's records in order, as they are now: their addresses tell an operator that
    // keeps an index of them whether they are still the records it indexed.
    const std::vector<MasterDataEx*>& currentRecords() const;
    std::string& getTargetName();
    void setTargetName(const std::string& name);

private:
    std::vector<MasterDataEx*>& records() const;
    // The target list, collected again when the master has loaded another document since;
    // BrumeException when there is none.
    Xcs270XmlNodeList& targets() const;
    void requireEditable() const;
    void requireInsertable(const MasterData& data) const;
    static void eraseRecord(std::vector<MasterDataEx*>& list, const MasterDataEx* record);
    MasterData insertNextTo(MasterData& newData, MasterData& refData, bool after);
    // Record element i (from 1) of `list`, whose record is recs[i - 1]. The elements are taken
    // from the list in one pass and kept with the master's records, for every operator of the
    // master: a deep node list steps slowly and starts again after any change to the document,
    // and masters are asked record by record all the time. They are taken again when the
    // master's records are not those they were taken with (a reload starts a new record list).
    void forgetElements();
    // The shared elements stand for these records in order (kept so by every edit).
    bool elementsKnown(const std::vector<MasterDataEx*>& recs) const;
    Xcs270XmlNode elementAt(Xcs270XmlNodeList& list, const std::vector<MasterDataEx*>& recs, unsigned int i);
    // The master keeps its records plain (IMaster::setPlainAppends): every record is a list
    // without an element, and no edit reaches the document.
    bool plain() const;
    // A plain record holding the element's parameters and their attributes (each parameter
    // without its first child when `emptied`, as createDataByExample empties the template).
    static MasterDataEx* plainCopyOf(const Xcs270XmlNode& element, bool emptied = false);
    // A new plain record: the template's parameters, emptied, with their attributes; not yet in
    // the records.
    MasterDataEx* newPlainRecord();
    // A record with an element of the document (made from the template or imported) becomes
    // plain: its list stands for it, with the element's attributes; the element stays out.
    static void makePlain(MasterData& data);
    // A plain record may be placed: it is one of the records, or new and not yet placed.
    bool placeablePlain(const MasterData& data) const;
    MasterData appendPlain(MasterData& data);
    MasterData insertPlainNextTo(MasterData& newData, MasterData& refData, bool after);
    bool removePlain(unsigned int i);

    // The document the target list was taken from, kept alive as long as the list is.
    std::shared_ptr<XmlDOMDocument> m_targetDocument;
    std::shared_ptr<Xcs270XmlNodeList> m_targetList;
    // The example record (the list's first element), found with the list: each new record is
    // made from it.
    Xcs270XmlNode m_example;
    // The template as a plain record, made on the first plain append, while the document stays.
    std::shared_ptr<const MasterDataEx> m_plainTemplate;
    unsigned int m_masterNo;
    IMaster* m_pMaster;
    std::string m_targetName;
    bool m_bEditable;
};
