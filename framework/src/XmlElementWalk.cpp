#include <garnox/XmlElementWalk.h>

namespace garnox {

std::vector<Xcs270XmlNode> descendantsNamed(const Xcs270XmlNode& node, const std::string& name) {
    return node.elementsNamed(name);
}

Xcs270XmlNode firstDescendantNamed(const Xcs270XmlNode& node, const std::string& name) {
    return node.firstElementNamed(name);
}

Xcs270XmlNode lastDescendantNamed(const Xcs270XmlNode& node, const std::string& name) {
    const std::vector<Xcs270XmlNode> found = node.elementsNamed(name);
    return found.empty() ? Xcs270XmlNode() : found.back();
}

std::unordered_map<std::string, std::vector<Xcs270XmlNode>> elementsByName(const Xcs270XmlNode& node) {
    std::unordered_map<std::string, std::vector<Xcs270XmlNode>> byName;
    walkElements(node, [&](const Xcs270XmlNode& element) {
        byName[element.getValue()].push_back(element);
        return true;
    });
    return byName;
}

}  // namespace garnox
