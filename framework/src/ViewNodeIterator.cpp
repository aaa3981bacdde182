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
    ViewNode* node = m_current;
    do {
        node = getNext(node, m_deep);
    } while (node != nullptr && !acceptNode(node));
    m_current = node;
    return node;
}

ViewNode* ViewNodeIterator::getPrevious(ViewNode* from) const {
    return treeWalkPrevious(m_start, from);
}

ViewNode* ViewNodeIterator::getPrevious() {
    if (m_start == nullptr || m_current == nullptr) {
        return nullptr;
    }
    ViewNode* node = m_current;
    do {
        node = getPrevious(node);
    } while (node != nullptr && !acceptNode(node));
    if (node != nullptr) {
        m_current = node;
    }
    return node;
}
