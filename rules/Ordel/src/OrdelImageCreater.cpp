#include <ordel/OrdelImageCreater.h>

#include <moldo/RoleAccess.h>

#include <brume/ManagerAccess.h>
#include <garnox/IRoroz.h>
#include <garnox/NodeIterator.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>
#include <garnox/SchemaMaster.h>
#include <garnox/SchemaMasterOperator.h>
#include <garnox/TreeNode.h>
#include <quenta/Xcs270XmlDocument.h>
#include <quenta/XmlDOMDocument.h>
#include <tholm/DmCommonFunction.h>
#include <tholm/DmHierarchyManager.h>
#include <tholm/DmRorozXmlData.h>

#include <win32/path.h>

#include <cstdlib>
#include <iterator>
#include <set>
#include <utility>
#include <vector>
#include <string>

namespace {

// The raster map carries the index's bytes from the index's builder to the others.
const char* const kIndexReserveKey = "*index-reserve";
const char* const kDrawingInfo = "図面情報";
const char* const kDrawingFileName = "図面ファイル名";
const char* const kMediumNumber = "メディア番号";
const char* const kMediumCount = "メディア総枚数";
const char* const kMakerTag = "ソフトメーカ用TAG";
const char* const kDtdVersion = "DTD_version";
const short kElementNode = 1;

TreeNode* nodeOf(IRoroz* object) {
    TreeNode* root = brume::activeManager<DmHierarchyManager>(MANAGER_DM_HIERARCHY).getRoot();
    if (root == nullptr || object == nullptr) return nullptr;
    NodeIterator walk(root, true, nullptr);
    for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) {
        if (node->getReference() == object) return node;
    }
    return nullptr;
}

bool holdsManagementFile(TreeNode* folder) {
    for (TreeNode* child = folder->getFirstChild(); child != nullptr; child = child->getNextSibling()) {
        IRoroz* object = child->getReference();
        if (object != nullptr && object->hasRole(ROLE_CONTROLFILE)) return true;
        if (holdsManagementFile(child)) return true;
    }
    return false;
}

// The objects that the irregular reader made for what no management file names (folders 999000,
// files 999001) are no part of the ordering documents.
const unsigned int kFirstIrregularKind = 999000;

bool isOrderingObject(IRoroz* object) {
    return object != nullptr && object->getType().rorozID < kFirstIrregularKind;
}

bool isFolder(IRoroz* object) { return isOrderingObject(object) && object->hasRole(ROLE_FOLDER); }

// A delivered file of the tree: neither a management file nor a DTD, which their builders place.
bool isDeliveredFile(IRoroz* object) {
    return isOrderingObject(object) && object->hasRole(ROLE_REALFILE) && !object->hasRole(ROLE_CONTROLFILE) &&
           !object->hasRole(ROLE_SCHEMA) && !object->hasRole(ROLE_FOLDER);
}

std::string pathOf(IRoroz* object) {
    auto* file = getRole<RorozRealFile>(object, ROLE_REALFILE);
    return file != nullptr ? file->getPath() : std::string();
}

XmlDOMDocument* dataOf(IRoroz* object) {
    auto* data = getRole<DmRorozXmlData>(object, ROLE_XMLDATA);
    return data != nullptr ? data->getXmlDataDocument() : nullptr;
}

// A copy of `source`'s root, its attributes and its children, as the root of `target`.
bool copyRoot(XmlDOMDocument* source, XmlDOMDocument* target) {
    const Xcs270XmlNode from = source->getDocument().getDocumentElement();
    if (from.isNull() || !target->createDocument(from.getValue())) return false;
    Xcs270XmlDocument& dom = target->getDocument();
    Xcs270XmlNode to = dom.getDocumentElement();
    for (const auto& attribute : from.getAttributes()) to.setAttribute(attribute.first, attribute.second);
    for (Xcs270XmlNode child = from.getFirstChild(); !child.isNull(); child = child.getNextSibling())
        to.appendChild(dom.importNode(child, true));
    return true;
}

