// The folder attribute file of one folder of the inspection view ("<FOLDER>_<nnnn>.xml" in the
// work area's "HOKAN"): one item per file node of the folder with its thumbnail and first-page
// metafile copies, its management-data items, path, size and date, and its related files.
#pragma once

#include <set>
#include <string>

class IRoroz;
class MasterData;
class ViewNode;
class XmlDOMDocument;
class Xcs270XmlNode;

// Whether a schema-master record is shown among an item's management data.
bool isShownSchemaItem(MasterData& record);

class InspectedTreeAttrXmlCreateor {
public:
    // `workPath`: the work path in upper case.
    explicit InspectedTreeAttrXmlCreateor(const std::string& workPath, const std::string& workFolder = std::string());
    virtual ~InspectedTreeAttrXmlCreateor();

    // "<folder>_<counter, four digits>.xml"; empty when the folder's first file node is not in a
    // delivery folder (or there is none).
    std::string makeAttrFileName(ViewNode* folder, int counter);
    std::string findTopFolderName(ViewNode* folder);
    std::string getAttrFolderName() const { return m_folderName; }
    // Written aside and renamed into place; false when anything failed (no file then).
    bool writeAttrXml(const std::string& path, ViewNode* folder);
    bool appendNodeItem(XmlDOMDocument& document, ViewNode* node);
    // The first real file related to the object, searched through sub-objects; null when none.
    // An object met twice is not searched again.
    IRoroz* findRelatedRealFile(IRoroz* object);
    std::string toStoragePath(const std::string& path);
    bool appendInfo(XmlDOMDocument& document, Xcs270XmlNode& list, const std::string& name, const std::string& value);
    bool appendRefFile(XmlDOMDocument& document, Xcs270XmlNode& list, IRoroz* object);

private:
    IRoroz* findRelatedRealFile(IRoroz* object, std::set<IRoroz*>& visited);
    // The mirrored copy of a work-area file in HOKAN, "~THU" or "~PRA" as "JPG" or "EMF"; empty
    // when there is no copy.
    std::string mirroredPath(const std::string& path, const char* from, const char* to);

    std::string m_workPath;
    std::string m_workFolder;
    std::string m_folderName;
};
