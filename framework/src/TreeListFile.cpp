#include <garnox/TreeListFile.h>

#include <brume/ManagerAccess.h>
#include <garnox/WorkAreaFileIo.h>

#include <garnox/CommonFunction.h>
#include <garnox/GarnoxException.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/NodeIterator.h>
#include <garnox/ObjectManager.h>
#include <garnox/RorozNumbers.h>
#include <garnox/TreeNode.h>

#include <brume/StringUtil.h>
#include <quenta/Xcs270XmlNodeIterator.h>
#include <quenta/Xcs270XmlNodeList.h>
#include <quenta/XmlDocumentFactory.h>
#include <quenta/XmlStreamWriter.h>
#include <win32/fileapi.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <future>
#include <map>
#include <random>
#include <system_error>
#include <vector>

namespace {
const char* const kTreeRoot = "TreeList";
const char* const kObjectRoot = "ObjectInfo";
const char* const kObjectSerializeFailed = "オブジェクトのシリアライズに失敗しました。(Name:%s,ObjectID:%u,RorozID:%u)";
const char* const kObjectDeserializeFailed =
    "オブジェクトのデシリアライズに失敗しました。(Name:%s,ObjectID:%u,RorozID:%u)";

GarnoxException objectFailure(const char* format, const std::string& name, unsigned int id, unsigned int rorozID) {
    return GarnoxException(formatString(format, name.c_str(), id, rorozID));
}

// The two documents are written beside their targets first and renamed into place only when
// both are complete, so a failed save leaves the former pair as it was. Both roots carry the
// id of the save that wrote them: a pair from two saves (a save cut off between the two
// renames) is never loaded as one.
const char* const kStagingSuffix = ".saving";
const char* const kSaveIdAttribute = "saveId";

std::string newSaveId() {
    std::random_device random;
    const uint64_t value = (static_cast<uint64_t>(random()) << 32) ^ random() ^
                           static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

std::string saveIdOf(XmlDOMDocument& document) {
    return document.getDocument().getDocumentElement().getAttribute(kSaveIdAttribute);
}

// Every element that the load rebuilds names its object: an element whose id reads as 0 (none,
// empty, not a number) would be dropped, and its children hung elsewhere in the tree.
bool everyNodeHasAnID(const Xcs270XmlNode& first) {
    if (first.isNull()) {
        return true;
    }
    Xcs270XmlNodeIterator walk(first, nullptr, Xcs270XmlNodeIterator::SHOW_ELEMENT);
    for (Xcs270XmlNode node = walk.nextNode(); !node.isNull(); node = walk.nextNode()) {
        if (garnox::leadingNumber(node.getAttribute("id")) == 0) {
            return false;
        }
    }
    return true;
}

void removeStaged(const std::string& target) {
    const std::string staged = target + kStagingSuffix;
    if (!target.empty() && rz::fileExists(staged)) {
        DeleteFileA(staged.c_str());
    }
}

bool commit(const std::string& target) {
    if (!MoveFileExA((target + kStagingSuffix).c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        const DWORD error = GetLastError();
        DeleteFileA((target + kStagingSuffix).c_str());
        garnox::logSaveFailure(target, error);
        return false;
    }
    return true;
}

// Empties both managers after a failed load: a work area is loaded whole or not at all.
void resetObjectModel() {
    try {
        brume::activeManager<HierarchyManager>(MANAGER_HIERARCHY).removeAll();
    } catch (...) {
        // no hierarchy manager: no tree to drop
    }
    try {
        brume::activeManager<ObjectManager>(MANAGER_OBJECT).removeAll();
    } catch (...) {
        // no object manager: no objects to drop
    }
}
}  // namespace

const char* const TreeListFile::TREE_FILE_NAME = "DTREELIST.DXML";
const char* const TreeListFile::OBJECT_FILE_NAME = "DOBJECTLIST.DXML";

TreeListFile::TreeListFile(Properties& properties, SaveObjectHook saveObject, LoadObjectHook loadObject)
    : m_properties(properties), m_saveObject(std::move(saveObject)), m_loadObject(std::move(loadObject)) {}

TreeListFile::~TreeListFile() = default;

bool TreeListFile::saveObjectInfo(IRoroz* object, Xcs270XmlNode* objectRoot, XmlStreamWriter* stream) {
    if (m_saveObject) {
        return m_saveObject(object, objectRoot, stream);
    }
    return stream != nullptr ? object->streamSerialize(*stream) : object->serialize(objectRoot);
}

bool TreeListFile::loadObjectInfo(IRoroz* object, Xcs270XmlNode& file) {
    return m_loadObject ? m_loadObject(object, file) : object->deserialize(&file);
}

bool TreeListFile::saveTreeList() {
    try {
        const std::string saveID = newSaveId();
        const std::string treePath = garnox::workFilePath(m_properties, TREE_FILE_NAME);
        const std::string objectPath = garnox::workFilePath(m_properties, OBJECT_FILE_NAME);
        if (treePath.empty() || objectPath.empty()) {
            garnox::logFailure(garnox::kSerializeFailed, treePath.empty() ? treePath : objectPath);
            return false;
        }
        // what an interrupted save left beside the pair
        removeStaged(treePath);
        removeStaged(objectPath);
        // Both files are written while the tree is walked: the tree's elements as they are
        // reached, the objects a few at a time. Neither stands whole in memory, and neither is
        // indented. Indented, every level of a deep tree would add its depth in spaces to each
        // line below it; and the object list, which only this program reads, would load with a
        // text node for every line break, two of every five of its nodes.
        XmlStreamWriter tree;
        if (!tree.open(treePath + kStagingSuffix, kTreeRoot, {{kSaveIdAttribute, saveID}})) {
            garnox::logSaveFailure(treePath, GetLastError());
            return false;
        }
        XmlStreamWriter objects;
        if (!objects.open(objectPath + kStagingSuffix, kObjectRoot, {{kSaveIdAttribute, saveID}})) {
            garnox::logSaveFailure(objectPath, GetLastError());
            return false;
        }
        createTreeList(tree, objects);
        if (!objects.finish()) {
            garnox::logSaveFailure(objectPath, GetLastError());
            return false;
        }
        if (!tree.finish()) {
            const DWORD error = GetLastError();
            DeleteFileA((objectPath + kStagingSuffix).c_str());
            garnox::logSaveFailure(treePath, error);
            return false;
        }
        if (!commit(objectPath)) {
            DeleteFileA((treePath + kStagingSuffix).c_str());
            return false;
        }
        return commit(treePath);
    } catch (...) {
        garnox::logFailure(garnox::kSerializeFailed, kTreeRoot);
        return false;
    }
}

void TreeListFile::createTreeList(Xcs270XmlNode* treeRoot, Xcs270XmlNode* objectRoot) {
    walkTree(treeRoot, [&](IRoroz* object) { return saveObjectInfo(object, objectRoot); });
}

void TreeListFile::createTreeList(XmlStreamWriter& tree, XmlStreamWriter& objects) {
    // Objects go to the file as their elements are streamed, a few hundred tags at a time; one
    // built as a document part goes with its group, or before the next tag streamed: a write per
    // object would cost more than the object.
    const size_t kGroup = 64;
    size_t pending = 0;
    HierarchyManager& hierarchy = brume::activeManager<HierarchyManager>(MANAGER_HIERARCHY);
    TreeNode* root = hierarchy.getRoot();
    if (root == nullptr) {
        return;
    }
    // The path from the root to the node written last: a node's element opens below the one of
    // its parent, which is still open, and closes once the walk has left its subtree.
    std::vector<TreeNode*> open;
    NodeIterator walk(root, true, nullptr);
    for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) {
        IRoroz* object = node->getReference();
        if (object == nullptr) {
            throw objectFailure(kObjectSerializeFailed, std::string(), 0, 0);
        }
        if (node != root) {
            TreeNode* parent = node->getParentNode();
            while (!open.empty() && open.back() != parent) {
                open.pop_back();
                tree.closeElement("Node");
            }
            if (open.empty()) {
                throw objectFailure(kObjectSerializeFailed, object->getName(), object->getID(),
                                    object->getType().rorozID);
            }
        }
        tree.openElement("Node", {{"id", std::to_string(object->getID())}});
        Xcs270XmlNode parts = objects.partRoot();
        bool saved = saveObjectInfo(object, &parts, &objects);
        if (saved && ++pending == kGroup) {
            pending = 0;
            saved = objects.writeParts();
        }
        if (!saved) {
            throw objectFailure(kObjectSerializeFailed, object->getName(), object->getID(), object->getType().rorozID);
        }
        open.push_back(node);
    }
    while (!open.empty()) {
        open.pop_back();
        tree.closeElement("Node");
    }
}

void TreeListFile::walkTree(Xcs270XmlNode* treeRoot, const std::function<bool(IRoroz*)>& saveObject) {
    HierarchyManager& hierarchy = brume::activeManager<HierarchyManager>(MANAGER_HIERARCHY);
    TreeNode* root = hierarchy.getRoot();
    if (root == nullptr) {
        return;
    }
    Xcs270XmlDocument treeDocument = treeRoot->getOwner();
    // The path from the root to the node written last. Each element goes under the element of
    // its own parent node, and joins it only once its subtree is complete: the element it
    // joins is not yet in the document, so neither the placing nor the joining looks further
    // than one level, however deep the tree.
    struct Open {
        TreeNode* node;
        Xcs270XmlNode element;
    };
    std::vector<Open> open;
    auto close = [&] {
        Xcs270XmlNode done = open.back().element;
        open.pop_back();
        (open.empty() ? *treeRoot : open.back().element).appendChild(done);
    };
    NodeIterator walk(root, true, nullptr);
    for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) {
        IRoroz* object = node->getReference();
        if (object == nullptr) {
            throw objectFailure(kObjectSerializeFailed, std::string(), 0, 0);
        }
        if (node != root) {
            TreeNode* parent = node->getParentNode();
            while (!open.empty() && open.back().node != parent) {
                close();
            }
            if (open.empty()) {
                throw objectFailure(kObjectSerializeFailed, object->getName(), object->getID(),
                                    object->getType().rorozID);
            }
        }
        Xcs270XmlNode element = treeDocument.createElement("Node");
        element.setAttribute("id", std::to_string(object->getID()));
        if (!saveObject(object)) {
            throw objectFailure(kObjectSerializeFailed, object->getName(), object->getID(), object->getType().rorozID);
        }
        open.push_back(Open{node, element});
    }
    while (!open.empty()) {
        close();
    }
}

