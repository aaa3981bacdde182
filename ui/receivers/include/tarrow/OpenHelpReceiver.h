// MenuCommand::OpenHelp: opens the help file ("Path") with the desktop's handler.
#pragma once

#include <fennix/Reciver.h>

class OpenHelpReceiver : public Reciver {
public:
    OpenHelpReceiver(MacroMement* mement, CommandParameter* parameter);
    ~OpenHelpReceiver() override;

    // False, after the failure message, when the file could not be opened. FennixException
    // without "Path".
    bool action() override;
};
