// One master file held as an XML document: its master type, the path it was loaded from, a
// loaded flag, the write lock that at most one editable operator holds, and the list of
// records that the operators collect from it and share.
// A copy is a second handle on the same master data: it shares the document, the record list
// and the write lock with the original, so nothing is deleted twice.
#pragma once

#include <brume/MASTER_TYPE.h>

#include <quenta/XMLERROR_TYPE.h>
#include <quenta/Xcs270XmlNode.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

class IMasterOperator;
class MasterDataEx;
class XmlDOMDocument;

class IMaster {
public:
    explicit IMaster(MASTER_TYPE type);
    IMaster(const IMaster& other);
    IMaster& operator=(const IMaster& other);

    virtual ~IMaster();
    // Reads the file into a new document. A reload drops the records collected from the former
    // document (operators collect them again). False when the file cannot be read or parsed:
    // the master is then not loaded and holds no document; getLoadError gives the parser's
    // first message.
    virtual bool load(const std::string& path, bool keepPath);
    // Writes the document to the kept path after clearing the file's read-only mark. False
    // without a kept path or a document, or when writing fails (the file is then unchanged).
    virtual bool save();
    virtual std::string& getPath();
    virtual MASTER_TYPE getType() const;
    virtual bool isLoad();
    // Takes the lock for `op` when it is free; answers whether `op` holds it.
    virtual bool getLock(IMasterOperator* op);
    // Frees the lock when `op` holds it; answers whether it did.
    virtual bool unLock(IMasterOperator* op);
    // The master holds at least one collected record.
    virtual bool isData();
    // The record list that every operator of the master shares, and a count of the changes to
    // its records (appended, inserted, moved, removed, or their elements taken again): a load
    // starts another list. An index taken of the records stands for them while the handle still
    // locks to the list it was taken with and the count is the same.
    std::weak_ptr<const void> recordListHandle() const;
    unsigned long recordChanges() const;

    // The parser's first message of the last failed load; empty after a successful one.
    const XMLERROR_TYPE& getLoadError() const;
    // Whether the master keeps its records plain (a list of parameters without an element, see
    // MasterDataEx), for a master held in memory only: the operators collect the document's
    // records as plain copies and append plain ones, so that an append is a constant amount of
    // work and no edit reaches the document, which is only read (a save would hold none of the
    // edits: it refuses while the master holds a plain record). Kept across loads; off by default.
    void setPlainAppends(bool plain);
    bool hasPlainAppends() const;
    // Loads the file for a master held in memory only, keeping no path and its records plain
    // (setPlainAppends is turned on). When it holds the document of that file still as it is on
    // disk (the same file, size and times), the document is kept, since no edit of plain records
    // reaches it, and only the records start again from it; so is the document that another master
    // of this thread loaded plain from that file as it still is. Otherwise, and in its answer, as
    // load.
    bool loadPlain(const std::string& path);

protected:
    // The document; BrumeException when none is held.
    virtual XmlDOMDocument& getMasterDocument();
    void setPath(const std::string& path);

private:
    friend class IMasterOperator;

    // Owns its records.
    struct RecordList {
        RecordList() = default;
        RecordList(const RecordList&) = delete;
        RecordList& operator=(const RecordList&) = delete;
        ~RecordList();
        std::vector<MasterDataEx*> records;
        // The record elements in order, each with the record it was taken with, shared by
        // every operator of the master (see IMasterOperator::elementAt); empty until asked.
        std::vector<Xcs270XmlNode> elements;
        std::vector<const MasterDataEx*> elementRecords;
        std::string elementsTarget;
        unsigned long changes = 0;
        // Operators of one master on several threads collect the records and take the elements
        // under it; edits need the master's lock besides.
        std::mutex collecting;
    };

    std::shared_ptr<IMasterOperator*> m_lockHolder;
    MASTER_TYPE m_type;
    bool m_loaded;
    std::shared_ptr<XmlDOMDocument> m_document;
    std::string m_path;
    std::shared_ptr<RecordList> m_records;
    XMLERROR_TYPE m_loadError;
    bool m_plainAppends = false;
    // What loadPlain read: the file and its stamp (empty after any other load).
    std::string m_plainFrom;
    std::string m_plainStamp;
};
