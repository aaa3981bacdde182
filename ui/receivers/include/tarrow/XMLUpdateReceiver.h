// Command Command::XmlUpdate: writes one value ("ElementData", its first entry) of an element
// ("ElementName") of an object's XML data ("IRoroz"): by name, or inside one occurrence of a
// repeating group ("RepeatParent", "ParentRepeatIndex") for a member of one, and at occurrence
// "GeneralInt" of a repeating element. An unchanged value is not written; the command is announced
// either way. Keeps no undo state.
#pragma once

#include <fennix/Reciver.h>

#include <string>

class IRoroz;

class XMLUpdateReceiver : public Reciver {
public:
    XMLUpdateReceiver(MacroMement* mement, CommandParameter* parameter);
    ~XMLUpdateReceiver() override;
    // False without XML data, without a readable schema, for an empty name with an empty value,
    // or when a hook refuses.
    bool action() override;

    virtual std::string getElementName();
    virtual std::string getElementData();
    // The occurrence of a repeating element; -1 without "GeneralInt".
    virtual int getRepeatIndex();
    // Hooks of a variant: before the write with the previous value, and after the announcement.
    // The first only looks: the write goes to the element the read found.
    virtual bool before_ruleVisitor(IRoroz* object, std::string previous);
    virtual bool ruleVisitor(IRoroz* object);
};
