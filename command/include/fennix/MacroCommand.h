// A group of commands run as one: executed in the order appended, stopping at the first that
// fails; undone from the last to the first. The macro owns its sub-commands.
#pragma once

#include <fennix/ICommand.h>

#include <list>
#include <string>
#include <vector>

class MacroCommand : public ICommand {
public:
    explicit MacroCommand(COMMAND_TYPE type);
    ~MacroCommand() override;

    // False when a sub-command returns false or throws; those run before stay done.
    bool execute() override;
    bool unexecute() override;
    // Its own name, else the first sub-command's.
    std::string& getName() override;
    void registStack(bool regist) override;
    bool releaseMement(ICommand& other) override;

    // Takes the command over and returns it; a null command is not added and null comes back.
    ICommand* appendCommand(ICommand* command);
    // Appends the sub-commands to `list`, the last appended first.
    void getCommandList(std::list<ICommand*>& list);
    unsigned int getCount() const;

private:
    std::vector<ICommand*> m_commands;
};
