#include <garnox/RefCountTemplate.h>
#include <garnox/TreeNode.h>

#include <algorithm>

namespace {
const uintptr_t kListBit = 1;
}  // namespace

RefCountTemplate::RefCountTemplate() = default;

// A copy is another object: no node refers to it yet.
RefCountTemplate::RefCountTemplate(const RefCountTemplate&) {}

RefCountTemplate& RefCountTemplate::operator=(const RefCountTemplate&) {
    return *this;
}

RefCountTemplate::~RefCountTemplate() {
    // nodes that outlive their object must not point at it
    for (TreeNode* const* node = refsBegin(); node != refsEnd(); ++node) {
        if (*node != nullptr) (*node)->m_reference = nullptr;
    }
    delete refList();
}

RefCountTemplate::RefList* RefCountTemplate::refList() const {
    return (m_refs & kListBit) != 0 ? reinterpret_cast<RefList*>(m_refs & ~kListBit) : nullptr;
}

TreeNode* const* RefCountTemplate::refsBegin() const {
    if (RefList* list = refList()) return list->data();
    return reinterpret_cast<TreeNode* const*>(&m_refs);
}

TreeNode* const* RefCountTemplate::refsEnd() const {
    if (RefList* list = refList()) return list->data() + list->size();
    return reinterpret_cast<TreeNode* const*>(&m_refs) + (m_refs != 0 ? 1 : 0);
}

bool RefCountTemplate::addRef(TreeNode* node) {
    if (std::find(refsBegin(), refsEnd(), node) != refsEnd()) {
        return false;
    }
    if (RefList* list = refList()) {
        list->push_back(node);
    } else if (m_refs == 0 && node != nullptr) {
        m_refs = reinterpret_cast<uintptr_t>(node);
    } else {
        auto* made = new RefList(refsBegin(), refsEnd());
        made->push_back(node);
        m_refs = reinterpret_cast<uintptr_t>(made) | kListBit;
    }
    return true;
}

bool RefCountTemplate::removeRef(TreeNode* node) {
    if (RefList* list = refList()) {
        auto found = std::find(list->begin(), list->end(), node);
        if (found == list->end()) {
            return false;
        }
        list->erase(found);
        if (list->empty()) {
            delete list;
            m_refs = 0;
        }
        return true;
    }
    if (m_refs == 0 || reinterpret_cast<TreeNode*>(m_refs) != node) {
        return false;
    }
    m_refs = 0;
    return true;
}

TreeNode* RefCountTemplate::getTreeMainRef() {
    return refsBegin() == refsEnd() ? nullptr : *refsBegin();
}

unsigned int RefCountTemplate::getRefCount() {
    return static_cast<unsigned int>(refsEnd() - refsBegin());
}
