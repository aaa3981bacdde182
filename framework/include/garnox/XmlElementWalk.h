// Element searches below a node by a walk of our own. The parser's own search keeps a list per
// start node and name for the life of the document, in a table that never shrinks, which makes
// every later search of a large document slower.
#pragma once

#include <quenta/Xcs270XmlNode.h>

#include <string>
#include <unordered_map>
#include <vector>

namespace garnox {

// Calls `visit` for every element below the node, in document order, until it answers false.
template <class Visit>
void walkElements(const Xcs270XmlNode& node, Visit visit) {
    node.forEachElement(visit);
}

// Every element of that name below the node, in document order (a copy: later changes to the
// document do not show).
std::vector<Xcs270XmlNode> descendantsNamed(const Xcs270XmlNode& node, const std::string& name);
// The first and the last of them; the null node when there is none. The first ends the walk.
Xcs270XmlNode firstDescendantNamed(const Xcs270XmlNode& node, const std::string& name);
Xcs270XmlNode lastDescendantNamed(const Xcs270XmlNode& node, const std::string& name);
// Every element below the node by its name, each name's elements in document order (a copy, as
// descendantsNamed gives it).
std::unordered_map<std::string, std::vector<Xcs270XmlNode>> elementsByName(const Xcs270XmlNode& node);

}  // namespace garnox
