// AppCommand::AppEnd, the second step of the application end after every window closed: the work
// area is saved, or, when "WorkAreaDestroy" is set, dropped with every medium information and,
// for application type 2, the outside CAD checker's keys and folders are cleared. The work area
// is detached at the end.
#pragma once

#include <fennix/Reciver.h>

#include <win32/registry.h>

#include <string>

class SerializeOperator;

class AppEndReceiver : public Reciver {
public:
    AppEndReceiver(MacroMement* mement, CommandParameter* parameter);
    ~AppEndReceiver() override;

    // False on any failure (logged); the steps done before stay done.
    bool action() override;

protected:
    // The operator that saves the work area; the caller deletes it.
    virtual SerializeOperator* createSerializeOperator();
    // Removes the CAD checker's keys below its maker's key and its data folders.
    virtual void clearCadCheckerTraces();
};

// Deletes the sub-key with every key below it; nothing for an empty path or a null root. A key
// that cannot be removed stays, and so do the keys above it.
void deleteRegistryTree(HKEY root, const std::string& subKey);
