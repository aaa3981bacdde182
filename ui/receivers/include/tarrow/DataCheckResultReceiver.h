// MenuCommand::DataCheckResult: the check-result window (31, 0) opened, or brought forward when it is open.
#pragma once

#include <fennix/Reciver.h>

class ChangeManager;

class DataCheckResultReceiver : public Reciver {
public:
    DataCheckResultReceiver(MacroMement* mement, CommandParameter* parameter);
    ~DataCheckResultReceiver() override;
    // True once the window is shown or brought forward (an open window that is no MDI child is
    // logged and left); false on any failure.
    bool action() override;

    // The product's change manager; BrumeException when missing.
    virtual ChangeManager* getChangeManager();
};
