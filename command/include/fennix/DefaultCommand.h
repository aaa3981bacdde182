// The command whose receiver does only the default work: it hands the bag to the change
// manager, so every subject sees the request.
#pragma once

#include <fennix/ICommand.h>
#include <fennix/Reciver.h>

class ChangeManager;

class DefaultCommand : public ICommand {
public:
    class DefaultReceiver : public Reciver {
    public:
        DefaultReceiver(MacroMement* mement, CommandParameter* parameter);
        ~DefaultReceiver() override;
        // The change manager (103) of the active product; BrumeException when missing.
        virtual ChangeManager* getChangeManager();
    };

    explicit DefaultCommand(COMMAND_TYPE type);
    ~DefaultCommand() override;

    // Replaces the command's identity; a bag handed over before keeps the old one, so callers
    // set the type first.
    virtual bool setCmdType(COMMAND_TYPE type);

protected:
    Reciver* createReceiver() override;
};
