// Command Command::XmlDataRepeatEdit: replaces every value of a repeating element ("ElementName")
// of an object's XML data ("IRoroz") with the "ElementData" entries in order; for a member of a
// repeating group inside occurrence "ParentRepeatIndex" (0 when absent) of "RepeatParent", or of
// the element's schema parent when that key is absent. Keeps no undo state.
#pragma once

#include <fennix/Reciver.h>

#include <string>

class IRoroz;

class XMLDataRepeatEditReceiver : public Reciver {
public:
    XMLDataRepeatEditReceiver(MacroMement* mement, CommandParameter* parameter);
    ~XMLDataRepeatEditReceiver() override;
    // True without any "ElementData", and then announces nothing. False without XML data,
    // without a readable schema, when the write fails (not announced) or a hook refuses.
    bool action() override;

    virtual std::string getElementName();
    virtual bool before_ruleVisitor(IRoroz* object);
    virtual bool ruleVisitor();
};
