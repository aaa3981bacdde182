#include <moldo/RegistTreeIndex.h>

#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/NodeIterator.h>
#include <garnox/RoleTypeFilter.h>
#include <garnox/RorozIDFilter.h>
#include <garnox/RorozNumbers.h>
#include <garnox/TreeNode.h>

#include <win32/mbstring.h>
#include <win32/path.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace {

// Managers whose index is kept; an older one is dropped and built again when asked.
const size_t kKeptIndexes = 4;

bool same(const std::string& a, const std::string& b, bool ignoreCase) {
    return ignoreCase ? rz::mbEqualsNoCase(a, b) : a == b;
}

bool isUnder(TreeNode* node, TreeNode* root) {
    for (TreeNode* at = node; at != nullptr; at = at->getParentNode()) {
        if (at == root) return true;
    }
    return false;
}

bool isFolder(TreeNode* node) {
    IRoroz* object = node->getReference();
    return object != nullptr && object->hasRole(ROLE_FOLDER);
}

// True when `a` comes before `b` in a pre-order walk of their common tree.
bool precedes(TreeNode* a, TreeNode* b) {
    if (a == b) return false;
    std::vector<TreeNode*> upA;
    std::vector<TreeNode*> upB;
    for (TreeNode* at = a; at != nullptr; at = at->getParentNode()) upA.push_back(at);
    for (TreeNode* at = b; at != nullptr; at = at->getParentNode()) upB.push_back(at);
    auto itA = upA.rbegin();
    auto itB = upB.rbegin();
    while (itA != upA.rend() && itB != upB.rend() && *itA == *itB) {
        ++itA;
        ++itB;
    }
    if (itA == upA.rend()) return true;  // a is an ancestor of b
    if (itB == upB.rend()) return false;
    // siblings below the last common ancestor: search both ways at once, so the cost is their distance
    TreeNode* x = *itA;
    TreeNode* y = *itB;
    TreeNode* after = x->getNextSibling();
    TreeNode* before = x->getPreviousSibling();
    while (after != nullptr || before != nullptr) {
        if (after == y) return true;
        if (before == y) return false;
        if (after != nullptr) after = after->getNextSibling();
        if (before != nullptr) before = before->getPreviousSibling();
    }
    return false;
}

// Only nodes of the manager's own tree are indexed: a start elsewhere is walked.
bool inManagedTree(HierarchyManager& hierarchy, TreeNode* node) {
    TreeNode* top = node;
    while (top->getParentNode() != nullptr) top = top->getParentNode();
    return top == hierarchy.getRoot();
}

// Nodes of one key: those known in pre-order, then those added out of that order (the first
// in pre-order is found among both). A long tail is put in order by a walk at the next look-up.
struct Bucket {
    std::vector<TreeNode*> ordered;
    std::vector<TreeNode*> tail;

    void add(TreeNode* node) {
        if (tail.empty() && (ordered.empty() || precedes(ordered.back(), node))) {
            ordered.push_back(node);
        } else {
            tail.push_back(node);
        }
    }
    // Every node that `accept` takes, in pre-order.
    template <class Accept>
    std::vector<TreeNode*> all(Accept accept) const {
        std::vector<TreeNode*> found;
        for (TreeNode* node : ordered) {
            if (accept(node)) found.push_back(node);
        }
        const size_t known = found.size();
        for (TreeNode* node : tail) {
            if (accept(node)) found.push_back(node);
        }
        if (found.size() > known) std::sort(found.begin(), found.end(), precedes);
        return found;
    }
    // The first node in pre-order that `accept` takes.
    template <class Accept>
    TreeNode* first(Accept accept) const {
        TreeNode* best = nullptr;
        for (TreeNode* node : ordered) {
            if (accept(node)) {
                best = node;
                break;
            }
        }
        for (TreeNode* node : tail) {
            if (accept(node) && (best == nullptr || precedes(node, best))) best = node;
        }
        return best;
    }
};

const size_t kLongTail = 64;

std::string pathKey(TreeNode* node, bool ignoreCase) {
    IRoroz* object = node->getReference();
    std::string key = object->getName();
    key.push_back('\0');
    key += RegistTreeIndex::relativeOf(node);
    return ignoreCase ? rz::mbUpper(key) : key;
}

std::string pathKey(const std::string& name, const std::string& relative, bool ignoreCase) {
    std::string key = name;
    key.push_back('\0');
    key += relative;
    return ignoreCase ? rz::mbUpper(key) : key;
}

// The index of one manager's tree. Kinds are filed only once asked for (registration asks for
// folder kinds, while files come by the thousand); the two path maps likewise.
struct TreeIndex {
    uint64_t serial = 0;
    uint64_t treeChanges = 0;
    uint64_t keyChanges = 0;
    bool built = false;
    std::unordered_map<unsigned int, Bucket> byKind;
    // [0] exact names, [1] without regard to case
    bool pathBuilt[2] = {false, false};
    std::unordered_map<std::string, Bucket> byPath[2];
    // parent → its first folder child (null: none), filled as asked
    std::unordered_map<TreeNode*, TreeNode*> firstFolder;

