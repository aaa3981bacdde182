#include <garnox/XmlElementWalk.h>

namespace garnox {

std::vector<Xcs270XmlNode> descendantsNamed(const Xcs270XmlNode& node, const std::string& name) {
    std::vector<Xcs270XmlNode> found;
    walkElements(node, [&](const Xcs270XmlNode& element) {
        if (element.getValue() == name) found.push_back(element);
        return true;
    });
    return found;
}

Xcs270XmlNode firstDescendantNamed(const Xcs270XmlNode& node, const std::string& name) {
    Xcs270XmlNode found;
    walkElements(node, [&](const Xcs270XmlNode& element) {
        if (element.getValue() != name) return true;
        found = element;
        return false;
    });
    return found;
}

Xcs270XmlNode lastDescendantNamed(const Xcs270XmlNode& node, const std::string& name) {
    Xcs270XmlNode found;
    walkElements(node, [&](const Xcs270XmlNode& element) {
        if (element.getValue() == name) found = element;
        return true;
    });
    return found;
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
