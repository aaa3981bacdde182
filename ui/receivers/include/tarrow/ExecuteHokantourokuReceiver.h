// MenuCommand::Hokantouroku: starts the storage-registration program Wendle (Wendle/Wendle in the
// application folder) with the product's storage user, the password on descriptor 3, and the
// registration mode (automatic after a reading or an upload, else manual), and waits for it
// with the main window disabled while messages are still handled.
#pragma once

#include <fennix/Reciver.h>

class ExecuteHokantourokuReceiver : public Reciver {
public:
    ExecuteHokantourokuReceiver(MacroMement* mement, CommandParameter* parameter);
    ~ExecuteHokantourokuReceiver() override;

    // True once Wendle has ended; false when it cannot be started (shown to the user) or the
    // registration number is not digits.
    bool action() override;
};
