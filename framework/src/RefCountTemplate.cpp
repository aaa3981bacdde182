#include <garnox/RefCountTemplate.h>
#include <garnox/TreeNode.h>

#include <algorithm>

RefCountTemplate::RefCountTemplate() = default;

// A copy is another object: no node refers to it yet.
RefCountTemplate::RefCountTemplate(const RefCountTemplate&) {}

RefCountTemplate& RefCountTemplate::operator=(const RefCountTemplate&) {
    return *this;
}

RefCountTemplate::~RefCountTemplate() {
    // nodes that outlive their object must not point at it
    for (TreeNode* node : m_refs) {
        node->m_reference = nullptr;
    }
}

bool RefCountTemplate::addRef(TreeNode* node) {
    if (std::find(m_refs.begin(), m_refs.end(), node) != m_refs.end()) {
        return false;
    }
    m_refs.push_back(node);
    return true;
}

bool RefCountTemplate::removeRef(TreeNode* node) {
    auto found = std::find(m_refs.begin(), m_refs.end(), node);
    if (found == m_refs.end()) {
        return false;
    }
    m_refs.erase(found);
    return true;
}

TreeNode* RefCountTemplate::getTreeMainRef() {
    return m_refs.empty() ? nullptr : m_refs.front();
}

unsigned int RefCountTemplate::getRefCount() {
    return static_cast<unsigned int>(m_refs.size());
}