// The DTD's fixed version, where the record left it empty.
void fillVersion(IRoroz* object, XmlDOMDocument* document) {
    auto* data = getRole<DmRorozXmlData>(object, ROLE_XMLDATA);
    SchemaMaster* master = data != nullptr ? data->getSchemaMaster() : nullptr;
    Xcs270XmlNode root = document->getDocument().getDocumentElement();
    if (master == nullptr || root.isNull() || !root.hasAttribute(kDtdVersion)) return;
    if (root.getAttribute(kDtdVersion).empty()) root.setAttribute(kDtdVersion, master->getVerNo());
}

// Removes the element children of `parent` that bear one of the names.
void removeChildren(Xcs270XmlNode& parent, const std::set<std::string>& names) {
    Xcs270XmlNode child = parent.getFirstChild();
    while (!child.isNull()) {
        const Xcs270XmlNode next = child.getNextSibling();
        if (child.getNodeType() == kElementNode && names.count(child.getValue()) != 0) parent.removeChild(child);
        child = next;
    }
}

// The register keeps working items in a drawing's record (ライフサイクル, 整理番号 … that compose
// its file name); the file written holds only what the drawing's schema declares.
void keepDeclaredItems(IRoroz* drawing, Xcs270XmlNode& record) {
    auto* data = getRole<DmRorozXmlData>(drawing, ROLE_XMLDATA);
    SchemaMaster* master = data != nullptr ? data->getSchemaMaster() : nullptr;
    if (master == nullptr) return;
    SchemaMasterOperator schema(master, false);
    if (!schema.initData()) return;
    std::set<std::string> undeclared;
    for (Xcs270XmlNode item = record.getFirstChild(); !item.isNull(); item = item.getNextSibling()) {
        if (item.getNodeType() == kElementNode && schema.getElement(item.getValue()).isNull())
            undeclared.insert(item.getValue());
    }
    removeChildren(record, undeclared);
}

// The 図面情報 record of each drawing in `folder` other than `object`, in tree order.
std::vector<std::pair<IRoroz*, Xcs270XmlNode>> drawingRecords(TreeNode* folder, IRoroz* object) {
    std::vector<std::pair<IRoroz*, Xcs270XmlNode>> records;
    for (TreeNode* child = folder->getFirstChild(); child != nullptr; child = child->getNextSibling()) {
        IRoroz* drawing = child->getReference();
        if (drawing == nullptr || drawing == object || drawing->getType().rorozID != OrdelImageCreater::kDrawingKind) continue;
        XmlDOMDocument* record = dataOf(drawing);
        if (record == nullptr) continue;
        const Xcs270XmlNode top = record->getDocument().getDocumentElement();
        const Xcs270XmlNode info = top.isElementNamed(u"図面情報") ? top : top.firstElementNamed(kDrawingInfo);
        if (!info.isNull()) records.emplace_back(drawing, info);
    }
    return records;
}

// The names of a record's items.
std::set<std::string> itemNames(const Xcs270XmlNode& record) {
    std::set<std::string> names;
    for (Xcs270XmlNode item = record.getFirstChild(); !item.isNull(); item = item.getNextSibling())
        if (item.getNodeType() == kElementNode) names.insert(item.getValue());
    return names;
}

// A file of the ordering documents somewhere below the folder node.
bool holdsDeliveredFile(TreeNode* folder) {
    for (TreeNode* child = folder->getFirstChild(); child != nullptr; child = child->getNextSibling()) {
        if (isDeliveredFile(child->getReference()) || holdsDeliveredFile(child)) return true;
    }
    return false;
}

// The folder's path on the medium: its names up to the top, an unnamed top being the medium itself.
std::string mediumPath(TreeNode* folder) {
    TreeNode* root = brume::activeManager<DmHierarchyManager>(MANAGER_DM_HIERARCHY).getRoot();
    std::string path;
    for (TreeNode* node = folder; node != nullptr && node != root; node = node->getParentNode()) {
        IRoroz* named = node->getReference();
        if (named == nullptr || named->getName().empty()) continue;
        path = path.empty() ? named->getName() : named->getName() + "/" + path;
    }
    return path;
}

// The folder that holds the first file of the kind in tree order; null when the tree has none.
TreeNode* folderHolding(unsigned int kind) {
    TreeNode* root = brume::activeManager<DmHierarchyManager>(MANAGER_DM_HIERARCHY).getRoot();
    if (root == nullptr) return nullptr;
    NodeIterator walk(root, true, nullptr);
    for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) {
        IRoroz* object = node->getReference();
        if (object != nullptr && object->getType().rorozID == kind && isDeliveredFile(object)) return node->getParentNode();
    }
    return nullptr;
}

