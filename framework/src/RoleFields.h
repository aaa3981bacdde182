// How a role writes its own fields into its "Role" element of the object frame (one child
// element per value, holding a text node, empty values included) and reads them back (every
// child element by name, its text being the value of its first child).
#pragma once

#include <garnox/FieldSink.h>
#include <garnox/Properties.h>
#include <garnox/WorkAreaManager.h>

#include <quenta/Xcs270XmlDocument.h>
#include <quenta/Xcs270XmlNode.h>

#include <cstdlib>
#include <string>

namespace garnox {

inline void appendField(Xcs270XmlNode& role, const std::string& name, const std::string& value) {
    Xcs270XmlDocument document = role.getOwner();
    Xcs270XmlNode element = document.createElement(name);
    // placed while still empty: the DOM looks for a cycle above a node only when it has children
    role.appendChild(element);
    element.appendChild(document.createTextNode(value));
}

// A role's fields appended to its "Role" element.
class ElementFields : public FieldSink {
public:
    explicit ElementFields(Xcs270XmlNode& role) : m_role(role) {}
    void field(const std::string& name, const std::string& value) override { appendField(m_role, name, value); }

private:
    Xcs270XmlNode& m_role;
};

// Calls `field(name, text)` for each child element of the "Role" element in document order.
template <class F>
void readFields(const Xcs270XmlNode& role, F field) {
    for (Xcs270XmlNode child = role.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        if (child.getNodeType() != Xcs270XmlNode::ELEMENT_NODE) {
            continue;
        }
        const Xcs270XmlNode first = child.getFirstChild();
        field(child.getValue(), first.isNull() ? std::string() : first.getValue());
    }
}

// Object ids as stored: decimal text read up to the first non-digit, 0 when there is none.
inline unsigned int readID(const std::string& text) {
    return static_cast<unsigned int>(std::strtoul(text.c_str(), nullptr, 10));
}

// A stored path that lies in the work area only when the medium was copied there.
inline std::string relocateIfCopied(WorkAreaManager& workArea, const std::string& path) {
    if (!workArea.isProperties()) {
        return path;
    }
    Properties& settings = workArea.getProperties();
    if (!settings.isExistPropety("MediaCopy") || !settings.getBoolProperty("MediaCopy")) {
        return path;
    }
    return workArea.convertFilePath(path);
}

}  // namespace garnox