    // One walk files every kind asked for so far; the path maps are filed again when next asked.
    void build(HierarchyManager& hierarchy) {
        for (auto& entry : byKind) entry.second = Bucket();
        for (int i = 0; i < 2; ++i) {
            byPath[i].clear();
            pathBuilt[i] = false;
        }
        firstFolder.clear();
        if (!byKind.empty()) {
            NodeIterator walk(hierarchy.getRoot(), true, nullptr);
            for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) {
                IRoroz* object = node->getReference();
                if (object == nullptr) continue;
                const auto bucket = byKind.find(object->getType().rorozID);
                if (bucket != byKind.end()) bucket->second.ordered.push_back(node);
            }
        }
        built = true;
        ++s_builds;
    }

    Bucket& kindBucket(HierarchyManager& hierarchy, unsigned int kind) {
        auto found = byKind.find(kind);
        if (found != byKind.end() && found->second.tail.size() <= kLongTail) return found->second;
        Bucket& bucket = byKind[kind];
        bucket = Bucket();
        NodeIterator walk(hierarchy.getRoot(), true, nullptr);
        for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) {
            IRoroz* object = node->getReference();
            if (object != nullptr && object->getType().rorozID == kind) bucket.ordered.push_back(node);
        }
        return bucket;
    }

    std::unordered_map<std::string, Bucket>& pathMap(HierarchyManager& hierarchy, bool ignoreCase,
                                                    const std::string& key) {
        auto& map = byPath[ignoreCase ? 1 : 0];
        bool& filed = pathBuilt[ignoreCase ? 1 : 0];
        if (filed) {
            const auto found = map.find(key);
            if (found == map.end() || found->second.tail.size() <= kLongTail) return map;
        }
        map.clear();
        NodeIterator walk(hierarchy.getRoot(), true, nullptr);
        for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) {
            if (node->getReference() != nullptr) map[pathKey(node, ignoreCase)].ordered.push_back(node);
        }
        filed = true;
        return map;
    }

    void add(HierarchyManager& hierarchy, TreeNode* node) {
        IRoroz* object = node->getReference();
        if (object == nullptr || !inManagedTree(hierarchy, node)) return;
        const auto bucket = byKind.find(object->getType().rorozID);
        if (bucket != byKind.end()) bucket->second.add(node);
        for (int i = 0; i < 2; ++i) {
            if (pathBuilt[i]) byPath[i][pathKey(node, i == 1)].add(node);
        }
        // a new folder may come before the one known; files change nothing
        if (isFolder(node)) firstFolder.erase(node->getParentNode());
    }

    // Brings the index in step with the tree and the objects.
    void update(HierarchyManager& hierarchy) {
        const uint64_t keys = IRoroz::getKeyChangeCount();
        std::vector<TreeNode*> added;
        if (!built || keys != keyChanges || !hierarchy.getAddedSince(treeChanges, added)) {
            build(hierarchy);
        } else {
            for (TreeNode* node : added) add(hierarchy, node);
        }
        treeChanges = hierarchy.getChangeCount();
        keyChanges = keys;
    }

    static uint64_t s_builds;
};

uint64_t TreeIndex::s_builds = 0;

std::mutex g_lock;
// Most recently used first.
std::vector<std::unique_ptr<TreeIndex>> g_indexes;

// The index of `hierarchy`, in step with it; call with g_lock held.
TreeIndex& indexOf(HierarchyManager& hierarchy) {
    const uint64_t serial = hierarchy.getSerial();
    auto found = std::find_if(g_indexes.begin(), g_indexes.end(),
                              [serial](const std::unique_ptr<TreeIndex>& index) { return index->serial == serial; });
    if (found == g_indexes.end()) {
        if (g_indexes.size() >= kKeptIndexes) g_indexes.pop_back();
        auto index = std::make_unique<TreeIndex>();
        index->serial = serial;
        g_indexes.insert(g_indexes.begin(), std::move(index));
    } else if (found != g_indexes.begin()) {
        std::rotate(g_indexes.begin(), found, found + 1);
    }
    TreeIndex& index = *g_indexes.front();
    index.update(hierarchy);
    return index;
}

}  // namespace

TreeNode* RegistTreeIndex::firstOfKind(HierarchyManager& hierarchy, TreeNode* root, unsigned int kind, bool mainOnly) {
    if (root == nullptr) return nullptr;
    if (!inManagedTree(hierarchy, root)) return walkFirstOfKind(root, kind, mainOnly);
    std::lock_guard<std::mutex> hold(g_lock);
    TreeIndex& index = indexOf(hierarchy);
    return index.kindBucket(hierarchy, kind).first([&](TreeNode* node) {
        IRoroz* object = node->getReference();
        if (object == nullptr || object->getType().rorozID != kind) return false;
        if (mainOnly && object->getTreeMainRef() != node) return false;
        return isUnder(node, root);
    });
}

