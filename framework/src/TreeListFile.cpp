#include <garnox/TreeListFile.h>

#include <brume/ManagerAccess.h>
#include <garnox/WorkAreaFileIo.h>

#include <garnox/CommonFunction.h>
#include <garnox/GarnoxException.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/NodeIterator.h>
#include <garnox/NodeXFilter.h>
#include <garnox/ObjectManager.h>
#include <garnox/RorozNumbers.h>
#include <garnox/TreeNode.h>

#include <brume/StringUtil.h>
#include <quenta/Xcs270XmlNodeIterator.h>
#include <quenta/Xcs270XmlNodeList.h>
#include <win32/fileapi.h>

#include <exception>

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
// both are complete, so a failed save leaves the former pair as it was.
const char* const kStagingSuffix = ".saving";

bool stage(XmlDOMDocument& document, const std::string& target) {
    if (target.empty()) {
        garnox::logFailure(garnox::kSerializeFailed, target);
        return false;
    }
    document.setOutputOption(true);
    if (!document.save(target + kStagingSuffix, true)) {
        DeleteFileA((target + kStagingSuffix).c_str());
        garnox::logFailure(garnox::kSerializeFailed, target);
        return false;
    }
    return true;
}

bool commit(const std::string& target) {
    if (!MoveFileExA((target + kStagingSuffix).c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        DeleteFileA((target + kStagingSuffix).c_str());
        garnox::logFailure(garnox::kSerializeFailed, target);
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

bool TreeListFile::saveObjectInfo(IRoroz* object, Xcs270XmlNode* objectRoot) {
    return m_saveObject ? m_saveObject(object, objectRoot) : object->serialize(objectRoot);
}

bool TreeListFile::loadObjectInfo(IRoroz* object, Xcs270XmlNode& file) {
    return m_loadObject ? m_loadObject(object, file) : object->deserialize(&file);
}

bool TreeListFile::saveTreeList() {
    try {
        std::unique_ptr<XmlDOMDocument> tree = garnox::newWorkDocument(kTreeRoot);
        std::unique_ptr<XmlDOMDocument> objects = garnox::newWorkDocument(kObjectRoot);
        if (!tree || !objects) {
            throw GarnoxException();
        }
        Xcs270XmlNode treeRoot = tree->getDocument().getDocumentElement();
        Xcs270XmlNode objectRoot = objects->getDocument().getDocumentElement();
        createTreeList(&treeRoot, &objectRoot);

        const std::string treePath = garnox::workFilePath(m_properties, TREE_FILE_NAME);
        const std::string objectPath = garnox::workFilePath(m_properties, OBJECT_FILE_NAME);
        if (!stage(*tree, treePath)) {
            return false;
        }
        if (!stage(*objects, objectPath)) {
            DeleteFileA((treePath + kStagingSuffix).c_str());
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
    HierarchyManager& hierarchy = brume::activeManager<HierarchyManager>(MANAGER_HIERARCHY);
    TreeNode* root = hierarchy.getRoot();
    if (root == nullptr) {
        return;
    }
    Xcs270XmlDocument treeDocument = treeRoot->getOwner();
    Xcs270XmlNode previous;
    NodeIterator walk(root, true, nullptr);
    for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) {
        IRoroz* object = node->getReference();
        if (object == nullptr) {
            throw objectFailure(kObjectSerializeFailed, std::string(), 0, 0);
        }
        unsigned int parentID = 0;
        if (TreeNode* parentNode = node->getParentNode()) {
            if (IRoroz* parent = parentNode->getReference()) {
                parentID = parent->getID();
            }
        }
        const std::string parentText = std::to_string(parentID);

        Xcs270XmlNode under;
        if (previous.isNull()) {
            under = *treeRoot;
        } else if (previous.getAttribute("id") == parentText) {
            under = previous;  // first child
        } else if (!previous.getParentNode().isNull() &&
                   previous.getParentNode().getNodeType() == Xcs270XmlNode::ELEMENT_NODE &&
                   previous.getParentNode().hasAttribute("id") &&
                   previous.getParentNode().getAttribute("id") == parentText) {
            under = previous.getParentNode();  // next sibling
        } else {
            NodeXFilter filter(parentText);
            Xcs270XmlNodeIterator search(treeDocument, &filter, Xcs270XmlNodeIterator::SHOW_ELEMENT);
            under = search.nextNode();
        }
        if (under.isNull()) {
            throw objectFailure(kObjectSerializeFailed, object->getName(), object->getID(), object->getType().rorozID);
        }
        Xcs270XmlNode element = treeDocument.createElement("Node");
        element.setAttribute("id", std::to_string(object->getID()));
        under.appendChild(element);
        if (!saveObjectInfo(object, objectRoot)) {
            throw objectFailure(kObjectSerializeFailed, object->getName(), object->getID(), object->getType().rorozID);
        }
        previous = element;
    }
}

bool TreeListFile::loadTreeList() {
    m_index.reset();
    std::unique_ptr<XmlDOMDocument> tree = garnox::loadWorkDocument(garnox::workFilePath(m_properties, TREE_FILE_NAME));
    if (!tree) {
        return false;
    }
    std::unique_ptr<XmlDOMDocument> objects =
        garnox::loadWorkDocument(garnox::workFilePath(m_properties, OBJECT_FILE_NAME));
    if (!objects) {
        return false;
    }
    bool loaded = true;
    try {
        Xcs270XmlNode first = garnox::firstChildElement(tree->getDocument().getDocumentElement());
        if (!first.isNull()) {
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
    if (!loaded) {
        resetObjectModel();
    }
    return loaded;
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
    if (!parent.isNull() && parent.getNodeType() == Xcs270XmlNode::ELEMENT_NODE) {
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
    if (loadObjectInfo(object, file)) {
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

Xcs270XmlNode TreeListFile::findFileInfo(unsigned int id, Xcs270XmlDocument* objects) {
    if (!m_index) {
        m_index.reset(new std::map<unsigned int, Xcs270XmlNode>());
        Xcs270XmlNodeList files = objects->getElementsByTagName("File");
        const int count = files.getLength();
        for (int i = 0; i < count; ++i) {
            Xcs270XmlNode file = files.item(i);
            m_index->emplace(garnox::leadingNumber(file.getAttribute("id")), file);
        }
    }
    auto found = m_index->find(id);
    return found == m_index->end() ? Xcs270XmlNode() : found->second;
}
