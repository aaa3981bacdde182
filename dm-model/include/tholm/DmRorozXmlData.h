// Role bit 32 of an ordering-documents object: the record's data in a small XML document of its
// own, laid out from one section of the schema master of the record's guideline (found through
// manager 19, then manager 4, by schema key or RorozID). Values are read and written by element
// name, by record element and child, and by position among repeated values; repeated groups
// are added and removed with their children from the schema. Saved as "SectionType" and
// "SchemaKeyType"; the document itself is not part of the object frame.
#pragma once

#include <garnox/IRorozCoreRole.h>

#include <brume/MasterData.h>

#include <quenta/Xcs270XmlNode.h>
#include <quenta/Xcs270XmlNodeList.h>

#include <list>
#include <string>
#include <vector>

class IMaster;
class SchemaMaster;
class SchemaMasterOperator;
class XmlDOMDocument;

class DmRorozXmlData : public IRorozCoreRole {
public:
    DmRorozXmlData(ROROZ_TYPE type, IRoroz* core);
    explicit DmRorozXmlData(ROROZ_TYPE type);
    // The document moves with the object: the source is left without one.
    DmRorozXmlData(DmRorozXmlData&& other) noexcept;
    DmRorozXmlData& operator=(DmRorozXmlData&& other) noexcept;
    DmRorozXmlData(const DmRorozXmlData&) = delete;
    DmRorozXmlData& operator=(const DmRorozXmlData&) = delete;
    ~DmRorozXmlData() override;

    bool writeFields(garnox::FieldSink& sink) override;
    bool deserialize(void* node) override;

    // A new, owned document laid out from the schema (createDefaultXml).
    virtual bool initData();
    // Asks manager 19 anew on every call, then manager 4 when it knows none, and keeps the
    // answer; null when neither knows one. BrumeException when a manager is missing.
    virtual SchemaMaster* getSchemaMaster();
    virtual IMaster* getIMaster();
    // An empty key makes the look-up ask by the object's RorozID.
    virtual void setSchemaMaster(SchemaMaster* master, const std::string& schemaKey);
    // BrumeException before initData.
    virtual XmlDOMDocument& getXmlDocument();

    // By record element: the `index`-th element named `name` in document order (from 0) and
    // its direct children named `child`. False (empty) when there is no such record element.
    virtual bool setData(const std::string& name, unsigned int index, const std::string& child,
                         const std::list<std::string>& values);
    virtual bool setData(const std::string& name, unsigned int index, const std::string& child,
                         const std::string& value);
    // By path: the document's named values.
    virtual bool setData(const std::string& name, const std::list<std::string>& values);
    virtual bool setData(const std::string& name, const std::string& value);
    virtual bool setRepeatData(const std::string& name, int position, const std::string& value);
    virtual bool setRepeatData(const std::string& name, unsigned int index, int position, const std::string& child,
                               const std::string& value);
    virtual bool getData(const std::string& name, unsigned int index, const std::string& child,
                         std::list<std::string>& values);
    virtual std::string getData(const std::string& name, unsigned int index, const std::string& child);
    virtual bool getData(const std::string& name, std::list<std::string>& values);
    virtual std::string getData(const std::string& name);
    // For each name what getData(name) answers here, read in one walk of the document.
    std::vector<std::string> getData(const std::vector<std::string>& names);
    // A named value read and then written with one search: the element getData(name) reads and
    // setData(name, value) writes, as a handle that serves one operation of its caller and is
    // never kept (anything else that runs meanwhile may change or replace the document). The
    // null node when there is none; a value read or written at the null node is read or written
    // by its name.
    Xcs270XmlNode dataElement(const std::string& name);
    // For each name its element as dataElement finds it, from one walk of the document.
    std::vector<Xcs270XmlNode> dataElements(const std::vector<std::string>& names);
    std::string dataAt(const Xcs270XmlNode& element, const std::string& name);
    bool setDataAt(const Xcs270XmlNode& element, const std::string& name, const std::string& value);
    virtual std::string getRepeatData(const std::string& name, int position);
    virtual std::string getRepeatData(const std::string& name, unsigned int index, int position,
                                      const std::string& child);

    // Repeated groups.
    virtual bool getCompositeElement(const std::string& name, Xcs270XmlNodeList& list);
    virtual unsigned int getCompositeElementCount(const std::string& name);
    // Names compare ignoring ASCII letter case.
    virtual bool isRepeatData(std::string name);
    virtual bool isCompositeData(std::string name);
    // A new group with its children from the schema, after the last group of that name (index
    // -1) or after the last group below the index-th parent element; a null node when the
    // schema cannot be used or there is no place for it.
    virtual Xcs270XmlNode createCompositeElement(const std::string& name, int index);
    virtual void createCompositeChild(const std::vector<MasterData>& records, Xcs270XmlNode node);
    // Removes the last group below the index-th parent (-1: the last parent) and answers what
    // followed it, or its parent; the last group of a parent is never removed (null node).
    virtual Xcs270XmlNode removeCompositeElement(const std::string& name, int index);

    virtual bool createDefaultXml();
    virtual bool setSectionType(unsigned int type);
    virtual unsigned int getSectionType();
    virtual bool isMatchSection(unsigned int type);

    // Null before initData.
    XmlDOMDocument* getXmlDataDocument();

    static bool createSectionXml(SchemaMaster* master, unsigned int section, XmlDOMDocument* document);
    static bool createSectionXml(SchemaMasterOperator& schema, SchemaMaster* master, unsigned int section,
                                 XmlDOMDocument* document);

private:
    Xcs270XmlNode recordElement(const std::string& name, unsigned int index);
    Xcs270XmlNodeList elementsByTagName(const std::string& name);
    bool hasDocument();
    void dropDocument();

    unsigned int m_sectionType;
    SchemaMaster* m_schemaMaster;
    std::string m_schemaKey;
    XmlDOMDocument* m_document;
    bool m_ownsDocument;
};
