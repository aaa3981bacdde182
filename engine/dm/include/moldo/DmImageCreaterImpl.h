// The engine's image builder of the ordering documents (role 15): what the medium image run asks
// of each management file's rule. The defaults build and place nothing; the working operations
// save a management XML, check a file against the medium's size, wait for the user while a file
// is missing and prune empty optional elements before a save. Message: "[%s]ファイルサイズが
// メディアサイズを超えています。" (607, image-read log); asks the worker 1143 for a missing file.
#pragma once

#include <moldo/IMAGE_ITEM.h>

#include <axiomet/IDmImageCreater.h>
#include <quenta/Xcs270XmlNode.h>

#include <cstdint>
#include <list>
#include <map>
#include <string>

class IRoroz;
class IThread;
class SchemaMasterOperator;
class XmlDOMDocument;

class DmImageCreaterImpl : public IDmImageCreater {
public:
    typedef std::map<std::string, std::list<std::string>> RasterMap;

    explicit DmImageCreaterImpl(IRule* rule);
    DmImageCreaterImpl(const DmImageCreaterImpl& other);
    DmImageCreaterImpl& operator=(const DmImageCreaterImpl& other);
    ~DmImageCreaterImpl() override;

    // The virtual operations keep this order: rule packs derive from the class.
    virtual bool createXMLData(IRoroz* object, XmlDOMDocument* document);
    // The object's data fragment in the intermediate work file; the base gives a null node.
    virtual Xcs270XmlNode createTNXData(IRoroz* object, XmlDOMDocument* document, bool flag);
    virtual Xcs270XmlNode createTNXData(IRoroz* object, bool flag);
    virtual bool setMakerInfo(XmlDOMDocument* document, unsigned int number);
    // The document with its document type and, when given, its style sheet, saved to the path;
    // false when it was not written.
    virtual bool saveXMLFile(XmlDOMDocument* document, const std::string& path, const std::string& dtdName,
                             const std::string& xslName);
    // Appends the object's entries and medium markers to the image list; `left` is the space
    // left on the current medium, carried from one object to the next.
    virtual bool setImageData(std::list<IMAGE_ITEM>& items, int64_t capacity, int64_t& left);
    // Bytes; 0 when the size cannot be read.
    virtual int64_t getFileSize(const std::string& path);
    virtual bool checkMediaSize(std::list<IMAGE_ITEM>& items);
    virtual bool setXMLFileSize(int64_t size);
    virtual int64_t getXMLFileSize();
    virtual bool setXMLFilePath(const std::string& path);
    virtual std::string getXMLFilePath();
    // True when the file exists; while it does not, the worker asks the user (1143 with the
    // answer), who may look again (4), give up on this file (3) or on every file (5), or go on
    // without it (any other answer). BrumeException without manager 17.
    virtual bool isFile(const std::string& path, unsigned int& answer);
    // False, logged with the object's name, when the file is larger than the medium.
    // BrumeException without manager 18.
    virtual bool checkFileSize(IRoroz* object, int64_t mediaSize, int64_t fileSize);
    virtual bool remakeXMLFile(XmlDOMDocument* document, IRoroz* object, unsigned int medium, unsigned int count);
    // Whether a management XML is made anew for each medium; the base says no.
    virtual bool remakeXML();
    virtual bool insertIndexInfo(std::list<IMAGE_ITEM>& items);
    virtual bool setThread(IThread* thread);
    // Removes every element of the name but the root; false when anything failed.
    virtual bool deleteNode(XmlDOMDocument* document, const std::string& name);
    // Removes the empty elements (no child node at all; never the root) of every optional item
    // of the rule's schema master; `number` only names the cache entry of the schema master read.
    // False when the schema master cannot be read (the document is then unchanged) or anything
    // failed.
    virtual bool deleteElement(XmlDOMDocument* document, unsigned int number);
    virtual std::string getImageName(IRoroz* object);
    virtual void setMapRaster(RasterMap raster);
    // Adds the entries of the builder's raster map that `raster` does not hold yet.
    virtual void getMapRaster(RasterMap& raster);

    void setXmlIRoroz(IRoroz* object);
    IRoroz* getXmlIRoroz();
    // Why the last placing was refused, for a person: the file and its size against the
    // medium's; empty when nothing was refused.
    const std::string& getRefusal() const { return m_refusal; }

private:
    void clearSchemaCache();
    // Removes the elements of the name that the test accepts, each once the walk has passed it.
    static void removeElements(XmlDOMDocument* document, const std::string& name, bool emptyOnly);

    RasterMap m_mapRaster;
    std::string m_xmlFilePath;
    int64_t m_xmlFileSize;
    IRoroz* m_xmlObject;
    IThread* m_thread;
    bool m_cancel;
    std::string m_refusal;
    // Operators the builder read, owned by it.
    std::map<unsigned int, SchemaMasterOperator*> m_schemaCache;
};
