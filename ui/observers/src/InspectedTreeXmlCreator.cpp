#include <tarrow/InspectedTreeXmlCreator.h>

#include <tarrow/InspectedTreeAttrXmlCreateor.h>

#include "InspectedTreeParts.h"

#include <brume/BrumeException.h>
#include <brume/FileInfoGetter.h>
#include <brume/ManagerAccess.h>
#include <brume/StringUtil.h>
#include <garnox/CommonFunction.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/TreeNode.h>
#include <garnox/ViewHierarchy.h>
#include <garnox/ViewHierarchyManager.h>
#include <garnox/ViewNode.h>
#include <garnox/ViewNodeIterator.h>
#include <garnox/ViewNodeKindFilter.h>
#include <garnox/WorkAreaManager.h>
#include <quenta/XmlDOMDocument.h>
#include <quenta/XmlDocumentFactory.h>
#include <quenta/Xcs270XmlDocument.h>

#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/path.h>
#include <win32/profile.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <set>

namespace {

bool sameNoCase(const std::string& a, const std::string& b) {
    return rz::upperPath(a) == rz::upperPath(b);
}

// The text after the last dot.
std::string extensionOf(const std::string& name) {
    const size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

using inspectedtree::appendText;

}  // namespace

InspectedTreeXmlCreator::InspectedTreeXmlCreator() = default;

InspectedTreeXmlCreator::~InspectedTreeXmlCreator() {
    for (auto& entry : m_nodeMap) delete entry.second;
}

bool InspectedTreeXmlCreator::collect() {
    WorkAreaManager* workArea = brume::findActiveManager<WorkAreaManager>(MANAGER_WORKAREA);
    if (workArea == nullptr) throw BrumeException("作業領域マネージャが存在しません。");
    const MasterItem* path = workArea->getProperties().findProperty("WorkPath");
    m_workFolder = path != nullptr ? path->toString() : std::string();
    m_workPath = rz::upperPath(m_workFolder);
    m_hokanPath = CommonFunction::getJoinPath(m_workFolder, "HOKAN");
    if (!FileInfoGetter::isExist(m_hokanPath)) CommonFunction::createFolder(m_hokanPath);

    m_thumbDel = false;
    // the storage-registration program's settings lie beside it, in the application folder
    const std::string settings = rz::join(rz::join(rz::applicationFolder(), "Wendle"), "Wendle.ini");
    if (FileInfoGetter::isExist(settings)) {
        char value[1024] = {0};
        GetPrivateProfileString("opt", "ThumbDel", "0", value, sizeof value, settings.c_str());
        m_thumbDel = std::atoi(value) == 1;
    }
    mirrorThumbnails(CommonFunction::getJoinPath(m_workFolder, "WORK"), m_hokanPath);
    return true;
}

bool InspectedTreeXmlCreator::mirrorThumbnails(const std::string& source, const std::string& target) {
    WIN32_FIND_DATAA data;
    HANDLE search = FindFirstFileA(rz::join(source, "*").c_str(), &data);
    if (search == INVALID_HANDLE_VALUE) return false;
    do {
        const std::string name = data.cFileName;
        const std::string from = rz::join(source, name);
        if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            if (name == "." || name == "..") continue;
            const std::string to = rz::join(target, name);
            if (CommonFunction::createFolder(to) || FileInfoGetter::isExist(to)) mirrorThumbnails(from, to);
            continue;
        }
        const std::string extension = extensionOf(name);
        const bool thumbnail = sameNoCase(extension, "~THU");
        if (!thumbnail && !sameNoCase(extension, "~PRA(P1)")) continue;
        const std::string copyName = thumbnail ? replaceAll(name, "~THU", "JPG") : replaceAll(name, "~PRA(P1)", "EMF");
        const std::string to = rz::join(target, copyName);
        SetFileAttributesA(from.c_str(), FILE_ATTRIBUTE_NORMAL);
        if (!CopyFileA(from.c_str(), to.c_str(), FALSE)) continue;
        if (m_thumbDel) {
            DeleteFileA(from.c_str());
            DeleteFileA(replaceAll(from, ".~THU", ".~IMG(P1)").c_str());
        }
        SetFileAttributesA(to.c_str(), FILE_ATTRIBUTE_NORMAL);
    } while (FindNextFileA(search, &data));
    FindClose(search);
    return true;
}

bool InspectedTreeXmlCreator::createXml() {
    const std::string target = CommonFunction::getJoinPath(m_hokanPath, "inspected_tree.xml");
    try {
        std::unique_ptr<XmlDOMDocument> document(XmlDocumentFactory::createDocument());
        if (!document || !document->createDocument("inspected_tree")) return false;
        document->setStyleSheet("inspected_tree.xsl");
        Xcs270XmlDocument& xml = document->getDocument();
        Xcs270XmlNode root = xml.getDocumentElement();
        Xcs270XmlNode top = xml.createElement("item_list");
        root.appendChild(top);
        for (auto& entry : m_nodeMap) delete entry.second;
        m_nodeMap.clear();
        indexObjectPaths();
        walkInspectionView(*document, top);
        // the save writes aside and renames: a failed save keeps the former file
        return document->save(target, true);
    } catch (const std::exception&) {
        return false;
    }
}

void InspectedTreeXmlCreator::indexObjectPaths() {
    m_objectPaths.clear();
    WorkAreaManager* workArea = brume::findActiveManager<WorkAreaManager>(MANAGER_WORKAREA);
    if (workArea == nullptr) return;
    WorkAreaManager::WorkAreaObjectList files;
    workArea->getAllFileList(&files);
    // the last object of an id decides, as a walk to the list's end would
    for (const WorkAreaManager::WorkAreaObject* file : files) m_objectPaths[file->objectID] = file->path;
}

