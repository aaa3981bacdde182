// Command Command::XmlParentNodeAppend: adds one occurrence of a repeating group ("RepeatParent")
// of an object's XML data ("IRoroz"), with its members as the schema lays them out, after its last
// occurrence in the document, or below occurrence "ParentRepeatIndex" of the group's parent
// element. Announced only when something was added. Keeps no undo state.
#pragma once

#include <fennix/Reciver.h>

class IRoroz;

class XMLUpdateParentNodeAppendReceiver : public Reciver {
public:
    XMLUpdateParentNodeAppendReceiver(MacroMement* mement, CommandParameter* parameter);
    ~XMLUpdateParentNodeAppendReceiver() override;
    // True also when nothing could be added. False without XML data or when a hook refuses.
    bool action() override;

    virtual bool before_ruleVisitor(IRoroz* object);
    virtual bool ruleVisitor(IRoroz* object);
};
