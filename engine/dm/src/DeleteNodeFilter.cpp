#include <moldo/DeleteNodeFilter.h>

DeleteNodeFilter::DeleteNodeFilter(const std::string& name) : m_name(name) {}

DeleteNodeFilter::~DeleteNodeFilter() = default;

short DeleteNodeFilter::acceptNode(const Xcs270XmlNode& node) {
    return node.getValue() == m_name ? FILTER_ACCEPT : FILTER_SKIP;
}
