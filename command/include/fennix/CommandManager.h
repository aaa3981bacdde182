// Manager 102: the undo and redo history of commands, 30 commands deep. Undo, redo and
// registration report failures as false and let no exception through.
#pragma once

#include <brume/RorozManager.h>

#include <list>
#include <string>

class CommandStack;
class ICommand;

class CommandManager : public RorozManager {
public:
    static const unsigned int UNDO_BOUND = 30;

    explicit CommandManager(MANAGER_TYPE type);
    ~CommandManager() override;

    // Deletes every command and starts a new, empty history.
    virtual bool clear();
    // Undoes the newest command (it moves to the redo list whatever the result).
    virtual bool undo();
    // Executes the command undone last again (it moves back to the undo list).
    virtual bool redo();
    // Puts a done command on the undo list, which then owns it; false (the caller keeps it)
    // for a null command or when the stack has no room at all.
    virtual bool registerCommand(ICommand* command);
    // Makes `stack` the active one and returns the previous; the manager never deletes a stack
    // set this way.
    virtual CommandStack* setActiveStack(CommandStack* stack);

    // The names of the active stack's commands: undo list oldest first; redo list so that the
    // command redo takes next comes last.
    unsigned int getUndoList(std::list<std::string>& names);
    unsigned int getRedoList(std::list<std::string>& names);
    unsigned int getUndoListCount();
    unsigned int getRedoListCount();

    CommandManager(const CommandManager&) = delete;
    CommandManager& operator=(const CommandManager&) = delete;

protected:
    virtual bool deleteData();

private:
    CommandStack* m_pDefaultStack;
    CommandStack* m_pActiveStack;
};
