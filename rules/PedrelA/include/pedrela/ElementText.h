// The name and first child of the sheet element being examined, converted from the parser's text
// once: the checks of one element ask for them many times.
#pragma once

#include <quenta/Xcs270XmlNode.h>
#include <win32/module.h>

#include <string>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

struct RZ_EXPORT ElementText {
    std::string name;
    std::string value;  // the first child's value, whatever its kind; empty without a child
    bool hasChild = false;
    bool textChild = false;  // the first child is a text node

    // The value when the first child is a text node; empty otherwise.
    const std::string& text() const;
};

// The texts of the last element asked for, taken anew for another element.
class RZ_EXPORT ElementTexts {
public:
    const ElementText& of(const Xcs270XmlNode& element);
    // The next element is taken anew (a freed document's node may share an address with another).
    void forget() { m_node = Xcs270XmlNode(); }

private:
    Xcs270XmlNode m_node;
    ElementText m_text;
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
