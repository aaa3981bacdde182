// Command Command::InputRule: how an element of an object's XML data ("IRoroz", "GeneralStr") is
// typed. Writes "InputRuleForm" (the schema's input form) into the command's own bag and, for the
// list forms 1 and 3, one "InputRule" (stored value) and "InputRuleDisp" (shown text) per choice of
// the kind's role 12, in list order. Announces nothing: the caller reads the bag it passed.
#pragma once

#include <fennix/Reciver.h>

class InputRuleReceiver : public Reciver {
public:
    InputRuleReceiver(MacroMement* mement, CommandParameter* parameter);
    ~InputRuleReceiver() override;
    // False without XML data, without a readable schema or for an element it does not list.
    bool action() override;
};
