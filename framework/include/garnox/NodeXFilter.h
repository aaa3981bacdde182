// Element filter of the delivery-tree file: accepts the node whose "id" attribute is exactly
// the object id it holds (in decimal) and skips every other node.
#pragma once

#include <quenta/Xcs270XmlFilter.h>

#include <string>

struct NodeXFilter : public Xcs270XmlFilter {
    explicit NodeXFilter(const std::string& id);
    ~NodeXFilter() override;
    short acceptNode(const Xcs270XmlNode& node) override;

    std::string id;
};
