// The elements below a node grouped by name, gathered in one walk of the subtree. A search by
// name then walks nothing, where every getElementsByTagName list walks the whole subtree again.
// The index is a snapshot: elements inserted or removed later show only after refresh().
#pragma once

#include <quenta/Xcs270XmlNode.h>

#include <string>
#include <unordered_map>
#include <vector>

class Xcs270XmlElementIndex {
public:
    // Indexes the elements strictly below `top` (a document or an element).
    explicit Xcs270XmlElementIndex(const Xcs270XmlNode& top);

    // The elements of that name in document order ("*" is no wildcard here).
    std::vector<Xcs270XmlNode> elementsNamed(const std::string& name) const;
    bool hasElementNamed(const std::string& name) const;

    // Walks the subtree again.
    void refresh();

private:
    const std::vector<XERCES_CPP_NAMESPACE::DOMNode*>* find(const std::string& name) const;

    Xcs270XmlNode top_;
    std::unordered_map<std::u16string, std::vector<XERCES_CPP_NAMESPACE::DOMNode*>> byName_;
};
