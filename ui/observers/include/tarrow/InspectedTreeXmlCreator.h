// The inspection view of a medium read in registration mode, written into the work area's "HOKAN"
// folder: collect mirrors the thumbnails ("~THU" → "JPG") and first-page metafiles ("~PRA(P1)" →
// "EMF") of "WORK"; createXml writes "inspected_tree.xml" (one item per folder, management-data
// and file node of the view) and, for every folder node that holds files, its folder attribute
// file "<FOLDER>_<nnnn>.xml". Every file is written aside and renamed into place.
#pragma once

#include <map>
#include <string>

class IRoroz;
class ViewNode;
class XmlDOMDocument;
class Xcs270XmlNode;

class InspectedTreeXmlCreator {
public:
    InspectedTreeXmlCreator();
    virtual ~InspectedTreeXmlCreator();

    // True; BrumeException without the work-area manager.
    bool collect();
    // True when "inspected_tree.xml" was saved.
    bool createXml();

    const std::string& getHokanPath() const { return m_hokanPath; }

protected:
    bool walkInspectionView(XmlDOMDocument& document, Xcs270XmlNode& topList);
    bool appendEntryItem(XmlDOMDocument& document, Xcs270XmlNode& topList, ViewNode* node, const std::string& type);
    bool appendFolderItem(XmlDOMDocument& document, Xcs270XmlNode& topList, ViewNode* node);
    std::string getTopFolderName(IRoroz* object);
    bool mirrorThumbnails(const std::string& source, const std::string& target);
    std::string writeFolderAttrXml(ViewNode* node, std::string& folderName);

private:
    Xcs270XmlNode placeItem(XmlDOMDocument& document, Xcs270XmlNode& topList, ViewNode* node);
    void remember(ViewNode* node, const Xcs270XmlNode& item);
    // The work-area object paths by object id, read once per writing.
    void indexObjectPaths();
    std::string relativeToWork(const std::string& path) const;

    std::map<ViewNode*, Xcs270XmlNode*> m_nodeMap;
    std::map<unsigned int, std::string> m_objectPaths;
    std::string m_workFolder;
    std::string m_hokanPath;
    std::string m_workPath;
    int m_attrCount = 1;
    bool m_thumbDel = false;
};
