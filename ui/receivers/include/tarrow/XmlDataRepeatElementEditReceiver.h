// Command Command::XmlRepeatElementEdit: the values of an element ("GeneralStr", occurrence
// "GeneralInt") of an object's XML data ("IRoroz") edited in a dialog, unless the kind's role 13
// takes the edit itself. A member of a repeating group is edited with its whole outermost
// repeating group in CRepeatParentDlg and written by the macro it fills; any other element, one
// value per row, in CommentDlg and written by Command::XmlDataRepeatEdit. An element of input form
// 2 is not edited. Nothing is written before OK. A parent chain of the schema that loops is
// logged and edits nothing.
#pragma once

#include <fennix/Reciver.h>

#include <string>

class IRoroz;

class XmlDataRepeatElementEditReceiver : public Reciver {
public:
    XmlDataRepeatElementEditReceiver(MacroMement* mement, CommandParameter* parameter);
    ~XmlDataRepeatElementEditReceiver() override;
    // False without XML data, without a readable schema, for an element it does not list, and
    // when a dialog is cancelled.
    bool action() override;

    // True when the kind's role 13 handled the edit. BrumeException without the rules factory.
    virtual bool ruleVisitor(IRoroz* object, std::string& elementName, int occurrence);
    virtual bool actionParentComposite(IRoroz* object, std::string& elementName, int occurrence);
};
