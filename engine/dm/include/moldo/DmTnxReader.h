// What reading an intermediate work file asks of a rule's ordering-documents reader (role 11):
// make the objects that its structure master creates at initialisation, and take one saved
// item's data fragment into them. A rule's reader for role 11 derives from it to be reachable
// from the work file.
#pragma once

class Xcs270XmlNode;

class DmTnxReader {
public:
    virtual ~DmTnxReader();
    // `node` is the item's fragment, null when the item has none; `rorozID` is not used.
    virtual bool actionTNX(Xcs270XmlNode& node, unsigned int rorozID) = 0;
    virtual bool initRorozItem() = 0;
};
