// Accepts the elements of one name, skips every other node: the walk that prunes elements of a
// management file before it is saved.
#pragma once

#include <quenta/Xcs270XmlFilter.h>

#include <string>

class DeleteNodeFilter : public Xcs270XmlFilter {
public:
    explicit DeleteNodeFilter(const std::string& name);
    ~DeleteNodeFilter() override;
    short acceptNode(const Xcs270XmlNode& node) override;

private:
    std::string m_name;
};