namespace {
using FileIndex = std::map<unsigned int, Xcs270XmlNode>;

// Adds the "File" elements of one object document to the index (the first of an id stays).
void addFileInfo(FileIndex& index, Xcs270XmlDocument& objects) {
    Xcs270XmlNodeList files = objects.getElementsByTagName("File");
    // up to the null node past the end: asking the length first would walk the document twice
    for (int i = 0;; ++i) {
        Xcs270XmlNode file = files.item(i);
        if (file.isNull()) {
            break;
        }
        index.emplace(garnox::leadingNumber(file.getAttribute("id")), file);
    }
}

// The object list as read ahead: its parts and the index over them.
struct ObjectList {
    std::vector<std::unique_ptr<XmlDOMDocument>> parts;
    std::unique_ptr<FileIndex> index;
};
}  // namespace

struct TreeListReadAhead {
    std::string treePath;
    std::string objectPath;
    std::future<std::unique_ptr<XmlDOMDocument>> tree;
    std::future<ObjectList> objects;
};

std::shared_ptr<TreeListReadAhead> TreeListFile::readAhead(Properties& properties) {
    auto ahead = std::make_shared<TreeListReadAhead>();
    ahead->treePath = garnox::workFilePath(properties, TREE_FILE_NAME);
    ahead->objectPath = garnox::workFilePath(properties, OBJECT_FILE_NAME);
    if (ahead->treePath.empty() || ahead->objectPath.empty()) {
        return nullptr;
    }
    try {
        const std::string treePath = ahead->treePath;
        const std::string objectPath = ahead->objectPath;
        ahead->objects = std::async(std::launch::async, [objectPath] {
            ObjectList list;
            try {
                list.parts = garnox::readWorkDocumentParts(objectPath);
                // the index too, while the file list is still loading
                list.index = std::make_unique<FileIndex>();
                for (auto& part : list.parts) {
                    Xcs270XmlDocument document = part->getDocument();
                    addFileInfo(*list.index, document);
                }
            } catch (...) {
                list = ObjectList();  // a failed read, which the load logs
            }
            return list;
        });
        ahead->tree = std::async(std::launch::async, [treePath] {
            try {
                return garnox::readWorkDocument(treePath);
            } catch (...) {
                return std::unique_ptr<XmlDOMDocument>();
            }
        });
    } catch (const std::system_error&) {
        return nullptr;  // no thread to be had: the load reads both itself (a started read is waited for)
    }
    return ahead;
}

