// Walking the parameters of a record element. Only element children are parameters: the text
// between them is the file's layout, so it is neither a parameter nor an insertion point.
#pragma once

#include <quenta/Xcs270XmlNode.h>

#include <win32/text.h>

#include <string>

namespace brume_detail {

inline bool isElement(const Xcs270XmlNode& node) { return node.getNodeType() == Xcs270XmlNode::ELEMENT_NODE; }

inline Xcs270XmlNode nextParam(Xcs270XmlNode node) {
    while (!node.isNull() && !isElement(node)) node = node.getNextSibling();
    return node;
}

inline Xcs270XmlNode firstParam(const Xcs270XmlNode& record) {
    return record.isNull() ? Xcs270XmlNode() : nextParam(record.getFirstChild());
}

inline Xcs270XmlNode followingParam(const Xcs270XmlNode& param) { return nextParam(param.getNextSibling()); }

// The text of a parameter: its first child's value, empty when it has no child.
inline std::string paramText(const Xcs270XmlNode& param) {
    Xcs270XmlNode first = param.getFirstChild();
    return first.isNull() ? std::string() : first.getValue();
}

// A parameter's name compared with elements as the parser holds their names, so that a walk
// over a record's parameters converts the one name rather than every element's.
class ParamName {
public:
    explicit ParamName(const std::string& name) : name_(name), wide_(rz::cp932ToUtf16(name, utf16_)) {}
    bool matches(const Xcs270XmlNode& param) const {
        return wide_ ? param.isElementNamed(utf16_) : param.getValue() == name_;
    }

private:
    const std::string& name_;
    std::u16string utf16_;
    bool wide_;
};

}  // namespace brume_detail
