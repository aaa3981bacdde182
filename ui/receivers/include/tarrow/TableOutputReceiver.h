// MenuCommand::Catalogue: the catalogue dialog (window 55) run modally from Tarrow's resources, then
// handed back to the window manager. The dialog's answer is not used.
#pragma once

#include <fennix/Reciver.h>

class ChangeManager;

class TableOutputReceiver : public Reciver {
public:
    TableOutputReceiver(MacroMement* mement, CommandParameter* parameter);
    ~TableOutputReceiver() override;
    // False when the window manager gives no catalogue dialog; BrumeException without one.
    bool action() override;

    virtual ChangeManager* getChangeManager();
};
