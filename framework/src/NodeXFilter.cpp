#include <garnox/NodeXFilter.h>

NodeXFilter::NodeXFilter(const std::string& wanted) : id(wanted) {}

NodeXFilter::~NodeXFilter() = default;

short NodeXFilter::acceptNode(const Xcs270XmlNode& node) {
    return node.hasAttribute("id") && node.getAttribute("id") == id ? FILTER_ACCEPT : FILTER_SKIP;
}