void TreeListFile::setReadAhead(std::shared_ptr<TreeListReadAhead> readAhead) {
    m_readAhead = std::move(readAhead);
}

bool TreeListFile::loadTreeList() {
    m_index.reset();
    const std::string treePath = garnox::workFilePath(m_properties, TREE_FILE_NAME);
    const std::string objectPath = garnox::workFilePath(m_properties, OBJECT_FILE_NAME);
    std::shared_ptr<TreeListReadAhead> ahead = std::move(m_readAhead);
    if (ahead && (ahead->treePath != treePath || ahead->objectPath != objectPath || !ahead->tree.valid() ||
                  !ahead->objects.valid())) {
        ahead.reset();
    }
    std::unique_ptr<XmlDOMDocument> tree = ahead ? ahead->tree.get() : garnox::readWorkDocument(treePath);
    if (!tree) {
        garnox::logFailure(garnox::kDeserializeFailed, treePath);
        return false;
    }
    std::vector<std::unique_ptr<XmlDOMDocument>> objectParts;
    std::unique_ptr<FileIndex> readIndex;
    if (ahead) {
        ObjectList list = ahead->objects.get();
        objectParts = std::move(list.parts);
        readIndex = std::move(list.index);
    } else {
        objectParts = garnox::readWorkDocumentParts(objectPath);
    }
    if (objectParts.empty()) {
        garnox::logFailure(garnox::kDeserializeFailed, objectPath);
        return false;
    }
    XmlDOMDocument* objects = objectParts.front().get();
    // A save cut off between its two renames left its object list in place and its tree staged
    // beside the former one: that tree completes the pair. Any other mix is refused.
    bool completeSave = false;
    if (saveIdOf(*tree) != saveIdOf(*objects)) {
        std::unique_ptr<XmlDOMDocument> staged(XmlDocumentFactory::createDocument());
        if (!rz::fileExists(treePath + kStagingSuffix) || !staged->load(treePath + kStagingSuffix, false) ||
            staged->getDocument().getDocumentElement().isNull() || saveIdOf(*staged) != saveIdOf(*objects)) {
            garnox::logFailure(garnox::kDeserializeFailed, treePath);
            return false;
        }
        tree = std::move(staged);
        completeSave = true;
    }
    Xcs270XmlNode first = garnox::firstChildElement(tree->getDocument().getDocumentElement());
    if (!everyNodeHasAnID(first)) {
        garnox::logFailure(garnox::kDeserializeFailed, treePath);
        return false;
    }
    bool loaded = true;
    try {
        if (!first.isNull()) {
            // the index over every part, in file order, before the first look-up
            if (readIndex) {
                m_index = std::move(readIndex);
            } else {
                for (auto& part : objectParts) {
                    Xcs270XmlDocument partDocument = part->getDocument();
                    indexFileInfo(partDocument);
                }
            }
            Xcs270XmlDocument objectDocument = objects->getDocument();
            Xcs270XmlNodeIterator walk(first, nullptr, Xcs270XmlNodeIterator::SHOW_ELEMENT);
            for (Xcs270XmlNode node = walk.nextNode(); !node.isNull(); node = walk.nextNode()) {
                recursiveLoadTreeList(node, &objectDocument);
            }
        }
    } catch (const GarnoxException&) {
        loaded = false;  // it logged itself, naming the object
    } catch (const std::exception& error) {
        CommonFunction::errorLogging(error.what());
        loaded = false;
    } catch (...) {
        garnox::logFailure(garnox::kDeserializeFailed, kTreeRoot);
        loaded = false;
    }
    m_index.reset();
    m_built.clear();
    m_loadedIDs.clear();
    if (!loaded) {
        resetObjectModel();
        return false;
    }
    if (completeSave &&
        !MoveFileExA((treePath + kStagingSuffix).c_str(), treePath.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        return true;  // the staged tree stays the pair's until the next save
    }
    // the pair in place is whole: anything staged beside it is left from a save that never completed
    removeStaged(treePath);
    removeStaged(objectPath);
    return true;
}

void TreeListFile::recursiveLoadTreeList(Xcs270XmlNode& node, Xcs270XmlDocument* objects) {
    const unsigned int id = garnox::leadingNumber(node.getAttribute("id"));
    Xcs270XmlNode file = findFileInfo(id, objects);
    if (file.isNull()) {
        return;
    }
    const unsigned int rorozID = garnox::leadingNumber(file.getAttribute("rorozId"));
    ObjectManager& objectManager = brume::activeManager<ObjectManager>(MANAGER_OBJECT);
    HierarchyManager& hierarchy = brume::activeManager<HierarchyManager>(MANAGER_HIERARCHY);

    TreeNode* parentNode = nullptr;
    Xcs270XmlNode parent = node.getParentNode();
    // the node rebuilt for the parent element: an object that the tree holds in several places
    // keeps each place's children
    while (!m_built.empty() && m_built.back().first != parent) {
        m_built.pop_back();
    }
    if (!m_built.empty()) {
        parentNode = m_built.back().second;
    } else if (!parent.isNull() && parent.getNodeType() == Xcs270XmlNode::ELEMENT_NODE) {
        const unsigned int parentID = garnox::leadingNumber(parent.getAttribute("id"));
        if (parentID != 0) {
            IRoroz* parentObject = objectManager.getIRoroz(parentID);
            // a parent without its tree node would silently make this object the new root
            if (parentObject == nullptr || parentObject->getTreeMainRef() == nullptr) {
                throw objectFailure(kObjectDeserializeFailed, std::string(), parentID, 0);
            }
            parentNode = parentObject->getTreeMainRef();
        }
    }

    IRoroz* object = objectManager.create(ROROZ_TYPE{brume::activeProductID(), rorozID, 0}, id);
    if (object == nullptr) {
        throw objectFailure(kObjectDeserializeFailed, std::string(), id, rorozID);
    }
    TreeNode* treeNode = hierarchy.appendChild(object, parentNode);
    // a further place of an object already read: its data is read once
    if (!m_loadedIDs.insert(id).second || loadObjectInfo(object, file)) {
        m_built.emplace_back(node, treeNode);
        return;
    }
    const std::string name = object->getName();
    const unsigned int objectID = object->getID();
    const unsigned int kind = object->getType().rorozID;
    hierarchy.remove(treeNode);
    objectManager.remove(object);
    objectManager.removeInstance(objectID);
    throw objectFailure(kObjectDeserializeFailed, name, objectID, kind);
}

void TreeListFile::indexFileInfo(Xcs270XmlDocument& objects) {
    if (!m_index) {
        m_index.reset(new FileIndex());
    }
    addFileInfo(*m_index, objects);
}

Xcs270XmlNode TreeListFile::findFileInfo(unsigned int id, Xcs270XmlDocument* objects) {
    if (!m_index) {
        indexFileInfo(*objects);
    }
    auto found = m_index->find(id);
    return found == m_index->end() ? Xcs270XmlNode() : found->second;
}
