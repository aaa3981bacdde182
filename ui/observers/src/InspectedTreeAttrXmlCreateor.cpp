#include <tarrow/InspectedTreeAttrXmlCreateor.h>

#include <tarrow/RorozCasts.h>

#include "InspectedTreeParts.h"

#include <axiomet/AbstractIRule.h>
#include <axiomet/RulesFactory.h>
#include <brume/BrumeException.h>
#include <brume/FileInfoGetter.h>
#include <brume/ManagerAccess.h>
#include <brume/MasterData.h>
#include <brume/StringUtil.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/IRorozCoreRole.h>
#include <garnox/RelateMasterOperator.h>
#include <garnox/RorozInspectionInfo.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>
#include <garnox/RorozRelate.h>
#include <garnox/RorozXmlData.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/SchemaMaster.h>
#include <garnox/SchemaMasterOperator.h>
#include <garnox/TreeNode.h>
#include <garnox/ViewNode.h>
#include <garnox/ViewNodeIterator.h>
#include <garnox/ViewNodeKindFilter.h>
#include <quenta/XmlDOMDocument.h>
#include <quenta/XmlDocumentFactory.h>
#include <quenta/Xcs270XmlDocument.h>

#include <win32/fileapi.h>
#include <win32/path.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <vector>

namespace {

const std::set<ViewNode::NodeKind> kFileKinds = {ViewNode::KIND_FILE, ViewNode::KIND_RELATED};

using inspectedtree::appendText;

std::string typeOf(IRoroz* object) {
    if (object->hasRole(ROLE_FOLDER)) return "folder";
    if (object->hasRole(ROLE_VIRTUALFILE)) return "virtual";
    return "file";
}

int number(MasterData& record, const char* key) {
    return std::atoi(record.getParam(key).toString().c_str());
}

}  // namespace

bool isShownSchemaItem(MasterData& record) {
    return number(record, SchemaMasterOperator::SCM_DATATYPE) != 0 &&
           number(record, SchemaMasterOperator::SCM_ATTRIBUTE) != 1 &&
           (number(record, SchemaMasterOperator::SCM_ITEMTYPE) == 1 ||
            number(record, SchemaMasterOperator::SCM_INPUTFORM) != 2);
}

InspectedTreeAttrXmlCreateor::InspectedTreeAttrXmlCreateor(const std::string& workPath, const std::string& workFolder)
    : m_workPath(workPath), m_workFolder(workFolder.empty() ? workPath : workFolder) {}

InspectedTreeAttrXmlCreateor::~InspectedTreeAttrXmlCreateor() = default;

std::string InspectedTreeAttrXmlCreateor::makeAttrFileName(ViewNode* folder, int counter) {
    m_folderName = findTopFolderName(folder);
    if (m_folderName.empty()) return std::string();
    return formatString("%s_%04d.xml", m_folderName.c_str(), counter);
}

std::string InspectedTreeAttrXmlCreateor::findTopFolderName(ViewNode* folder) {
    if (folder == nullptr || folder->getFirstChild() == nullptr) return std::string();
    ViewNodeKindFilter filter(kFileKinds, false);
    ViewNodeIterator children(folder->getFirstChild(), false, &filter);
    ViewNode* first = children.getNext();
    if (first == nullptr) return std::string();
    return inspectedtree::topFolderName(first->getReference());
}

std::string InspectedTreeAttrXmlCreateor::toStoragePath(const std::string& path) {
    std::string upper = rz::upperPath(path);
    std::string below;
    if (inspectedtree::pathBelow(upper, m_workPath, below)) upper = below;
    return replaceAll(upper, "\\", "/");
}

std::string InspectedTreeAttrXmlCreateor::mirroredPath(const std::string& path, const char* from, const char* to) {
    std::string stored = toStoragePath(path);
    if (stored.size() < 4) return std::string();
    stored = replaceAll("HOKAN" + stored.substr(4), from, to);
    const std::string onDisk = rz::join(m_workFolder, stored);
    return GetFileAttributesA(onDisk.c_str()) != INVALID_FILE_ATTRIBUTES ? stored : std::string();
}

bool InspectedTreeAttrXmlCreateor::writeAttrXml(const std::string& path, ViewNode* folder) {
    try {
        std::unique_ptr<XmlDOMDocument> document(XmlDocumentFactory::createDocument());
        if (!document || !document->createDocument("inspected_folder")) return false;
        document->setStyleSheet(m_folderName + ".XSL");
        Xcs270XmlDocument& xml = document->getDocument();
        Xcs270XmlNode root = xml.getDocumentElement();
        appendText(xml, root, "folder", m_folderName);
        ViewNodeKindFilter filter(kFileKinds, false);
        ViewNodeIterator children(folder->getFirstChild(), false, &filter);
        for (ViewNode* node = children.getNext(); node != nullptr; node = children.getNext()) {
            appendNodeItem(*document, node);
        }
        // the save writes aside and renames: a failure keeps the former file
        return document->save(path, true);
    } catch (const std::exception&) {
        return false;
    }
}

