// Base of the callers' node filters for Xcs270XmlNodeIterator. The answers are the DOM's: accept
// shows the node, skip hides it (its children are still visited); reject, in an iterator, acts
// as skip.
#pragma once

#include <quenta/Xcs270XmlNode.h>

class Xcs270XmlFilter {
public:
    enum : short { FILTER_ACCEPT = 1, FILTER_REJECT = 2, FILTER_SKIP = 3 };

    virtual ~Xcs270XmlFilter();
    virtual short acceptNode(const Xcs270XmlNode& node) = 0;
};
