// A drawing's file name composed from its parts: life cycle, serial number, drawing kind,
// drawing number (three digits at least) and revision mark, in the newer naming the number first
// and the user's part after a hyphen, then the file's extension, upper-cased; empty when the
// drawing has no number or the name comes out shorter than twelve characters. The part names
// and the texts' buffers are kept from one drawing to the next.
#pragma once

#include <quenta/Xcs270XmlNode.h>

#include <string>
#include <vector>

class DmRorozXmlData;
class IRoroz;

class DrawingFileNameComposer {
public:
    // the element of the user's part of a newer name
    static const char kUserPart[];

    // The parts' elements, then `element` (the file name's own), found in one walk of the data.
    std::vector<Xcs270XmlNode> elementsOf(DmRorozXmlData& data, const std::string& element, bool newType);
    // The names elementsOf looked for, in its order.
    const std::vector<std::string>& partNames() const { return m_partNames; }
    // The name composed from the parts found so, with nothing run on the data since the walk.
    // The answer is made in the kept buffer: hand it back (keepBuffer) when done with it; a call
    // that comes back here meanwhile makes its own.
    std::string compose(IRoroz* object, DmRorozXmlData& data, const std::vector<Xcs270XmlNode>& found, bool newType);
    void keepBuffer(std::string& name) { m_composedName.swap(name); }

private:
    std::vector<std::string> m_partNames;
    bool m_partsNewType = false;
    std::vector<std::string> m_partTexts;
    std::string m_composedName;
};