std::vector<TreeNode*> RegistTreeIndex::nodesOfKind(HierarchyManager& hierarchy, TreeNode* root, unsigned int kind,
                                                    bool mainOnly) {
    if (root == nullptr) return {};
    if (!inManagedTree(hierarchy, root)) return walkNodesOfKind(root, kind, mainOnly);
    std::lock_guard<std::mutex> hold(g_lock);
    TreeIndex& index = indexOf(hierarchy);
    return index.kindBucket(hierarchy, kind).all([&](TreeNode* node) {
        IRoroz* object = node->getReference();
        if (object == nullptr || object->getType().rorozID != kind) return false;
        if (mainOnly && object->getTreeMainRef() != node) return false;
        return isUnder(node, root);
    });
}

TreeNode* RegistTreeIndex::firstRegistered(HierarchyManager& hierarchy, TreeNode* root, const std::string& name,
                                           const std::string& relative, bool ignoreCase) {
    if (root == nullptr) return nullptr;
    if (!inManagedTree(hierarchy, root)) return walkFirstRegistered(root, name, relative, ignoreCase);
    std::lock_guard<std::mutex> hold(g_lock);
    TreeIndex& index = indexOf(hierarchy);
    const std::string key = pathKey(name, relative, ignoreCase);
    const auto& map = index.pathMap(hierarchy, ignoreCase, key);
    const auto bucket = map.find(key);
    if (bucket == map.end()) return nullptr;
    return bucket->second.first([&](TreeNode* node) {
        IRoroz* object = node->getReference();
        if (object == nullptr || !same(object->getName(), name, ignoreCase)) return false;
        return same(relativeOf(node), relative, ignoreCase) && isUnder(node, root);
    });
}

TreeNode* RegistTreeIndex::firstFolderChild(HierarchyManager& hierarchy, TreeNode* parent) {
    if (parent == nullptr) return nullptr;
    if (!inManagedTree(hierarchy, parent)) return walkFirstFolderChild(parent);
    std::lock_guard<std::mutex> hold(g_lock);
    TreeIndex& index = indexOf(hierarchy);
    const auto known = index.firstFolder.find(parent);
    if (known != index.firstFolder.end()) return known->second;
    TreeNode* folder = walkFirstFolderChild(parent);
    index.firstFolder[parent] = folder;
    return folder;
}

std::string RegistTreeIndex::relativeOf(TreeNode* node) {
    IRoroz* object = node == nullptr ? nullptr : node->getReference();
    if (object == nullptr) return std::string();
    std::string relative = object->hasRole(ROLE_REALFILE) ? object->getName() : std::string();
    for (TreeNode* at = node; at != nullptr; at = at->getParentNode()) {
        IRoroz* above = at->getReference();
        if (above == nullptr || above->getType().rorozID == 0) break;
        if (above->hasRole(ROLE_FOLDER)) relative = rz::join(above->getName(), relative);
    }
    return relative;
}

TreeNode* RegistTreeIndex::walkFirstOfKind(TreeNode* root, unsigned int kind, bool mainOnly) {
    if (root == nullptr) return nullptr;
    RorozIDFilter byKind(kind, mainOnly);
    NodeIterator walk(root, true, &byKind);
    return walk.getNext();
}

std::vector<TreeNode*> RegistTreeIndex::walkNodesOfKind(TreeNode* root, unsigned int kind, bool mainOnly) {
    std::vector<TreeNode*> found;
    if (root == nullptr) return found;
    RorozIDFilter byKind(kind, mainOnly);
    NodeIterator walk(root, true, &byKind);
    // a start without children walks on into its siblings, which lie outside `root`
    for (TreeNode* node = walk.getNext(); node != nullptr && isUnder(node, root); node = walk.getNext()) {
        found.push_back(node);
    }
    return found;
}

TreeNode* RegistTreeIndex::walkFirstRegistered(TreeNode* root, const std::string& name, const std::string& relative,
                                               bool ignoreCase) {
    NodeIterator walk(root, true, nullptr);
    for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) {
        IRoroz* object = node->getReference();
        if (object == nullptr || !same(object->getName(), name, ignoreCase)) continue;
        if (!same(relativeOf(node), relative, ignoreCase)) continue;
        return node;
    }
    return nullptr;
}

TreeNode* RegistTreeIndex::walkFirstFolderChild(TreeNode* parent) {
    if (parent == nullptr || parent->getFirstChild() == nullptr) return nullptr;
    RoleTypeFilter folders(ROLE_FOLDER);
    NodeIterator siblings(parent->getFirstChild(), false, &folders);
    return siblings.getNext();
}

uint64_t RegistTreeIndex::buildCount() {
    std::lock_guard<std::mutex> hold(g_lock);
    return TreeIndex::s_builds;
}
