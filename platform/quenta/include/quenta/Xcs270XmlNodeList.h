// A list of nodes answered by a search or by getChildNodes. The list is live: it shows the
// document as it is when asked, so nodes inserted later appear at their place.
#pragma once

#include <quenta/Xcs270XmlNode.h>

XERCES_CPP_NAMESPACE_BEGIN
class DOMNodeList;
XERCES_CPP_NAMESPACE_END

class Xcs270XmlNodeList {
public:
    Xcs270XmlNodeList() = default;
    explicit Xcs270XmlNodeList(XERCES_CPP_NAMESPACE::DOMNodeList* list) : list_(list) {}

    int getLength() const;
    // Counts from 0; the null node for a negative index or one past the end.
    Xcs270XmlNode item(int index) const;

private:
    XERCES_CPP_NAMESPACE::DOMNodeList* list_ = nullptr;
};
