#include <garnox/ViewNode.h>
#include <garnox/ViewNodeFilter.h>
#include <garnox/ViewNodeIterator.h>

#include "TreeLinks.h"

ViewNodeIterator::ViewNodeIterator() : ViewNodeIterator(nullptr, false, nullptr) {}

ViewNodeIterator::ViewNodeIterator(ViewNode* start, bool deep, ViewNodeFilter* filter)
    : m_start(start), m_current(nullptr), m_deep(deep), m_filter(filter) {}

ViewNodeIterator::~ViewNodeIterator() = default;

ViewNode* ViewNodeIterator::getFirst() const {
    return m_start;
}

ViewNode* ViewNodeIterator::getCurrentNode() const {
    return m_current;
}

bool ViewNodeIterator::isDone() const {
    return m_current == nullptr;
}

void ViewNodeIterator::setFilter(ViewNodeFilter* filter) {
    m_filter = filter;
}

bool ViewNodeIterator::acceptNode(ViewNode* node) const {
    return m_filter == nullptr || m_filter->isMatch(*node);
}

ViewNode* ViewNodeIterator::getNext(const ViewNode* from, bool deep) const {
    return treeWalkNext(m_start, from, deep);
}

ViewNode* ViewNodeIterator::getNext() {
    if (m_start == nullptr) {
        return nullptr;
    }
    m_current = treeWalkNextAccepted(m_start, m_current, m_deep, [this](ViewNode* node) { return acceptNode(node); });
    return m_current;
}

ViewNode* ViewNodeIterator::getPrevious(ViewNode* from) const {
    return treeWalkPrevious(m_start, from);
}

ViewNode* ViewNodeIterator::getPrevious() {
    ViewNode* node = treeWalkPreviousAccepted(m_start, m_current, [this](ViewNode* n) { return acceptNode(n); });
    if (node != nullptr) {
        m_current = node;
    }
    return node;
}