bool holdsText(const Xcs270XmlNode& node) {
    for (Xcs270XmlNode child = node.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        if (child.getNodeType() == kElementNode ? holdsText(child)
                                                : child.getValue().find_first_not_of(" \t\r\n") != std::string::npos)
            return true;
    }
    return false;
}

// The index names the folders the medium holds: 発注図フォルダ名 the drawings' folder,
// 特記仕様書オリジナルファイルフォルダ名 the 特記仕様書'. A folder item with no folder, and an
// occurrence of a group that may be absent and holds nothing, are left out of the file.
void nameMediumFolders(IRoroz* index, XmlDOMDocument* document) {
    const struct {
        const char* item;
        unsigned int kind;
    } folders[] = {{"発注図フォルダ名", OrdelImageCreater::kDrawingKind},
                   {"特記仕様書オリジナルファイルフォルダ名", OrdelImageCreater::kSpecKind}};
    Xcs270XmlNode root = document->getDocument().getDocumentElement();
    for (const auto& folder : folders) {
        if (root.firstElementNamed(folder.item).isNull()) continue;
        TreeNode* holder = folderHolding(folder.kind);
        document->setXmlData(folder.item, holder != nullptr ? mediumPath(holder) : std::string(), false);
    }
    auto* data = getRole<DmRorozXmlData>(index, ROLE_XMLDATA);
    SchemaMaster* master = data != nullptr ? data->getSchemaMaster() : nullptr;
    if (master == nullptr) return;
    SchemaMasterOperator schema(master, false);
    if (!schema.initData()) return;
    std::vector<Xcs270XmlNode> unwritten;
    std::vector<Xcs270XmlNode> pending{root};
    while (!pending.empty()) {
        const Xcs270XmlNode node = pending.back();
        pending.pop_back();
        for (Xcs270XmlNode child = node.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
            if (child.getNodeType() != kElementNode) continue;
            MasterData record = schema.getElement(child.getValue());
            if (record.isNull()) continue;
            const unsigned int appearance = record.getParam(SchemaMasterOperator::SCM_APPEARANCE).toUInt();
            const bool group = record.getParam(SchemaMasterOperator::SCM_DATATYPE).toUInt() == 0;
            const bool folderItem = !group && appearance == 1 && schema.isIncludeSpecial(record, 26);
            if ((folderItem || (group && appearance == 3)) && !holdsText(child)) {
                unwritten.push_back(child);
            } else if (group) {
                pending.push_back(child);
            }
        }
    }
    for (Xcs270XmlNode& node : unwritten) {
        Xcs270XmlNode parent = node.getParentNode();
        parent.removeChild(node);
    }
}

IMAGE_ITEM entryOf(IRoroz* object, const std::string& path) {
    return IMAGE_ITEM{static_cast<int>(object->getType().rorozID), path, object};
}

}  // namespace

OrdelImageCreater::OrdelImageCreater(IRule* rule) : DmImageCreaterImpl(rule) {}

OrdelImageCreater::~OrdelImageCreater() = default;

bool OrdelImageCreater::createXMLData(IRoroz* object, XmlDOMDocument* document) {
    XmlDOMDocument* data = dataOf(object);
    if (data == nullptr || document == nullptr) return false;
    try {
        if (!copyRoot(data, document)) return false;
        fillVersion(object, document);
        TreeNode* node = nodeOf(object);
        TreeNode* folder = node != nullptr ? node->getParentNode() : nullptr;
        if (object->hasRole(ROLE_INDEXCONTROLFILE)) nameMediumFolders(object, document);
        if (object->hasRole(ROLE_INDEXCONTROLFILE) || folder == nullptr) return true;
        Xcs270XmlDocument& dom = document->getDocument();
        Xcs270XmlNode root = dom.getDocumentElement();
        // the file's own record holds no drawing: the drawings' records come from the drawings
        removeChildren(root, {kDrawingInfo});
        // the drawings' records stand before the makers' tags
        const Xcs270XmlNode before = root.firstElementNamed(kMakerTag);
        for (const auto& [drawing, info] : drawingRecords(folder, object)) {
            // items of a drawing's record that the file's own data holds at its top are the
            // records' business
            removeChildren(root, itemNames(info));
            Xcs270XmlNode copy = dom.importNode(info, true);
            keepDeclaredItems(drawing, copy);
            if (before.isNull() || before.getParentNode() != root)
                root.appendChild(copy);
            else
                root.insertBefore(copy, before);
        }
        return true;
    } catch (...) {
        return false;
    }
}

