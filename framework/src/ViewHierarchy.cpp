#include <garnox/GarnoxException.h>
#include <garnox/ViewHierarchy.h>
#include <garnox/ViewNodeIterator.h>

#include <memory>

namespace {
const char* const kAddFailed = "ViewNodeの追加に失敗しました。";
const char* const kRemoveFailed = "ViewNodeの削除に失敗しました。";
}  // namespace

ViewHierarchy::ViewHierarchy(VIEW_TYPE type) : m_viewType(type) {}

ViewHierarchy::~ViewHierarchy() {
    while (getFirstChild() != nullptr) {
        eraseNode(getFirstChild());
    }
}

ViewNode* ViewHierarchy::createNode(IRoroz* reference, unsigned int nodeID, NodeKind kind, const std::string* name) {
    std::unique_ptr<ViewNode> node(new ViewNode(reference));
    node->setNodeID(nodeID);
    node->setNodeKind(kind);
    if (name != nullptr) {
        node->setName(*name);
    }
    return node.release();
}

ViewHierarchy::VIEW_TYPE ViewHierarchy::getViewType() const {
    return m_viewType;
}

bool ViewHierarchy::isCreate() {
    return getFirstChild() != nullptr;
}

ViewNode* ViewHierarchy::getRoot() {
    return isCreate() ? this : nullptr;
}

ViewNode* ViewHierarchy::createViewNode(unsigned int nodeID, NodeKind kind, const std::string& name,
                                        IRoroz* reference) {
    if (kind == KIND_NONE) {
        return nullptr;
    }
    return createNode(reference, nodeID, kind, &name);
}

ViewNode* ViewHierarchy::createFileViewNode(IRoroz* object, NodeKind kind) {
    if (object == nullptr) {
        return nullptr;
    }
    return createNode(object, 0, kind, nullptr);
}

ViewNode* ViewHierarchy::appendChild(IRoroz* object, ViewNode* parent) {
    if (object == nullptr || parent == nullptr) {
        throw GarnoxException(kAddFailed);
    }
    ViewNode* node = createNode(object, 0, KIND_NONE, nullptr);
    parent->insertBefore(node, nullptr);
    return node;
}

ViewNode* ViewHierarchy::appendChild(const ViewNode* constParent, const ViewNode* constChild) {
    // the nodes belong to this hierarchy, which may change them
    auto* parent = const_cast<ViewNode*>(constParent);
    auto* child = const_cast<ViewNode*>(constChild);
    if (child == nullptr || child == this) {
        throw GarnoxException(kAddFailed);
    }
    if (parent != nullptr) {
        parent->insertBefore(child, nullptr);
        return child;
    }
    if (isCreate()) {
        throw GarnoxException(kAddFailed);
    }
    if (child->getParentNode() != nullptr) {
        child->getParentNode()->removeChild(child);
    }
    return child;
}

ViewNode* ViewHierarchy::insertBefore(IRoroz* object, ViewNode* ref) {
    if (object == nullptr || ref == nullptr || ref->getParentNode() == nullptr) {
        throw GarnoxException(kAddFailed);
    }
    ViewNode* node = createNode(object, 0, KIND_NONE, nullptr);
    ref->getParentNode()->insertBefore(node, ref);
    return node;
}

ViewNode* ViewHierarchy::insertBefore(const ViewNode* constNode, const ViewNode* constRef) {
    auto* node = const_cast<ViewNode*>(constNode);
    auto* ref = const_cast<ViewNode*>(constRef);
    if (node == nullptr || ref == nullptr || ref->getParentNode() == nullptr || node == this) {
        throw GarnoxException(kAddFailed);
    }
    ref->getParentNode()->insertBefore(node, ref);
    return node;
}

bool ViewHierarchy::remove(ViewNode* node) {
    if (node == nullptr) {
        return false;
    }
    if (node == this) {
        // the hierarchy is no node of its own tree to delete
        throw GarnoxException(kRemoveFailed);
    }
    eraseNode(node);
    return true;
}

bool ViewHierarchy::removeAll() {
    if (!isCreate()) {
        throw GarnoxException(kRemoveFailed);
    }
    while (getFirstChild() != nullptr) {
        eraseNode(getFirstChild());
    }
    return true;
}

void ViewHierarchy::eraseNode(ViewNode* node) {
    if (node == nullptr) {
        throw GarnoxException(kRemoveFailed);
    }
    for (ViewNode* child = node->getFirstChild(); child != nullptr;) {
        ViewNode* next = child->getNextSibling();
        eraseNode(child);
        child = next;
    }
    if (node == this) {
        return;
    }
    if (node->getParentNode() != nullptr) {
        node->getParentNode()->removeChild(node);
    }
    delete node;
}

ViewNodeIterator* ViewHierarchy::createNodeIterator(ViewNode* start, ViewNodeFilter* filter) {
    return new ViewNodeIterator(start, true, filter);
}

ViewNode* ViewHierarchy::getChildNode(ViewNode* parent, const std::string& name, const std::set<NodeKind>* kinds) {
    if (parent == nullptr || name.empty()) {
        return nullptr;
    }
    return parent->getFirstChildNamed(name, kinds);
}

ViewNode* ViewHierarchy::getNode(const std::string& path, const std::set<NodeKind>* kinds) {
    if (path.empty()) {
        return this;
    }
    // '/' is never the second byte of a double-byte character, so a byte search is exact
    ViewNode* current = this;
    size_t start = 0;
    while (current != nullptr) {
        const size_t end = path.find(static_cast<char>(PATH_DEM), start);
        current = getChildNode(current, path.substr(start, end == std::string::npos ? end : end - start), kinds);
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    return current;
}