bool InspectedTreeXmlCreator::walkInspectionView(XmlDOMDocument& document, Xcs270XmlNode& topList) {
    m_attrCount = 1;
    try {
        ViewHierarchyManager& views = brume::activeManager<ViewHierarchyManager>(MANAGER_VIEW_HIERARCHY);
        ViewHierarchy* view = views.getView(ViewHierarchy::INSPECTION_VIEW);
        if (view == nullptr || view->getRoot() == nullptr) return false;
        const std::set<ViewNode::NodeKind> kinds = {ViewNode::KIND_XML, ViewNode::KIND_FOLDER, ViewNode::KIND_OTHERS,
                                                    ViewNode::KIND_USERFOLDER, ViewNode::KIND_GROUP};
        ViewNodeKindFilter filter(kinds, true);
        ViewNodeIterator nodes(view->getRoot(), true, &filter);
        for (ViewNode* node = nodes.getNext(); node != nullptr; node = nodes.getNext()) {
            const uint32_t kind = node->getNodeKind();
            if (kind & ViewNode::KIND_XML) {
                appendEntryItem(document, topList, node, "xml");
            } else if (kind & ViewNode::KIND_GROUP) {
                appendEntryItem(document, topList, node, "file");
            } else if (kind & (ViewNode::KIND_FOLDER | ViewNode::KIND_OTHERS | ViewNode::KIND_USERFOLDER)) {
                appendFolderItem(document, topList, node);
            }
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

Xcs270XmlNode InspectedTreeXmlCreator::placeItem(XmlDOMDocument& document, Xcs270XmlNode& topList, ViewNode* node) {
    Xcs270XmlDocument& xml = document.getDocument();
    Xcs270XmlNode item = xml.createElement("item");
    auto parent = m_nodeMap.find(node->getParentNode());
    if (parent == m_nodeMap.end()) {
        topList.appendChild(item);
    } else if (parent->second->getValue() == "item") {
        Xcs270XmlNode list = xml.createElement("item_list");
        parent->second->appendChild(list);
        *parent->second = list;
        list.appendChild(item);
    } else {
        parent->second->appendChild(item);
    }
    return item;
}

void InspectedTreeXmlCreator::remember(ViewNode* node, const Xcs270XmlNode& item) {
    auto found = m_nodeMap.find(node);
    if (found != m_nodeMap.end()) {
        *found->second = item;
    } else {
        m_nodeMap[node] = new Xcs270XmlNode(item);
    }
}

std::string InspectedTreeXmlCreator::relativeToWork(const std::string& path) const {
    // a path outside the work area has no place relative to it
    std::string relative;
    if (!inspectedtree::pathBelow(path, m_workPath, relative)) return std::string();
    return replaceAll(relative, "\\", "/");
}

bool InspectedTreeXmlCreator::appendEntryItem(XmlDOMDocument& document, Xcs270XmlNode& topList, ViewNode* node,
                                              const std::string& type) {
    Xcs270XmlNode item = placeItem(document, topList, node);
    ObjectManager& objects = brume::activeManager<ObjectManager>(MANAGER_OBJECT);
    brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    std::string path;
    std::string folder;
    if (IRoroz* object = objects.getIRoroz(node->getReferenceID())) {
        auto found = m_objectPaths.find(node->getReferenceID());
        if (found == m_objectPaths.end()) {
            // every object read is expected in the work area: one without is named with no path
            CommonFunction::generalLogging(
                formatString("作業領域にパスがありません。[%s]", node->getName().c_str()), 400, nullptr);
        } else {
            path = relativeToWork(found->second);
            const size_t work = path.find("WORK/");
            if (work != std::string::npos) path = path.substr(0, work) + path.substr(work + 5);
        }
        folder = getTopFolderName(object);
    }
    Xcs270XmlDocument& xml = document.getDocument();
    appendText(xml, item, "type", type);
    appendText(xml, item, "folder", folder);
    appendText(xml, item, "name", node->getName());
    appendText(xml, item, "file_list_path", path);
    remember(node, item);
    return true;
}

bool InspectedTreeXmlCreator::appendFolderItem(XmlDOMDocument& document, Xcs270XmlNode& topList, ViewNode* node) {
    if (!inspectedtree::hasFileBelow(node)) return true;
    Xcs270XmlNode item = placeItem(document, topList, node);
    std::string folderName;
    const std::string path = replaceAll(writeFolderAttrXml(node, folderName), "\\", "/");
    Xcs270XmlDocument& xml = document.getDocument();
    appendText(xml, item, "type", "folder");
    appendText(xml, item, "folder", folderName);
    appendText(xml, item, "name", node->getName());
    appendText(xml, item, "file_list_path", path);
    remember(node, item);
    return true;
}

std::string InspectedTreeXmlCreator::getTopFolderName(IRoroz* object) {
    return inspectedtree::topFolderName(object);
}

std::string InspectedTreeXmlCreator::writeFolderAttrXml(ViewNode* node, std::string& folderName) {
    InspectedTreeAttrXmlCreateor writer(m_workPath, m_workFolder);
    const std::string fileName = writer.makeAttrFileName(node, m_attrCount);
    folderName = writer.getAttrFolderName();
    if (fileName.empty()) return std::string();
    // a file that cannot be written is still named, and the number is used up
    writer.writeAttrXml(CommonFunction::getJoinPath(m_hokanPath, fileName), node);
    ++m_attrCount;
    return rz::join("HOKAN", fileName);
}