Xcs270XmlNode OrdelImageCreater::createTNXData(IRoroz* object, XmlDOMDocument* document, bool) {
    XmlDOMDocument* data = dataOf(object);
    if (data == nullptr || document == nullptr) return Xcs270XmlNode();
    try {
        if (!copyRoot(data, document)) return Xcs270XmlNode();
        Xcs270XmlNode root = document->getDocument().getDocumentElement();
        TreeNode* node = nodeOf(object);
        TreeNode* folder = node != nullptr ? node->getParentNode() : nullptr;
        if (object->hasRole(ROLE_INDEXCONTROLFILE) || folder == nullptr) return root;
        // the drawings' records are saved with the drawings: what of them the reading left at
        // the file's top is no data of its own
        std::set<std::string> items{kDrawingInfo};
        for (const auto& record : drawingRecords(folder, object)) {
            const std::set<std::string> names = itemNames(record.second);
            items.insert(names.begin(), names.end());
        }
        removeChildren(root, items);
        return root;
    } catch (...) {
        return Xcs270XmlNode();
    }
}

bool OrdelImageCreater::schemaFiles(IRoroz* object, std::string& dtd, std::string& xsl) {
    auto* data = getRole<DmRorozXmlData>(object, ROLE_XMLDATA);
    SchemaMaster* master = data != nullptr ? data->getSchemaMaster() : nullptr;
    if (master == nullptr) return false;
    const std::string folder = rz::parentPath(master->getPath());
    const std::string dtdName = master->getSchemaName();
    const std::string xslName = master->getXSLName();
    dtd = rz::isPlainFileName(dtdName) ? rz::join(folder, dtdName) : std::string();
    xsl = rz::isPlainFileName(xslName) ? rz::join(folder, xslName) : std::string();
    return true;
}

int64_t OrdelImageCreater::indexReserve() {
    RasterMap map;
    getMapRaster(map);
    const auto found = map.find(kIndexReserveKey);
    if (found == map.end() || found->second.empty()) return 0;
    return std::strtoll(found->second.front().c_str(), nullptr, 10);
}

bool OrdelImageCreater::place(std::list<IMAGE_ITEM>& items, const IMAGE_ITEM& item, int64_t size) {
    const int64_t medium = m_capacity - indexReserve();
    if (!checkFileSize(item.object != nullptr ? item.object : getXmlIRoroz(), medium, size)) return false;
    if (size > *m_left) {
        items.push_back(IMAGE_ITEM{0, std::string(), nullptr});
        *m_left = medium;
        // the folder being filled opens again on the new medium
        if (m_openFolder != nullptr && item.object != m_openFolder) items.push_back(entryOf(m_openFolder, ""));
    }
    *m_left -= size;
    items.push_back(item);
    return true;
}

bool OrdelImageCreater::placeFolder(std::list<IMAGE_ITEM>& items, TreeNode* folder, bool withFolder,
                                    bool withFiles) {
    IRoroz* own = folder->getReference();
    if (withFolder) {
        if (!place(items, entryOf(own, ""), 0)) return false;
        m_openFolder = own;
    }
    // the files first: a subfolder placed before them would become their folder
    for (bool folders : {false, true}) {
        for (TreeNode* child = folder->getFirstChild(); child != nullptr; child = child->getNextSibling()) {
            IRoroz* object = child->getReference();
            // a folder that would stay empty on the medium is not made
            if (folders && isFolder(object) && !holdsManagementFile(child) && holdsDeliveredFile(child)) {
                if (!placeFolder(items, child, true, true)) return false;
            } else if (!folders && withFiles && isDeliveredFile(object)) {
                const std::string path = pathOf(object);
                if (!place(items, entryOf(object, path), getFileSize(path))) return false;
            }
        }
    }
    return true;
}

