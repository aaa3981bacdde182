// One parsed management XML file of a delivery: the document (owned), the record element of
// each delivery object by object id, and the file's path, checksum and size. Records' values are
// read by object id and element name. serialize marks each record element with the system's
// "dennoobjectid" attribute for the work-area cache (after stripping any such attribute the
// delivered file carried, so a medium cannot forge links); deserialize links the marked elements
// of a cached document back to their objects (BrumeException without the object manager).
// keepOnDisk writes the marked document to its cache and frees it, keeping the records' values
// in a compact table: the value reads answer from it, and whatever asks for the document or a
// record element loads the cache again.
#pragma once

#include <quenta/Xcs270XmlElementTable.h>
#include <quenta/Xcs270XmlFilter.h>
#include <quenta/Xcs270XmlNode.h>

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class XmlDOMDocument;

class ControlXmlFile {
public:
    static const char* const OBJECTID_ATTRIBUTE;

    ControlXmlFile();
    // A copy would delete the one document twice.
    ControlXmlFile(const ControlXmlFile&) = delete;
    ControlXmlFile& operator=(const ControlXmlFile&) = delete;
    virtual ~ControlXmlFile();

    // Takes the document over; a document held before is deleted with the record elements
    // that belonged to it.
    virtual bool setDomData(XmlDOMDocument* document);
    virtual XmlDOMDocument* getDomData();
    // Deletes the document and forgets its record elements.
    virtual bool deleteDomData();
    virtual bool hasDomData();
    virtual bool setDataNode(unsigned int id, const Xcs270XmlNode& node);
    // The null node for an id without record.
    virtual Xcs270XmlNode getDataNode(unsigned int id);
    // The attribute of the first element of that name in the object's record; empty when any
    // of them is missing.
    virtual std::string getData(unsigned int id, const std::string& tag, const std::string& attribute);
    // Appends the text of every element of that name in the record. True, list unchanged, for
    // an id without record; false for an empty tag or a null record.
    virtual bool getData(unsigned int id, const std::string& tag, std::list<std::string>& values);
    // The text of the first element of that name in the record; empty when there is none.
    virtual std::string getData(unsigned int id, const std::string& tag);
    virtual bool serialize();
    virtual bool deserialize();
    virtual std::string getPath() const;
    // The setters answer the former value.
    virtual uint32_t setHash(uint32_t hash);
    virtual int64_t setSize(int64_t size);
    virtual std::string setPath(std::string path);
    virtual uint32_t getHash() const;
    virtual int64_t getSize() const;

    // Writes the document to `cachePath` as serialize marks it and frees it; the values of its
    // records stay readable. False, with the document kept, when it cannot be written.
    bool keepOnDisk(const std::string& cachePath);
    // Whether the document lies in its cache only.
    bool isOnDisk() const { return !m_cachePath.empty(); }
    // The documents other than its own that hold elements of its records (a pack may link a
    // record to the element of another management file).
    std::vector<const void*> foreignDocuments() const;
    // The document in memory, as an identity to compare with foreignDocuments; null without one.
    const void* documentIdentity() const;

private:
    // Loads the document that keepOnDisk wrote and links its records again; false when it cannot.
    bool loadFromDisk();
    // Where a record's elements are searched: the record element, or its parent when the
    // record element holds text rather than elements.
    Xcs270XmlNode searchStart(unsigned int id, const std::string& tag, bool& known);
    static Xcs270XmlNode searchStartOf(const Xcs270XmlNode& record);
    // The same start as a row of the table while the document lies on disk; npos for none.
    uint32_t tableStart(unsigned int id, const std::string& tag, bool& known) const;

    XmlDOMDocument* m_document;
    std::map<uint32_t, Xcs270XmlNode> m_nodes;
    // While the document lies on disk: its cache, and each record's search start in the table
    // (npos for a record without element).
    std::string m_cachePath;
    std::unique_ptr<Xcs270XmlElementTable> m_table;
    std::vector<std::pair<uint32_t, uint32_t>> m_rows;  // by id
    std::string m_path;
    uint32_t m_hash;
    int64_t m_size;
};

// Shows exactly the elements that carry the "dennoobjectid" attribute.
class ObjectIDXFilter : public Xcs270XmlFilter {
public:
    ~ObjectIDXFilter() override;
    short acceptNode(const Xcs270XmlNode& node) override;
};
