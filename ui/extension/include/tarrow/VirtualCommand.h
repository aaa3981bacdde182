// The command class of a receiver: each execution builds a fresh receiver R over the command's
// undo records and parameter bag.
#pragma once

#include <fennix/ICommand.h>

class CommandParameter;
class MacroMement;

template <class R>
class VirtualCommand : public ICommand {
public:
    explicit VirtualCommand(COMMAND_TYPE type) : ICommand(type) {}
    ~VirtualCommand() override = default;

protected:
    Reciver* createReceiver() override { return new R(getMement(), getParameter()); }
};