bool OrdelImageCreater::setImageData(std::list<IMAGE_ITEM>& items, int64_t capacity, int64_t& left) {
    IRoroz* object = getXmlIRoroz();
    TreeNode* node = nodeOf(object);
    TreeNode* folder = node != nullptr ? node->getParentNode() : nullptr;
    if (folder == nullptr) return false;
    m_capacity = capacity;
    m_left = &left;
    m_openFolder = nullptr;
    std::string dtd, xsl;
    schemaFiles(object, dtd, xsl);
    if (object->hasRole(ROLE_INDEXCONTROLFILE)) {
        // the index heads every medium: what it takes is kept free on each
        int64_t reserve = getXMLFileSize();
        if (!dtd.empty()) reserve += getFileSize(dtd);
        if (!xsl.empty()) reserve += getFileSize(xsl);
        if (!checkFileSize(object, capacity, reserve)) return false;
        RasterMap map;
        getMapRaster(map);
        map[kIndexReserveKey] = {std::to_string(reserve)};
        setMapRaster(map);
        left -= reserve;
        // the folders of the top that no other management file takes
        return placeFolder(items, folder, false, false);
    }
    TreeNode* root = brume::activeManager<DmHierarchyManager>(MANAGER_DM_HIERARCHY).getRoot();
    const bool ownFolder = folder != root && isFolder(folder->getReference());
    if (ownFolder) {
        if (!place(items, entryOf(folder->getReference(), ""), 0)) return false;
        m_openFolder = folder->getReference();
    }
    if (!place(items, entryOf(object, getXMLFilePath()), getXMLFileSize())) return false;
    for (const std::string& path : {dtd, xsl}) {
        if (!path.empty() && !place(items, IMAGE_ITEM{1, path, nullptr}, getFileSize(path))) return false;
    }
    return placeFolder(items, folder, false, true);
}

bool OrdelImageCreater::remakeXMLFile(XmlDOMDocument* document, IRoroz*, unsigned int medium, unsigned int count) {
    if (document == nullptr) return false;
    try {
        Xcs270XmlNode root = document->getDocument().getDocumentElement();
        if (root.isNull()) return false;
        if (!root.firstElementNamed(kMediumNumber).isNull())
            document->setXmlData(kMediumNumber, std::to_string(medium), false);
        if (!root.firstElementNamed(kMediumCount).isNull())
            document->setXmlData(kMediumCount, std::to_string(count), false);
        return true;
    } catch (...) {
        return false;
    }
}

bool OrdelImageCreater::remakeXML() { return true; }

bool OrdelImageCreater::insertIndexInfo(std::list<IMAGE_ITEM>& items) {
    IRoroz* index = getXmlIRoroz();
    if (index == nullptr) return false;
    std::string dtd, xsl;
    schemaFiles(index, dtd, xsl);
    for (auto it = items.begin(); it != items.end(); ++it) {
        if (it->object != nullptr || it->kind != 0) continue;
        const auto at = std::next(it);
        items.insert(at, entryOf(index, getXMLFilePath()));
        for (const std::string& path : {dtd, xsl}) {
            if (!path.empty()) items.insert(at, IMAGE_ITEM{1, path, nullptr});
        }
        it = std::prev(at);
    }
    return true;
}

std::string OrdelImageCreater::getImageName(IRoroz* object) {
    if (object == nullptr) return std::string();
    const unsigned int kind = object->getType().rorozID;
    if (kind == kSpecKind) {
        TreeNode* node = nodeOf(object);
        TreeNode* folder = node != nullptr ? node->getParentNode() : nullptr;
        unsigned int place = 0;
        for (TreeNode* child = folder != nullptr ? folder->getFirstChild() : nullptr; child != nullptr;
             child = child->getNextSibling()) {
            IRoroz* sibling = child->getReference();
            if (sibling != nullptr && sibling->getType().rorozID == kSpecKind) ++place;
            if (child == node) break;
        }
        const std::string number = DmCommonFunction::changeFileNumber(place);
        if (!number.empty()) return "SPEC" + number + "." + rz::extension(object->getName());
    }
    if (kind == kDrawingKind) {
        auto* data = getRole<DmRorozXmlData>(object, ROLE_XMLDATA);
        const std::string named = data != nullptr ? data->getData(kDrawingFileName) : std::string();
        if (rz::isPlainFileName(named)) return named;
    }
    return object->getName();
}
