// Command Command::InputMode: opens the input method of an edit window ("CWnd") for an element of
// an object's XML data ("GeneralStr", "IRoroz") whose input type is full-width text, closes it for
// any other type and for an element the schema does not list, then announces the command.
#pragma once

#include <fennix/Reciver.h>

class InputModeReceiver : public Reciver {
public:
    InputModeReceiver(MacroMement* mement, CommandParameter* parameter);
    ~InputModeReceiver() override;
    // False without XML data or without a readable schema; nothing is switched then.
    bool action() override;
};