bool InspectedTreeAttrXmlCreateor::appendNodeItem(XmlDOMDocument& document, ViewNode* node) {
    Xcs270XmlDocument& xml = document.getDocument();
    IRoroz* object = node->getReference();
    if (object == nullptr) return false;
    auto* real = getRole<RorozRealFile>(object, ROLE_REALFILE);
    IRoroz* source = real != nullptr ? object : findRelatedRealFile(object);
    std::string thumbnail, metafile, filePath;
    if (auto* sourceFile = source != nullptr ? getRole<RorozRealFile>(source, ROLE_REALFILE) : nullptr) {
        thumbnail = mirroredPath(sourceFile->getThumbnailPath(), "~THU", "JPG");
        metafile = mirroredPath(sourceFile->getMetaPath(), "~PRA", "EMF");
    }
    if (real != nullptr) filePath = toStoragePath(real->getPath());
    Xcs270XmlNode root = xml.getDocumentElement();
    Xcs270XmlNode list = xml.createElement("item_list");
    root.appendChild(list);
    Xcs270XmlNode item = xml.createElement("item");
    list.appendChild(item);
    appendText(xml, item, "type", typeOf(object));
    appendText(xml, item, "thumbnail", thumbnail);
    appendText(xml, item, "metafile", metafile);
    appendText(xml, item, "file_path", filePath);
    Xcs270XmlNode infos = xml.createElement("info_list");
    item.appendChild(infos);

    if (auto* data = getRole<RorozXmlData>(object, ROLE_XMLDATA)) {
        SchemaMasterOperator schema(data->getSchemaMaster(), false);
        if (!schema.initData()) return false;
        std::vector<MasterData> records;
        if (schema.getSection(data->getSectionType(), records) > 0) {
            if (auto* inspection = getRole<RorozInspectionInfo>(object, ROLE_INSPECTIONINFO))
                appendInfo(document, infos, "検査", inspection->isInspectionFlag() ? "1" : "0");
            for (MasterData& record : records) {
                if (!isShownSchemaItem(record)) continue;
                const std::string name = record.getParam(SchemaMasterOperator::SCM_NAME).toString();
                const std::string value = data->getData(name);
                appendInfo(document, infos, rz::upperPath(name) == rz::upperPath("総削孔長") ? "掘進長" : name, value);
            }
        }
    }
    if (real != nullptr) {
        appendInfo(document, infos, "パス", filePath);
        appendInfo(document, infos, "サイズ", formatString("%d%s", static_cast<int>(real->getSize()), "KB"));
        appendInfo(document, infos, "更新日時", real->getUpdateTime());
    }
    Xcs270XmlNode refs = xml.createElement("ref_file_list");
    item.appendChild(refs);
    if (auto* relate = getRole<RorozRelate>(object, ROLE_RELATE)) {
        for (IRoroz* related : relate->getRelateList()) {
            if (related != nullptr && (related->hasRole(ROLE_REALFILE) || related->hasRole(ROLE_VIRTUALFILE) ||
                                       related->hasRole(ROLE_PAPERFILE)))
                appendRefFile(document, refs, related);
        }
    }
    return true;
}

IRoroz* InspectedTreeAttrXmlCreateor::findRelatedRealFile(IRoroz* object) {
    std::set<IRoroz*> visited;
    return findRelatedRealFile(object, visited);
}

IRoroz* InspectedTreeAttrXmlCreateor::findRelatedRealFile(IRoroz* object, std::set<IRoroz*>& visited) {
    if (object == nullptr || !visited.insert(object).second) return nullptr;
    IRule* rule = brume::activeManager<RulesFactory>(MANAGER_RULES_FACTORY).getIRuleByRorozID(object->getType().rorozID);
    auto* abstract = dynamic_cast<AbstractIRule*>(rule);
    IMaster* structure = abstract != nullptr ? abstract->getMaster(MASTER_STRUCT) : nullptr;
    if (structure == nullptr) return nullptr;
    RelateMasterOperator relations(structure);
    if (!relations.initData()) return nullptr;
    auto* relate = getRole<RorozRelate>(object, ROLE_RELATE);
    if (relate == nullptr) return nullptr;
    std::vector<IRoroz*> subs;
    for (IRoroz* related : relate->getRelateList()) {
        if (related == nullptr) continue;
        if (related->hasRole(ROLE_REALFILE)) return related;
        if (relations.isOwnerOrSub(object->getType().rorozID, related->getType().rorozID) == RelateMasterOperator::RELATE_SUB)
            subs.push_back(related);
    }
    for (IRoroz* sub : subs) {
        if (IRoroz* found = findRelatedRealFile(sub, visited)) return found;
    }
    return nullptr;
}

bool InspectedTreeAttrXmlCreateor::appendInfo(XmlDOMDocument& document, Xcs270XmlNode& list, const std::string& name,
                                              const std::string& value) {
    Xcs270XmlDocument& xml = document.getDocument();
    Xcs270XmlNode info = xml.createElement("info");
    list.appendChild(info);
    appendText(xml, info, "name", name, true);
    appendText(xml, info, "value", value, true);
    return true;
}

bool InspectedTreeAttrXmlCreateor::appendRefFile(XmlDOMDocument& document, Xcs270XmlNode& list, IRoroz* object) {
    Xcs270XmlDocument& xml = document.getDocument();
    Xcs270XmlNode ref = xml.createElement("ref_file");
    list.appendChild(ref);
    std::string thumbnail, metafile, filePath;
    if (auto* real = getRole<RorozRealFile>(object, ROLE_REALFILE)) {
        thumbnail = mirroredPath(real->getThumbnailPath(), "~THU", "JPG");
        metafile = mirroredPath(real->getMetaPath(), "~PRA", "EMF");
        filePath = toStoragePath(real->getPath());
    }
    appendText(xml, ref, "type", typeOf(object));
    appendText(xml, ref, "thumbnail", thumbnail);
    appendText(xml, ref, "metafile", metafile);
    appendText(xml, ref, "name", object->getName(), true);
    appendText(xml, ref, "file_path", filePath);
    return true;
}
