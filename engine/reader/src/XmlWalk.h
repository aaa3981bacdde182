// Element searches inside one record of a management file by walking its subtree. The parser's
// own search keeps a list per node and name for the life of the document, which grows with every
// record asked and slows every later search; these keep nothing.
#pragma once

#include <quenta/Xcs270XmlNode.h>

#include <string>
#include <vector>

namespace moldo {
namespace reader {

// The elements named `name` below `node` (not the node itself), in document order.
std::vector<Xcs270XmlNode> descendantsNamed(const Xcs270XmlNode& node, const std::string& name);
// The first and the last of them; the null node when there is none.
Xcs270XmlNode firstDescendantNamed(const Xcs270XmlNode& node, const std::string& name);
Xcs270XmlNode lastDescendantNamed(const Xcs270XmlNode& node, const std::string& name);

}  // namespace reader
}  // namespace moldo
