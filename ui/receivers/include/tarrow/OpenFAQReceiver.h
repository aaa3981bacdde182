// MenuCommand::OpenFAQ: opens the FAQ page ("Path", an https address) with the desktop's handler.
#pragma once

#include <fennix/Reciver.h>

class OpenFAQReceiver : public Reciver {
public:
    OpenFAQReceiver(MacroMement* mement, CommandParameter* parameter);
    ~OpenFAQReceiver() override;

    // False when the address is not https or the page could not be opened; a page not found
    // is shown with its address. FennixException without "Path".
    bool action() override;
};
