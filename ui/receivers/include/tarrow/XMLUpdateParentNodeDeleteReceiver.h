// Command Command::XmlParentNodeDelete: empties the last occurrence of a repeating group
// ("RepeatParent") of an object's XML data ("IRoroz") in the document, or below occurrence
// "ParentRepeatIndex" of the group's parent element, value by value through Command::XmlUpdate
// and Command::XmlDataRepeatEdit (nested groups through this command), so that every listener
// hears of each value, and then removes it. The last occurrence below a parent is only emptied.
// Keeps no undo state.
#pragma once

#include <fennix/Reciver.h>

#include <string>

class IRoroz;

class XMLUpdateParentNodeDeleteReceiver : public Reciver {
public:
    XMLUpdateParentNodeDeleteReceiver(MacroMement* mement, CommandParameter* parameter);
    ~XMLUpdateParentNodeDeleteReceiver() override;
    // True also when nothing was removed (nothing announced then). False without XML data or
    // when a hook refuses.
    bool action() override;

    virtual bool before_ruleVisitor(IRoroz* object);
    virtual bool ruleVisitor(IRoroz* object);

protected:
    // Empties the occurrence that the removal takes; false when there is no such parent.
    virtual bool actionChildNode(IRoroz* object, const std::string& group, int parentIndex);
};
