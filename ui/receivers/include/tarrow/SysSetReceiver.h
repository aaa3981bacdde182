// MenuCommand::SysSet: the environment sheet (window 50) run modally and handed back. Its answer is
// not used.
#pragma once

#include <fennix/ICommand.h>
#include <fennix/Reciver.h>

class ChangeManager;

class SysSetReceiver : public Reciver {
public:
    SysSetReceiver(MacroMement* mement, CommandParameter* parameter);
    ~SysSetReceiver() override;
    // False when the window manager gives no sheet; BrumeException without one.
    bool action() override;

    virtual unsigned int getProductID();
    virtual ChangeManager* getChangeManager();
};

class SysSetCommand : public ICommand {
public:
    explicit SysSetCommand(COMMAND_TYPE type);
    ~SysSetCommand() override;

protected:
    Reciver* createReceiver() override;
};
